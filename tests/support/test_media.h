#pragma once
// Small solid-colour pictures for tests that need to tell frames apart on screen.
#include <filesystem>
#include <string>

#include "platform/screen/surface.h"

namespace kol::test {

// A 24-bit BMP of one colour.
void writeSolidBmp(const std::filesystem::path& file, int width, int height, Pixel colour);

// A picture of one colour and its mask ("m" + name), opaque everywhere.
void writeOpaqueSprite(const std::filesystem::path& folder, const std::string& name, int width, int height,
                       Pixel colour);

// Colours of the test set (see writeTestMedia).
constexpr Pixel kTestBackground = rgb(250, 250, 240);
constexpr Pixel kTestStandRight = rgb(200, 0, 0);
constexpr Pixel kTestStandLeft = rgb(150, 0, 0);
constexpr Pixel kTestReachRight = rgb(0, 0, 200);
constexpr Pixel kTestStoopRight = rgb(0, 0, 120);
constexpr Pixel kTestSprite = rgb(0, 200, 0);
constexpr Pixel kTestBalloon = rgb(255, 255, 0);
constexpr Pixel kTestPanel = rgb(0, 200, 200);
constexpr Pixel kTestCool = rgb(20, 20, 20);
// Walk frame n (1..6) facing right: rgb(0, 0, 10 * n); facing left: rgb(10 * n, 10 * n, 0).
constexpr Pixel walkColour(int frame, bool left) { return left ? rgb(10 * frame, 10 * frame, 0) : rgb(0, 0, 10 * frame); }

// Writes the hero's frames, a background "background\test.bmp", a sprite
// "animation\sprite.bmp", the panel, the balloon, the bar and an icon for every item into
// the program folder, each in its own colour.
void writeTestMedia(const std::filesystem::path& programFolder);

}  // namespace kol::test
