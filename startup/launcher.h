#pragma once
// The launcher: the first window. Checks the screen, asks about the music, then hands over
// to the intro clips.
#include "engine/game.h"
#include "platform/platform.h"
#include "platform/toolkit.h"
#include "startup/cut_scene_player.h"

namespace kol {

class Launcher {
public:
    Launcher(Platform& platform, Game& game, CutScenePlayer& movie);
    // Runs the whole start-up; never returns in play (the program ends by ProgramEnd).
    void Open();

    Form form;  // Form2
    PictureBox verbBar;

private:
    Platform& platform_;
    Game& game_;
    CutScenePlayer& movie_;
};

}  // namespace kol
