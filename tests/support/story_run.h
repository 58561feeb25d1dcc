#pragma once
// The whole program (launcher, clips, game, ending) on the headless backend, driven like a
// player drives it: clicks, keys and answers to message boxes, nothing set by hand. Used by
// the walkthrough tests and the walkthrough benchmark; it needs no test framework.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game.h"
#include "engine/random_source.h"
#include "platform/headless/headless_platform.h"

namespace kol::test {

// A wait inside a step that never came true: what was awaited and where the game stood.
struct StoryStuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class StoryRun {
public:
    // Plays in `programFolder`, which must hold the game's media.
    explicit StoryRun(const std::filesystem::path& programFolder);
    ~StoryRun();
    StoryRun(const StoryRun&) = delete;
    StoryRun& operator=(const StoryRun&) = delete;

    // Starts the program; the launcher's music question gets `musicAnswer`. Returns once the
    // program waits for the first time (in the opening clip).
    void start(MsgAnswer musicAnswer);

    HeadlessPlatform& platform() { return *platform_; }
    const HeadlessPlatform& platform() const { return *platform_; }
    // The game window while the program runs (it exists before it is first shown).
    Game& game() const;
    GameState& s() const { return game().s; }
    bool ended() const { return platform_->finished(); }
    std::optional<int> exitCode() const { return exitCode_; }

    // ---- what the player sees ----
    bool gameInFront() const;
    bool cutSceneInFront() const;
    // The cut-scene window shows a picture (the video area is hidden), not a clip.
    bool pictureShown() const;
    // The clip file the cut-scene window was given last ("valikuvat\\rofo.avi"), or "".
    std::string lastClip() const;
    std::string status() const { return game().Status(); }

    // ---- the player's input; each is delivered now and the game runs until it waits ----
    void click(int x, int y, int button = kLeftButton);
    void clickLabel(const Label& label);
    void pressVerb(int verb);  // 1 OTA, 2 KATSO, 3 KÄYTÄ, 4 PUHU
    void pressTavarat();
    void clickItem(std::string_view key);  // the middle of its panel cell
    void clickMenuLine(int n);
    void key(int code);
    // A player who looks at the screen for `ms` before each click or key (0: none), so that
    // the animation draws what each input changed.
    void setThinkTime(std::int64_t ms) { thinkMs_ = ms; }

    // ---- time ----
    void runFor(std::int64_t ms) { platform_->runFor(ms); }
    // Runs until `pred` holds, for at most `maxMs` of virtual time; throws StoryStuck naming
    // `what` when it does not.
    void need(const std::function<bool()>& pred, const std::string& what, std::int64_t maxMs = 120000);
    // Where the game stands, for messages.
    std::string where() const;

private:
    std::unique_ptr<HeadlessPlatform> platform_;
    SequenceRandom random_{std::vector<double>{0.0}};
    Game* game_ = nullptr;
    std::optional<int> exitCode_;
    std::int64_t thinkMs_ = 0;
};

}  // namespace kol::test
