/*
 * Builds the cut-scene player and the game, passes the game to gameMade, then runs the launcher; a
 * ProgramEnd thrown out of it gives the exit code, otherwise 0.
 */
#include "startup/program.h"

#include "engine/game.h"
#include "startup/cut_scene_player.h"
#include "startup/launcher.h"
#include "world/world.h"

namespace kol {

int runKolmurska(Platform& platform, RandomSource& random, const std::function<void(Game&)>& gameMade) {
    CutScenePlayer movie(platform);
    Game game(platform, gameWorld(), movie, random);
    if (gameMade) gameMade(game);
    bool gameLoaded = false;
    movie.showGameWindow = [&] {
        // Only the first call opens the game; later calls just show its form again.
        if (gameLoaded) {
            game.form.show();
            return;
        }
        gameLoaded = true;
        game.Open();
    };
    Launcher launcher(platform, game, movie);
    try {
        launcher.Open();
    } catch (const ProgramEnd& end) {
        return end.exitCode;
    }
    return 0;
}

}  // namespace kol
