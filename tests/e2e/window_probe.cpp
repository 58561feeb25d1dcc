// A small real-window program on the SDL backend for the end-to-end tests and the idle
// benchmark: one game-sized form with a bar, a label and a status line; it writes every
// press, release and key it receives to stdout, one line each.
//
//   kol_window_probe [--idle] [--help FILE] [--media DIR] [--fullscreen] [--scale fit|integer|stretch]
//                    [--filter nearest|linear]
//
// Keys: Q asks a Yes/No question, I shows an OK notice, H opens the help file, U toggles the
// up-arrow pointer, V plays "clip.avi" of the media folder to its end, Esc ends. --idle adds
// a 250 ms timer that redraws, like the game's animation tick.
#include <cstdio>
#include <filesystem>
#include <string>

#include <SDL2/SDL_render.h>

#include "platform/sdl/sdl_platform.h"

namespace {

using namespace kol;

// Options taken from the command line. The defaults give a windowed, non-idle probe with empty
// help and media paths. `shell` carries the fullscreen, scale and filter choices on to the
// SdlPlatform unchanged.
struct Arguments {
    bool idle = false;
    std::filesystem::path helpFile;
    std::filesystem::path mediaFolder;
    ShellSettings shell;
};

// Any name other than "integer" or "stretch", a misspelling included, falls back to Fit, so a bad
// --scale value never stops the program.
ScaleMode scaleMode(const std::string& name) {
    if (name == "integer") return ScaleMode::Integer;
    return name == "stretch" ? ScaleMode::Stretch : ScaleMode::Fit;
}

// Unknown arguments are skipped without a message. An option that needs a value but comes last is
// ignored instead of reading past argv, e.g. a lone "--help" leaves helpFile empty. A repeated
// option overwrites the earlier one.
Arguments parse(int argc, char** argv) {
    Arguments args;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--idle") args.idle = true;
        else if (arg == "--help" && i + 1 < argc) args.helpFile = argv[++i];
        else if (arg == "--media" && i + 1 < argc) args.mediaFolder = argv[++i];
        else if (arg == "--fullscreen") args.shell.fullscreen = true;
        else if (arg == "--scale" && i + 1 < argc) args.shell.scale = scaleMode(argv[++i]);
        else if (arg == "--filter" && i + 1 < argc) args.shell.filter = std::string(argv[++i]) == "linear" ? ScaleFilter::Linear : ScaleFilter::Nearest;
    }
    return args;
}

// Fills the image with a checkerboard of 40-pixel squares, and phase decides which colour each
// square takes. E.g. pixel (0,0) gets rgb(40,90,160) at phase 0, but rgb(0,0,128) at phase 1 since
// (0+0+1)%2 is 1. Each step of phase therefore swaps every square, so successive redraws always
// differ.
void drawPattern(Surface& image, int phase) {
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            image.at(x, y) = ((x / 40 + y / 40 + phase) % 2) ? rgb(0, 0, 128) : rgb(40, 90, 160);
}

// Every answer other than Yes or No is printed as "Ok".
const char* answerName(MsgAnswer answer) {
    switch (answer) {
        case MsgAnswer::Yes: return "Yes";
        case MsgAnswer::No: return "No";
        default: return "Ok";
    }
}

// Owns the probe's form and its controls, and turns each input into one stdout line. Members are
// built in declaration order: form_ must exist before bar_, the labels inside bar_ need bar_, and
// the timer comes after them.
class Probe {
public:
    // The timer is created enabled only with --idle. Captions and the first pattern are set before
    // start() shows the form, so the first frame already holds them.
    Probe(SdlPlatform& platform, const Arguments& args)
        : platform_(platform), args_(args),
          form_(platform, {"Form1", "Kolmurska - versio 0.9.2 beta.", 794, 572, kDarkBlue, false}),
          bar_(form_, "Picture1", 0, 500, 800, 100, Color{128, 0, 0}),
          ota_(form_, &bar_, "Ota", 216, 36, FontSize::Pt12, kWhite),
          status_(form_, &bar_, "Tekstit", 22, 6, FontSize::Pt975, kWhite),
          tick_(platform, "Timer2", 250, args.idle) {
        ota_.setCaption("OTA");
        status_.setCaption("Texts");
        drawPattern(form_.image(), 0);
        wireMouse();
        // Key-down goes through onKey, which may open dialogs, play a clip or end the program;
        // key-up only prints.
        form_.onKeyDown = [this](int code, int shift) { onKey(code, shift); };
        form_.onKeyUp = [](int code, int shift) { std::printf("keyup %d %d\n", code, shift); };
        // Each tick redraws the whole pattern one phase further on. It then invalidates the form
        // so the platform repaints it.
        tick_.onTick = [this] {
            drawPattern(form_.image(), ++phase_);
            form_.invalidate();
        };
    }

    // Call once after construction. The window is centred by subtracting the fixed 11910 by 8580
    // from the screen size and halving, e.g. a 19200 wide screen gives x = (19200 - 11910) / 2 =
    // 3645.
    void start() {
        const ScreenTwips screen = platform_.screenSize();
        form_.move((screen.width - 11910) / 2, (screen.height - 8580) / 2);
        form_.show();
        // The "shown" line gives the screen size rounded to whole numbers by %.0f.
        std::printf("shown %.0f %.0f\n", screen.width, screen.height);
        // The renderer name is printed only when SDL can report it; a failed query prints nothing
        // and the probe goes on.
        SDL_RendererInfo renderer{};
        if (SDL_GetRendererInfo(SDL_GetRenderer(platform_.windowOf(form_)), &renderer) == 0)
            std::printf("renderer %s\n", renderer.name);
    }

private:
    // Form-level presses print the button and coordinates. The OTA label turns red while pressed
    // and white again on release, so a press shows in the window as well as in stdout.
    void wireMouse() {
        form_.onMouseDown = [](int b, int x, int y) { std::printf("mousedown %d %d %d\n", b, x, y); };
        form_.onMouseUp = [](int b, int x, int y) { std::printf("mouseup %d %d %d\n", b, x, y); };
        ota_.onMouseDown = [this](int b) {
            ota_.setColor(kRed);
            std::printf("labeldown %s %d\n", ota_.caption().c_str(), b);
        };
        ota_.onMouseUp = [this](int b) {
            ota_.setColor(kWhite);
            std::printf("labelup %s %d\n", ota_.caption().c_str(), b);
        };
    }

    // Every key-down is printed and written into the status line before it is acted on, so keys
    // without an action appear in both.
    void onKey(int code, int shift) {
        std::printf("keydown %d %d\n", code, shift);
        status_.setCaption("Näppäin " + std::to_string(code));
        switch (code) {
            case 'Q':
                std::printf("answer %s\n", answerName(platform_.messageBox("Haluatko tausta musiikit", MsgButtons::YesNo, false)));
                break;
            case 'I':
                std::printf("answer %s\n", answerName(platform_.messageBox("Tämä on ilmoitus.", MsgButtons::Ok, true)));
                break;
            case 'H':
                // showHelp reports whether the help was shown; without --help the path passed is
                // empty.
                std::printf("help %s\n", platform_.showHelp(args_.helpFile) ? "shown" : "refused");
                break;
            case 'V':
                playClip();
                break;
            case 'U':
                // Any pointer other than the up-arrow switches to the up-arrow, and the up-arrow
                // switches back to the default.
                form_.setCursor(form_.cursor() == Cursor::UpArrow ? Cursor::Default : Cursor::UpArrow);
                break;
            case kKeyEscape:
                // The exception unwinds out of doEvents to main's catch, which prints "end 0" and
                // exits with 0.
                throw ProgramEnd{0};
            default:
                break;
        }
    }

    // The cut-scene player's wait: events run until the clip has played out.
    void playClip() {
        // The control opens clip.avi from the folder given with --media.
        VideoControl& video = platform_.video(form_, 104, 74, 320, 200);
        video.setFileName("clip.avi");
        video.open();
        video.play();
        std::printf("clip started %d\n", video.length());
        while (video.position() != video.length()) platform_.doEvents();
        std::printf("clip played %d\n", video.position());
    }

    // A reference: the SdlPlatform must outlive the Probe, as it does in main.
    SdlPlatform& platform_;
    // Held by value, so the probe keeps its own copy of the options.
    Arguments args_;
    Form form_;
    PictureBox bar_;
    Label ota_;
    Label status_;
    Timer tick_;
    // Only the timer advances phase_; it starts at 0 to match the pattern drawn in the
    // constructor.
    int phase_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    // Line buffering sends each printed line out as soon as it ends, even when stdout is a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const Arguments args = parse(argc, argv);
    try {
        // The platform gets the media folder and the shell settings from the arguments. It also
        // gets a callback that prints "fullscreen" with the state it is given.
        SdlPlatform platform({args.mediaFolder, {}, {}, args.shell,
                              [](const ShellSettings& now) { std::printf("fullscreen %d\n", int(now.fullscreen)); }});
        Probe probe(platform, args);
        probe.start();
        // This loop never returns normally; the program ends only by an exception, such as
        // ProgramEnd from Esc.
        for (;;) platform.doEvents();
    } catch (const ProgramEnd& end) {
        std::printf("end %d\n", end.exitCode);
        return end.exitCode;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kol_window_probe: %s\n", error.what());
        return 1;
    }
}
