/*
 * Drives the cut-scene window. playClip and showPicture both wait in a loop on platform_.doEvents
 * until the form's key handler sets KeyPressed, and playClip also stops when the clip reaches its
 * end. The intro runs rofodemo, then Alkusanat, then AlkuDemo, then showGameWindow. Play picks a
 * chapter from kStoryClips, and the ending's clip leads to CreditsDemo, which ends the program by
 * throwing ProgramEnd after a key.
 */
#include "startup/cut_scene_player.h"

#include <array>

#include "world/cut_scenes.h"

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

// What each of the story's scenes shows, and where the game goes on afterwards.
enum class AfterClip { BackToTheGame, Credits };
struct StoryClip {
    const char* file;  // none: the scene has no clip
    AfterClip then = AfterClip::BackToTheGame;
};
// Entries are indexed by scene number, so their order must match world/cut_scenes.h; the
// static_assert checks only the count.
constexpr auto kStoryClips = std::to_array<StoryClip>({
    {media::kLibraryClip},                     // Kirjasto
    {media::kPhotoBoothClip},                  // PhotoDemo
    {media::kGateClip},                        // Airport
    {media::kEndingClip, AfterClip::Credits},  // LoppuDemo
    {nullptr},                                 // HaeCd
});
static_assert(kStoryClips.size() == kCutSceneCount, "what every cut scene of world/cut_scenes.h shows");

}  // namespace

// clipView starts on the foreword screen; placeClip moves it before each clip.
CutScenePlayer::CutScenePlayer(Platform& platform)
    : form(platform, aviMovieOptions()),
      clipView(platform.video(form, kForewordScreen.x, kForewordScreen.y, kForewordScreen.width,
                              kForewordScreen.height)),
      platform_(platform) {
    // Any key-down stores its code, and a non-zero code ends the current wait.
    form.onKeyDown = [this](int code, int) { KeyPressed = code; };
    clipView.setVisible(true);
}

void CutScenePlayer::Open() {
    ScreenTwips screen = platform_.screenSize();
    form.move((screen.width - 11910) / 2, (screen.height - 8580) / 2);
}

void CutScenePlayer::showInFront() {
    // Open runs only on the first showing, so the window is centred once and later moves by the
    // user stay.
    if (!loaded_) {
        loaded_ = true;
        Open();
    }
    form.show();
}

void CutScenePlayer::placeClip(ClipShow show) {
    clipView.place(clipArea(show, {form.clientWidth(), form.clientHeight()}));
    // The foreword's picture stays as the window's background until something clears it.
    if (!keepsStoryCard(show)) form.image().reset(form.clientWidth(), form.clientHeight(), rgb(0, 0, 0));
    form.invalidate();
}

void CutScenePlayer::playClip(const std::string& path, ClipShow show) {
    placeClip(show);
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
        // Without a key, the clip ends when its position reaches its length.
        if (clipView.position() == clipView.length()) break;
    }
    // Clearing the key stops the next wait from ending at once on the same key press.
    KeyPressed = 0;
}

void CutScenePlayer::showPicture(const std::string& path) {
    showInFront();
    // The video area is hidden so it does not cover the picture; Alkusanat shows it again.
    clipView.setVisible(false);
    Surface picture;
    platform_.loadPicture(picture, path);
    // The picture stays as the window's background until another replaces it.
    form.image().reset(form.clientWidth(), form.clientHeight(), rgb(0, 0, 0));
    // The picture is drawn at the top left at its own size over the black background.
    rasterCopy(form.image(), 0, 0, picture.width, picture.height, picture, RasterOp::Copy);
    form.invalidate();
    do {
        platform_.doEvents();
    } while (KeyPressed == 0);
    KeyPressed = 0;
}

void CutScenePlayer::rofodemo() {
    playClip(media::kStudioLogoClip, ClipShow::Logo);
    Alkusanat();
}

void CutScenePlayer::Alkusanat() {
    showPicture(media::kForewordPicture);
    clipView.setVisible(true);
    AlkuDemo();
}

void CutScenePlayer::AlkuDemo() {
    playClip(media::kIntroClip, ClipShow::Intro);
    showGameWindow();
}

void CutScenePlayer::Play(int scene) {
    // Numbers out of range, and scenes whose file is nullptr, return without showing or changing
    // anything.
    if (scene < 0 || scene >= int(kCutSceneCount)) return;
    const StoryClip& clip = kStoryClips[std::size_t(scene)];
    if (clip.file == nullptr) return;
    playClip(clip.file, ClipShow::Chapter);
    // After the credits the game window is not shown, because CreditsDemo throws.
    if (clip.then == AfterClip::Credits) return CreditsDemo();
    showGameWindow();
}

void CutScenePlayer::CreditsDemo() {
    showPicture(media::kCreditsPicture);
    throw ProgramEnd{0};
}

}  // namespace kol
