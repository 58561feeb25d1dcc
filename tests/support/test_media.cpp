#include "tests/support/test_media.h"

#include <fstream>
#include <vector>

#include "world/items.h"

namespace kol::test {

namespace {

void put32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void put16(std::vector<unsigned char>& out, std::uint16_t v) {
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

}  // namespace

void writeSolidBmp(const std::filesystem::path& file, int width, int height, Pixel colour) {
    std::filesystem::create_directories(file.parent_path());
    std::uint32_t rowBytes = (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
    std::uint32_t dataBytes = rowBytes * static_cast<std::uint32_t>(height);
    std::vector<unsigned char> out{'B', 'M'};
    put32(out, 54 + dataBytes);
    put32(out, 0);
    put32(out, 54);
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(width));
    put32(out, static_cast<std::uint32_t>(height));
    put16(out, 1);
    put16(out, 24);
    for (int i = 0; i < 6; ++i) put32(out, 0);
    std::vector<unsigned char> row(rowBytes, 0);
    for (int x = 0; x < width; ++x) {
        row[3 * x] = static_cast<unsigned char>(colour);
        row[3 * x + 1] = static_cast<unsigned char>(colour >> 8);
        row[3 * x + 2] = static_cast<unsigned char>(colour >> 16);
    }
    for (int y = 0; y < height; ++y) out.insert(out.end(), row.begin(), row.end());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(out.data()),
                                                static_cast<std::streamsize>(out.size()));
}

void writeOpaqueSprite(const std::filesystem::path& folder, const std::string& name, int width, int height,
                       Pixel colour) {
    writeSolidBmp(folder / (name + ".bmp"), width, height, colour);
    writeSolidBmp(folder / ("m" + name + ".bmp"), width, height, rgb(0, 0, 0));
}

void writeTestMedia(const std::filesystem::path& dir) {
    auto anim = dir / "anim";
    writeOpaqueSprite(anim, "0", 320, 320, kTestStandRight);
    writeOpaqueSprite(anim, "00", 320, 320, kTestStandLeft);
    for (int n = 1; n <= 6; ++n) {
        writeOpaqueSprite(anim, std::to_string(n), 320, 320, walkColour(n, false));
        writeOpaqueSprite(anim, std::to_string(11 * n), 320, 320, walkColour(n, true));
    }
    writeOpaqueSprite(anim, "otto", 320, 320, kTestReachRight);
    writeOpaqueSprite(anim, "otto0", 320, 320, kTestReachRight);
    writeOpaqueSprite(anim, "ottomaasta", 320, 320, kTestStoopRight);
    writeOpaqueSprite(anim, "ottomaasta0", 320, 320, kTestStoopRight);
    writeOpaqueSprite(anim, "cool", 40, 20, kTestCool);
    writeOpaqueSprite(anim, "cool0", 40, 20, kTestCool);
    writeSolidBmp(dir / "background" / "test.bmp", 800, 600, kTestBackground);
    writeSolidBmp(dir / "background" / "palkki.bmp", 800, 100, rgb(128, 0, 0));
    writeOpaqueSprite(dir / "background", "inventory", 400, 350, kTestPanel);
    writeOpaqueSprite(dir / "background", "talk", 500, 320, kTestBalloon);
    writeOpaqueSprite(dir / "animation", "sprite", 320, 320, kTestSprite);
    for (const ItemRow& row : kItems) {
        std::string icon(row.icon);
        auto slash = icon.find('\\');
        std::string folder = icon.substr(0, slash);
        std::string name = icon.substr(slash + 1, icon.size() - slash - 5);
        writeOpaqueSprite(dir / folder, name, 20, 20, rgb(10, 10 + static_cast<int>(name.size()) * 10, 10));
    }
}

}  // namespace kol::test
