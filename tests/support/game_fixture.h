#pragma once
// Runs the real game on the headless backend: a new game's state, an optional set-up, then a
// chosen room; scripted mouse and keys; the state, the status text and the picture to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/random_source.h"
#include "platform/headless/headless_platform.h"
#include "startup/cut_scene_player.h"
#include "world/cut_scenes.h"
#include "world/rooms.h"
#include "world/world.h"

namespace kol::test {

// A scratch program folder whose media are the generated game's (linked), so that saved
// games of one test never meet another's.
std::filesystem::path makeProgramFolder();

// The texts of the message boxes the platform showed, from the `from`th on.
std::vector<std::string> boxTexts(const HeadlessPlatform& platform, std::size_t from = 0);

class GameFixture : public ::testing::Test {
protected:
    GameFixture();
    ~GameFixture() override;

    // Starts a new game (as the game window's loading does) and enters `room` after
    // applying `setup` to the new game's state. With room 1 and no set-up this is exactly
    // the game's own start.
    void startInRoom(int room, const std::function<void(GameState&)>& setup = {});
    // Runs the game with a room table of the test's own.
    void startWithRooms(const RoomTable& rooms, int room, const std::function<void(GameState&)>& setup = {});

    HeadlessPlatform& h() { return *platform_; }
    Game& game() { return *game_; }
    GameState& s() { return game_->s; }
    int room() { return game_->s.CurrentRoom; }
    std::string status() { return game_->Status(); }
    // Every status text shown since the start, in order (the spoken lines among them).
    const std::vector<std::string>& statusLines() const { return statusLines_; }
    bool saw(const std::string& line) const;
    // Virtual time at which each of statusLines() was shown.
    const std::vector<std::int64_t>& statusTimes() const { return statusTimes_; }

    // Replaces the generated media with small solid-colour test pictures (before starting).
    void useTestMedia();

    void runFor(std::int64_t ms);
    bool waitFor(const std::function<bool()>& pred, std::int64_t maxMs = 60000);

    // Input (each runs the game briefly so the input is taken before the call returns).
    void pressVerb(int verb);  // 1 OTA, 2 KATSO, 3 KÄYTÄ, 4 PUHU
    void leftClick(int x, int y);
    void rightClick(int x, int y);
    void moveTo(int x, int y);
    void clickLabel(const Label& label, int button = kLeftButton);
    void clickMenuLine(int n);
    void clickItem(const std::string& key);  // its panel cell's middle
    void clickSelva();
    void pressTavarat();
    void pressKey(int code);
    void queueAnswer(MsgAnswer a) { platform_->queueAnswer(a); }
    void randomSequence(std::vector<double> values);

    // A probe pixel of the picture shown in the game window.
    Pixel shownPixel(int x, int y);

    // The cut-scenes the game asked for, in order ("Kirjasto", "PhotoDemo", ...).
    const std::vector<std::string>& cutScenesPlayed() const;

    std::filesystem::path programFolder_;
    std::unique_ptr<HeadlessPlatform> platform_;
    std::unique_ptr<SequenceRandom> random_;
    std::unique_ptr<CutScenePlayer> movie_;
    std::unique_ptr<class RecordingCutScenes> cutScenes_;
    std::unique_ptr<Game> game_;
    std::vector<std::string> statusLines_;
    std::vector<std::int64_t> statusTimes_;

private:
    static void bootstrapRoom(Game& g);
    static GameFixture* current_;
    RoomTable rooms_{};
    RoomTable userRooms_{};
    World world_;
    int startRoom_ = 1;
    bool bootstrapped_ = false;
    std::function<void(GameState&)> setup_;
};

// The real cut-scene player, with a record of what the game asked it to play.
class RecordingCutScenes : public CutScenes {
public:
    explicit RecordingCutScenes(CutScenes& real) : real_(real) {}
    std::vector<std::string> played;
    void Play(int scene) override { record(kCutSceneNames.at(std::size_t(scene)), [&] { real_.Play(scene); }); }
    void CreditsDemo() override { record("CreditsDemo", [this] { real_.CreditsDemo(); }); }

private:
    void record(const char* name, const std::function<void()>& play) {
        played.push_back(name);
        play();
    }
    CutScenes& real_;
};

}  // namespace kol::test
