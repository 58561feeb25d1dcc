// Background music: the first track of a new game, then tracks chained at random through
// the player's done event, and the ending track once the ending has begun.
#include "engine/game.h"

namespace kol {

void Game::TurnMusicOff() { s.MusicOff = 1; }

void Game::StartMusic() {
    if (s.MusicOff != 0) return;
    MusicPlayer& player = platform.music();
    player.setFileName(media::kTracks[0]);
    player.open();
    player.play();
}

void Game::MusicTrackDone() {
    if (s.MusicOff == 1) return;
    MusicPlayer& player = platform.music();
    player.close();
    int n = random.pick(3);
    if (s.GameRunning == 1) {
        player.setFileName(media::kTracks[static_cast<std::size_t>(n - 1)]);
    } else {
        player.setFileName(media::kEndingTrack);
    }
    player.open();
    player.play();
}

void Game::StopMusic() {
    platform.music().stop();
    platform.music().close();
}

void Game::EndingMusic() {
    s.GameRunning = 0;
    if (s.MusicOff == 1) {
        s.MusicOff = 0;
        platform.music().play();
    }
    s.MusicOff = 0;
    platform.music().stop();
}

}  // namespace kol
