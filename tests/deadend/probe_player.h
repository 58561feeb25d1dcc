#pragma once
// The player's hands and eyes on one game of the search: clicks on the picture, the verbs,
// the panel's cells and the menu's lines, each taken by the game before the call returns;
// and what tells that the game waits for the player again.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "tests/deadend/probe_session.h"

namespace kol::deadend {

// A wait of the player's that did not end.
struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ProbePlayer {
public:
    explicit ProbePlayer(ProbeSession& session) : session_(session) {}

    Game& game() { return session_.game; }
    GameState& s() { return session_.game.s; }

    void click(int x, int y);
    void clickLabel(const Label& label);
    void pressVerb(int verb);
    void clickItem(const std::string& key);  // the middle of its panel cell
    void clickMenuLine(int n);

    // Runs the game until `pred` holds (checked at every yield), at most a few seconds of
    // virtual time; throws Stuck naming `what` otherwise.
    void need(const std::function<bool()>& pred, const std::string& what);
    // Runs the game in steps until `pred` holds where the game waits, at most minutes of
    // virtual time; throws Stuck naming `what` otherwise.
    void waitUntil(const std::function<bool()>& pred, const std::string& what);
    void settle() {
        waitUntil([this] { return settled(); }, "the game waiting for the player");
    }

    bool ended() const;  // the closing clip was asked for, or the program ended
    bool menuShown() const { return session_.game.TalkMenuShown(); }
    // Nothing walks, reaches, speaks or waits for a pick, and no clip plays: the room's own
    // loop waits for the player.
    bool settled() const;
    // The chosen menu line is answered: the menu waits for a choice again, or the talk left it.
    bool exchangeOver() const;

private:
    bool gameInFront() const;
    ProbeSession& session_;
};

}  // namespace kol::deadend
