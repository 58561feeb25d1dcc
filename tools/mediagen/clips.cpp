// The cut-scene clips: drawn frame by frame, scored, and encoded into valikuvat/.
#include <cmath>
#include <stdexcept>
#include <string>

#include "tools/mediagen/clip_encoder.h"
#include "tools/mediagen/clip_scripts.h"
#include "tools/mediagen/clip_sound.h"
#include "tools/mediagen/media_out.h"
#include "tools/mediagen/modules.h"

namespace mediagen {

// Frame i is drawn at time i/kFps. The sound is rendered and mastered once per clip, before
// encoding.
void generateClips(const Out& out) {
    using namespace clip;
    const Script scripts[] = {studioLogoClip(), introClip(), libraryClip(), photoBoothClip(), gateClip(), endingClip()};
    for (const Script& script : scripts) {
        // A length outside 5 to 20 seconds stops all generation with an error that names the file.
        if (script.seconds < 5 || script.seconds > 20)
            throw std::runtime_error(std::string(script.file) + " would last " + std::to_string(script.seconds) + " s");
        // Rounded to whole frames: 12 s gives 180 frames and 16 s gives 240.
        const int frames = static_cast<int>(std::lround(script.seconds * kFps));
        const auto draw = [&](cairo_t* cr, int index) { script.draw(cr, static_cast<double>(index) / kFps); };
        writeBytes(out, script.file, encodeAvi(frames, draw, finishSound(script.sound())));
    }
}

}  // namespace mediagen
