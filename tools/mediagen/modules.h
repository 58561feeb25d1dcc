#pragma once
// Every part of the media set, one free function each. main.cpp calls them all.
#include <filesystem>

#include "tools/mediagen/media_out.h"

namespace mediagen {

// Room and map backgrounds (background/*.bmp, 800x600).
void generateBackgrounds(const Out& out);
// Bottom bar, inventory panel and talk balloon with their masks.
void generateInterface(const Out& out);
// Foreword picture (valikuvat/alku.bmp) and the credits (background/credits.bmp).
void generateStills(const Out& out);
// The launcher's 320x200 256-colour title picture, written to an explicit path.
void generateTitle(const std::filesystem::path& titleBmp);

// The hero's frames, overlays and icon (anim/*).
void generateHero(const Out& out);
// Animated room characters (animation/*).
void generateCharacters(const Out& out);
// Item icons (objects/*).
void generateItems(const Out& out);

// Music tracks (musics/*.wav).
void generateMusic(const Out& out);
// Cut-scene clips (valikuvat/*.avi).
void generateClips(const Out& out);
// The help file (vempu.HLP).
void generateHelp(const Out& out);
// The program's desktop icon at the usual sizes (icons/*.png).
void generateIcon(const Out& out);

}  // namespace mediagen
