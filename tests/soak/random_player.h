#pragma once
// A player who does anything at random: clicks anywhere on the play area or on the room's
// hotspots with either button, presses verbs, labels, menu lines and panel cells, moves the
// pointer, saves (F2, Yes), loads (F3, Yes) over a save made up for a random room or one the
// game wrote earlier, asks to quit (Esc, No) and presses other keys. Now and then it waits
// for a moment (a walk, the reaching gesture, a spoken line, a dialogue menu, the panel) and
// does something right then. Every action is noted in the log.
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "engine/game.h"
#include "tests/soak/action_log.h"
#include "tests/soak/save_pool.h"
#include "tests/soak/soak_platform.h"

namespace kol::soak {

class RandomPlayer {
public:
    RandomPlayer(std::uint64_t seed, std::filesystem::path programFolder, ActionLog& log);

    // Gives one input now, or runs the game to a moment first and gives it then.
    void act(Game& g, SoakPlatform& p);
    // Virtual time until the next input, in ms.
    std::int64_t pause();
    // Keeps the save the game has just written (called when it reports the save).
    void keepSave() { pool_.keep(savedGame_); }
    long actions() const { return actions_; }
    long momentsReached() const { return momentsReached_; }

private:
    enum class Action {
        Walk,
        Click,
        Spot,
        Move,
        Verb,
        Tavarat,
        Help,
        OtherKey,
        Save,
        Load,
        Quit,
        VerbsAroundClick,
        Moment,
        Nothing
    };
    enum class Moment { Walk, WalksGesture, RoomsGesture, Speech, Menu, Panel };

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }
    int eitherButton() { return chance(0.9) ? kLeftButton : kRightButton; }
    void doAction(Game& g, SoakPlatform& p, Action action);
    void interrupt(Game& g, SoakPlatform& p);
    void waitForMoment(Game& g, SoakPlatform& p);
    static bool holds(const Game& g, Moment moment);
    void startTowards(Game& g, SoakPlatform& p, Moment moment);
    void click(SoakPlatform& p, int button, int x, int y);
    void clickAnywhere(SoakPlatform& p, int button);
    void clickLabel(SoakPlatform& p, const Label& label, int button = kLeftButton);
    void clickVerb(Game& g, SoakPlatform& p, int verb, int button = kLeftButton);
    void movePointer(SoakPlatform& p);
    void clickSpot(Game& g, SoakPlatform& p);
    void rightClickNearHero(Game& g, SoakPlatform& p);
    void verbsAroundClick(Game& g, SoakPlatform& p);
    void answerMenu(Game& g, SoakPlatform& p);
    void usePanel(Game& g, SoakPlatform& p);
    void pressOtherKey(SoakPlatform& p);
    void save(SoakPlatform& p);
    void load(SoakPlatform& p);
    void askToQuit(SoakPlatform& p);
    // A saved game for `room` with made-up values: flags 0 or 1, never the gum and the
    // mould together; sometimes with sprite slot 3's line left empty.
    std::string madeUpSavedGame(int room);

    std::mt19937_64 rng_;
    std::filesystem::path savedGame_;
    SavePool pool_;
    ActionLog& log_;
    long actions_ = 0;
    long momentsReached_ = 0;
};

}  // namespace kol::soak
