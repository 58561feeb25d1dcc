#include "startup/cut_scene_player.h"

namespace kol {

namespace {

Form::Options aviMovieOptions() {
    Form::Options o;
    o.name = "AviMovie";
    o.caption = AviMovie::kCaption;
    o.clientWidth = 794;
    o.clientHeight = 572;
    o.backColor = kBlack;
    return o;
}

}  // namespace

AviMovie::AviMovie(Platform& platform)
    : form(platform, aviMovieOptions()), MCI(platform.video(form, 104, 74, 320, 200)), platform_(platform) {
    form.onKeyDown = [this](int code, int) { KeyPressed = code; };
    MCI.setVisible(true);
}

void AviMovie::Form_Load() {
    ScreenTwips screen = platform_.screenSize();
    form.move((screen.width - 11910) / 2, (screen.height - 8580) / 2);
}

void AviMovie::showInFront() {
    if (!loaded_) {
        loaded_ = true;
        Form_Load();
    }
    form.show();
}

void AviMovie::playClip(const std::string& path) {
    showInFront();
    MCI.setFileName(path);
    MCI.command("open");
    MCI.command("play");
    for (;;) {
        platform_.doEvents();
        if (KeyPressed != 0) {
            // Cut short: the clip stops, its sound too; nothing plays on behind the game.
            MCI.command("stop");
            break;
        }
        if (MCI.position() == MCI.length()) break;
    }
    KeyPressed = 0;
}

void AviMovie::showPicture(const std::string& path) {
    showInFront();
    MCI.setVisible(false);
    Surface picture;
    platform_.loadPicture(picture, path);
    // The picture stays as the window's background until another replaces it.
    form.image().reset(form.clientWidth(), form.clientHeight(), rgb(0, 0, 0));
    rasterCopy(form.image(), 0, 0, picture.width, picture.height, picture, RasterOp::Copy);
    form.invalidate();
    do {
        platform_.doEvents();
    } while (KeyPressed == 0);
    KeyPressed = 0;
}

void AviMovie::rofodemo() {
    playClip("valikuvat\\rofo.avi");
    Alkusanat();
}

void AviMovie::Alkusanat() {
    showPicture("valikuvat\\alku.bmp");
    MCI.setVisible(true);
    AlkuDemo();
}

void AviMovie::AlkuDemo() {
    playClip("valikuvat\\alkudemo.avi");
    showGameWindow();
}

void AviMovie::Kirjasto() {
    playClip("valikuvat\\kirjasto.avi");
    showGameWindow();
}

void AviMovie::PhotoDemo() {
    playClip("valikuvat\\photo.avi");
    showGameWindow();
}

void AviMovie::Airport() {
    playClip("valikuvat\\lentokentta.avi");
    showGameWindow();
}

void AviMovie::LoppuDemo() {
    playClip("valikuvat\\loppudemo.avi");
    CreditsDemo();
}

void AviMovie::CreditsDemo() {
    showPicture("background\\credits.bmp");
    throw ProgramEnd{0};
}

}  // namespace kol
