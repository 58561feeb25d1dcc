#pragma once
// How the game reaches the player's screen and speakers: apart from where spoken lines show,
// none of it changes what is drawn on the game's own 794 x 572 screen, only how that screen is
// shown and heard.
namespace kol {

// How the logical screen fills a window larger or smaller than itself.
enum class ScaleMode {
    Fit,      // as large as fits with the aspect kept, black bars elsewhere
    Integer,  // the largest whole factor that fits (pixel-perfect), never below 1
    Stretch,  // the whole window, aspect not kept
};

// How pixels are sampled when scaled.
enum class ScaleFilter { Nearest, Linear };

// What draws the frames into the window.
enum class RendererChoice {
    Auto,      // a graphics card where there is one, else the window's own pixels
    Gpu,       // an accelerated renderer even when its OpenGL runs in software
    Software,  // never the graphics card: the window's own pixels (SDL's software renderer where there are none)
};

// Where the lines people say show besides the status text.
enum class Subtitles {
    Speaker,  // above whoever says them as well
    Bar,      // in the status text only
};

struct ShellSettings {
    bool fullscreen = false;
    ScaleMode scale = ScaleMode::Fit;
    ScaleFilter filter = ScaleFilter::Nearest;
    RendererChoice renderer = RendererChoice::Auto;
    bool muted = false;
    int volume = 100;  // 0 … 100
    // Sound and the game's clock pause while the window is minimised or loses focus.
    bool pauseWhenInactive = true;
    Subtitles subtitles = Subtitles::Speaker;
};

}  // namespace kol
