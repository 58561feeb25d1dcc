/*
 * Drives one game by input, the way a player would. Each click goes to the headless platform and
 * is followed by a zero-length run, so the game has taken it before the call returns. The verb,
 * item and menu helpers all come down to a click at the middle of a label or panel cell. There are
 * two kinds of wait: `need` gives a prompt a few seconds of virtual time, and `waitUntil` advances
 * the clock in quarter seconds for up to five minutes. `settled` and `exchangeOver` are the tests
 * those waits use, read from the game's timers and state flags.
 */
#include "tests/deadend/probe_player.h"

#include "world/items.h"

namespace kol::deadend {

namespace {
constexpr std::int64_t kPromptMs = 5000;       // a panel or a menu shows at once
constexpr std::int64_t kSettleMs = 5 * 60000;  // the longest talk or walk ends well before
// At 250 ms a step, a full five-minute wait tests the predicate about 1200 times before it gives
// up.
constexpr std::int64_t kStepMs = 250;
}  // namespace

void ProbePlayer::click(int x, int y) {
    session_.platform.click(kLeftButton, x, y);
    // Running for zero time lets the game handle the queued click now, so callers can check its
    // effect at once.
    session_.platform.runFor(0);
}

void ProbePlayer::clickLabel(const Label& label) {
    click(label.formX() + label.width() / 2, label.formY() + label.height() / 2);
}

void ProbePlayer::pressVerb(int verb) {
    Game& g = game();
    const Label* verbs[] = {&g.otaButton, &g.katsoButton, &g.kaytaButton, &g.puhuButton};
    // `verb` counts from 1 in the order of this array: 1 presses otaButton and 4 presses
    // puhuButton.
    clickLabel(*verbs[verb - 1]);
}

void ProbePlayer::clickItem(const std::string& key) {
    for (const ItemRow& row : kItems) {
        if (row.key.text() == key) return click((row.cell.left + row.cell.right) / 2, (row.cell.top + row.cell.bottom) / 2);
    }
    // An unknown key throws Stuck rather than a plain error, so playOn reports it as trouble of
    // the action.
    throw Stuck("no item " + key);
}

void ProbePlayer::clickMenuLine(int n) { clickLabel(*game().menuLines()[std::size_t(n)]); }

void ProbePlayer::need(const std::function<bool()>& pred, const std::string& what) {
    if (!session_.platform.runUntil(pred, kPromptMs)) throw Stuck(what + " did not come");
}

void ProbePlayer::waitUntil(const std::function<bool()>& pred, const std::string& what) {
    // The predicate is tested before each step, so one that already holds costs no virtual time;
    // the limit is checked only after a failed test.
    for (std::int64_t waited = 0; !pred(); waited += kStepMs) {
        if (waited >= kSettleMs) throw Stuck(what + " did not come");
        session_.platform.runFor(kStepMs);
    }
}

bool ProbePlayer::ended() const { return session_.cutScenes.endingPlayed || session_.platform.finished(); }

bool ProbePlayer::gameInFront() const { return session_.platform.frontForm() == &session_.game.form; }

bool ProbePlayer::settled() const {
    if (ended()) return true;
    const Game& g = session_.game;
    // An exit the hero walked to is taken in the pass after his walk ends.
    return gameInFront() && !g.walkTimer.enabled() && !g.gestureTimer.enabled() && !g.speechTimer.enabled() &&
           g.s.Walking == 0 && g.s.InventoryOpen == 0 && !menuShown() && !g.exitWalk.waitingIn(g.s.CurrentRoom);
}

bool ProbePlayer::exchangeOver() const {
    if (ended()) return true;
    const Game& g = session_.game;
    return gameInFront() && (!menuShown() || (g.s.TalkChoice == 0 && !g.speechTimer.enabled()));
}

}  // namespace kol::deadend
