#pragma once
// The six cut-scene clips, each a drawing over time and a sound track.
#include <cairo.h>

#include <functional>

#include "engine/media_names.h"
#include "tools/mediagen/synth.h"

namespace mediagen::clip {

struct Script {
    const char* file;  // path in the game folder
    double seconds;
    std::function<void(cairo_t* cr, double t)> draw;
    std::function<synth::StereoBuffer()> sound;
};

Script studioLogoClip();   // the makers' logo
Script introClip();        // the band is in town
Script libraryClip();      // what grandpa's tip leads to
Script photoBoothClip();   // the photo booth's flash
Script gateClip();         // through the gate, down into the cave
Script endingClip();       // the CD in the tape player

}  // namespace mediagen::clip
