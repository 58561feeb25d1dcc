#pragma once
// The cut-scene window: plays the clips in its video area and shows the two pictures that
// wait for a key, in the chains of the intro, the chapters and the ending.
#include <functional>
#include <string>

#include "engine/game.h"
#include "platform/platform.h"
#include "platform/toolkit.h"
#include "startup/clip_placement.h"

namespace kol {

class CutScenePlayer : public CutScenes {
public:
    static constexpr const char* kCaption = "Kolmurska - versio 0.9.2 beta.  Elokuva osuus";

    explicit CutScenePlayer(Platform& platform);

    // Brings the game window to the front; its first showing loads it (a new game).
    std::function<void()> showGameWindow;

    void rofodemo();
    void Alkusanat();
    void AlkuDemo();
    // A story's scene by its number (world/cut_scenes.h); a number it does not know plays nothing.
    void Play(int scene) override;
    void CreditsDemo() override;
    void TurnMusicOff() { MusicOff = 1; }

    Form form;
    VideoControl& clipView;
    int KeyPressed = 0;
    int MusicOff = 0;

private:
    void Open();
    void showInFront();
    void playClip(const std::string& path, ClipShow show);
    void placeClip(ClipShow show);
    void showPicture(const std::string& path);
    bool loaded_ = false;
    Platform& platform_;
};

}  // namespace kol
