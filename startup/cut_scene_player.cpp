#include "startup/cut_scene_player.h"

namespace kol {

namespace {

Form::Options aviMovieOptions() {
    Form::Options o;
    o.name = "AviMovie";
    o.caption = CutScenePlayer::kCaption;
    o.clientWidth = 794;
    o.clientHeight = 572;
    o.backColor = kBlack;
    return o;
}

}  // namespace

CutScenePlayer::CutScenePlayer(Platform& platform)
    : form(platform, aviMovieOptions()), clipView(platform.video(form, 104, 74, 320, 200)), platform_(platform) {
    form.onKeyDown = [this](int code, int) { KeyPressed = code; };
    clipView.setVisible(true);
}

void CutScenePlayer::Open() {
    ScreenTwips screen = platform_.screenSize();
    form.move((screen.width - 11910) / 2, (screen.height - 8580) / 2);
}

void CutScenePlayer::showInFront() {
    if (!loaded_) {
        loaded_ = true;
        Open();
    }
    form.show();
}

void CutScenePlayer::playClip(const std::string& path) {
    showInFront();
    clipView.setFileName(path);
    clipView.open();
    clipView.play();
    for (;;) {
        platform_.doEvents();
        if (KeyPressed != 0) {
            // Cut short: the clip stops, its sound too; nothing plays on behind the game.
            clipView.stop();
            break;
        }
        if (clipView.position() == clipView.length()) break;
    }
    KeyPressed = 0;
}

void CutScenePlayer::showPicture(const std::string& path) {
    showInFront();
    clipView.setVisible(false);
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

void CutScenePlayer::rofodemo() {
    playClip("valikuvat\\rofo.avi");
    Alkusanat();
}

void CutScenePlayer::Alkusanat() {
    showPicture("valikuvat\\alku.bmp");
    clipView.setVisible(true);
    AlkuDemo();
}

void CutScenePlayer::AlkuDemo() {
    playClip("valikuvat\\alkudemo.avi");
    showGameWindow();
}

void CutScenePlayer::Kirjasto() {
    playClip("valikuvat\\kirjasto.avi");
    showGameWindow();
}

void CutScenePlayer::PhotoDemo() {
    playClip("valikuvat\\photo.avi");
    showGameWindow();
}

void CutScenePlayer::Airport() {
    playClip("valikuvat\\lentokentta.avi");
    showGameWindow();
}

void CutScenePlayer::LoppuDemo() {
    playClip("valikuvat\\loppudemo.avi");
    CreditsDemo();
}

void CutScenePlayer::CreditsDemo() {
    showPicture("background\\credits.bmp");
    throw ProgramEnd{0};
}

}  // namespace kol
