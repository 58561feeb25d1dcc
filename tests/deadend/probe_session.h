#pragma once
// One game of the search: the headless platform, the real cut-scene player (clips keep time
// without being decoded) and the game window, started in a story state's room.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/game.h"
#include "engine/random_source.h"
#include "engine/world.h"
#include "platform/headless/headless_platform.h"
#include "startup/cut_scene_player.h"
#include "tests/deadend/story_state.h"
#include "world/cut_scenes.h"
#include "world/rooms.h"

namespace kol::deadend {

// The real cut-scene player, made when the game first asks for a clip (most actions play
// none), noting whether the closing clip was asked for.
class WatchedCutScenes : public CutScenes {
public:
    WatchedCutScenes(Platform& platform, std::function<void()> showGameWindow)
        : platform_(platform), showGameWindow_(std::move(showGameWindow)) {}
    bool endingPlayed = false;
    void Play(int scene) override {
        if (scene == int(CutScene::LoppuDemo)) endingPlayed = true;
        movie().Play(scene);
    }
    void CreditsDemo() override { movie().CreditsDemo(); }

private:
    CutScenePlayer& movie() {
        if (!movie_) {
            movie_.emplace(platform_);
            movie_->showGameWindow = showGameWindow_;
        }
        return *movie_;
    }
    Platform& platform_;
    std::function<void()> showGameWindow_;
    std::optional<CutScenePlayer> movie_;
};

// The font library that every platform opens and closes is not safe to open or close from
// two threads at once: platforms are made and destroyed one at a time.
struct PlatformDeleter {
    void operator()(HeadlessPlatform* platform) const;
};
using PlatformPtr = std::unique_ptr<HeadlessPlatform, PlatformDeleter>;

// Games may run side by side, each on its own threads.
class ProbeSession {
public:
    // Starts a new game as the game window's loading does; with `start`, the story state is
    // written over the new game's and its room entered instead of grandpa's house. Returns
    // once the game first waits.
    ProbeSession(const std::filesystem::path& programFolder, std::optional<StoryState> start);
    ~ProbeSession();
    ProbeSession(const ProbeSession&) = delete;
    ProbeSession& operator=(const ProbeSession&) = delete;

private:
    static void enterFirstRoom(Game& g);
    RoomTable rooms_;
    World world_;
    std::optional<StoryState> start_;
    bool entered_ = false;
    PlatformPtr platform_;

public:
    HeadlessPlatform& platform;
    SequenceRandom random{{0.0}};
    WatchedCutScenes cutScenes{platform, [this] { game.form.show(); }};
    Game game;
};

}  // namespace kol::deadend
