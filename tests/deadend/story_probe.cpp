/*
 * Turns each action into the clicks a player would make and plays it on a ProbeSession started
 * from the story state. The result becomes an Outcome that names any trouble. When GameReuse
 * allows, playEach keeps one game across actions: actions that moved the story before are played
 * last. Each outcome teaches history_ which actions move the story and which exits join which
 * rooms. Those exits walk the hero back before the next action. The game is dropped, and a new one
 * started, whenever the story changed or the way back fails.
 */
#include "tests/deadend/story_probe.h"

#include <algorithm>
#include <memory>
#include <numeric>

#include "engine/verb.h"
#include "tests/deadend/player_actions.h"
#include "tests/deadend/probe_player.h"

namespace kol::deadend {

namespace {

// The dialogue menu's fourth line is the farewell; talkAt clicks it to close a menu still open
// after an exchange.
constexpr int kFarewellLine = 4;

void takeAt(ProbePlayer& pl, const Action& a) {
    pl.pressVerb(kOta);
    pl.click(a.x, a.y);
}

void useAt(ProbePlayer& pl, const Action& a) {
    pl.pressVerb(kKayta);
    pl.click(a.x, a.y);
    // The inventory panel must be open, with selvaButton visible, before a cell is clicked. An
    // empty item clicks selvaButton instead of an item.
    pl.need([&] { return pl.s().InventoryOpen == 1 && pl.game().selvaButton.visible(); }, "the inventory panel");
    if (a.item.empty()) {
        pl.clickLabel(pl.game().selvaButton);
    } else {
        pl.clickItem(a.item);
    }
}

void talkAt(ProbePlayer& pl, const Action& a) {
    pl.pressVerb(kPuhu);
    pl.click(a.x, a.y);
    // A line of 0 stands for a plain PUHU that opens no menu, so only the settle in perform
    // follows.
    if (a.line == 0) return;
    pl.need([&] { return pl.menuShown(); }, "the dialogue menu");
    pl.clickMenuLine(a.line);
    pl.waitUntil([&] { return pl.exchangeOver(); }, "the end of the exchange");
    // The farewell is clicked only when the menu still waits for a choice and the ending has not
    // started.
    if (!pl.ended() && pl.menuShown()) pl.clickMenuLine(kFarewellLine);
}

void combine(ProbePlayer& pl, const Action& a) {
    pl.clickLabel(pl.game().tavaratButton);
    // FirstPickDone goes from 0 to 1 on the first cell clicked. The second item is clicked only
    // after that, so the two picks reach the game in order.
    pl.need([&] { return pl.s().InventoryOpen == 1 && pl.s().FirstPickDone == 0; }, "the panel for combining");
    pl.clickItem(a.item);
    pl.need([&] { return pl.s().FirstPickDone == 1; }, "the first pick");
    pl.clickItem(a.second);
}

void perform(ProbePlayer& pl, const Action& a) {
    switch (a.kind) {
        case ActionKind::Go: pl.click(a.x, a.y); break;
        case ActionKind::Ota: takeAt(pl, a); break;
        case ActionKind::Kayta: useAt(pl, a); break;
        case ActionKind::Puhu: talkAt(pl, a); break;
        case ActionKind::Tavarat: combine(pl, a); break;
    }
    // Every action ends with a settle, so the state read afterwards, and any next action on this
    // game, start from a game waiting in a room.
    pl.settle();
}

// Where the game stood when something went wrong.
std::string where(ProbeSession& session) {
    const Game& g = session.game;
    return " (room " + std::to_string(g.s.CurrentRoom) + ", status \"" + g.Status() + "\", at " +
           std::to_string(session.platform.nowMs()) + " ms)";
}

// Plays the action (none: only lets the new game settle) on a game that waits in a room.
Outcome playOn(ProbeSession& session, const Action* action) {
    Outcome out;
    // Only message boxes shown during this action count as its trouble, so the count from before
    // it is kept.
    const std::size_t boxesBefore = session.platform.messageBoxes().size();
    try {
        ProbePlayer player(session);
        if (action != nullptr) {
            perform(player, *action);
        } else {
            player.settle();
        }
    } catch (const Stuck& stuck) {
        out.trouble = stuck.what() + where(session);
    } catch (const std::exception& e) {
        out.trouble = std::string("the game failed: ") + e.what() + where(session);
    } catch (...) {
        out.trouble = "the game failed" + where(session);
    }
    // A platform failure that raised no exception still counts as trouble.
    if (out.trouble.empty() && session.platform.failure()) out.trouble = "the game failed" + where(session);
    const auto& boxes = session.platform.messageBoxes();
    for (std::size_t n = boxesBefore; n < boxes.size(); ++n) out.trouble += "; message box \"" + boxes[n].text + "\"";
    out.endingPlayed = session.cutScenes.endingPlayed;
    // The state is read even after trouble, although the graph adds no edge for a troubled
    // outcome.
    out.state = readStoryState(session.game.s);
    return out;
}

}  // namespace

StoryProbe::StoryProbe(std::filesystem::path programFolder, GameReuse reuse)
    : programFolder_(std::move(programFolder)), reuse_(reuse) {}

Outcome StoryProbe::newGame() const {
    ProbeSession session(programFolder_, std::nullopt);
    return playOn(session, nullptr);
}

std::vector<Outcome> StoryProbe::playEach(const StoryState& from, const std::vector<Action>& actions) const {
    std::vector<Outcome> outcomes(actions.size());
    std::unique_ptr<ProbeSession> session;
    // Games are started lazily: the first action, and each action after a game was dropped, starts
    // a new game from the story state.
    for (std::size_t n : playOrder(from.room, actions)) {
        if (!session) {
            session = std::make_unique<ProbeSession>(programFolder_, from);
            ++gamesStarted_;
        }
        outcomes[n] = playOn(*session, &actions[n]);
        learn(from, actions[n], outcomes[n]);
        // The game is kept only when reuse is allowed and backIn brings it back to the start state
        // in the start room.
        if (reuse_ == GameReuse::Never || !backIn(from, outcomes[n], *session)) session.reset();
    }
    return outcomes;
}

// Actions that moved the story on before come last: after each one that does, the rest need
// a new game.
std::vector<std::size_t> StoryProbe::playOrder(int room, const std::vector<Action>& actions) const {
    std::vector<std::size_t> order(actions.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    // stable_partition keeps the given order within both groups. For example, actions A, B and C,
    // where only B moved the story before, are played as A, C, B.
    std::stable_partition(order.begin(), order.end(),
                          [&](std::size_t n) { return !history_.movedStoryBefore(room, describe(actions[n])); });
    return order;
}

void StoryProbe::learn(const StoryState& from, const Action& action, const Outcome& out) const {
    // Troubled outcomes teach nothing. An outcome that plays the ending, or is not
    // sameStoryElsewhere as the start, notes the action as moving the story. Otherwise a Go that
    // changed room records an exit from that room to the new one.
    if (!out.trouble.empty()) return;
    if (out.endingPlayed || !sameStoryElsewhere(out.state, from)) {
        history_.noteStoryMoved(from.room, describe(action));
    } else if (action.kind == ActionKind::Go && out.state.room != from.room) {
        history_.noteExit(from.room, action.place, out.state.room);
    }
}

// True when the game waits in the story state again after the action, once it has gone back
// by the exits known to lead there where the action only led the hero to another room.
bool StoryProbe::backIn(const StoryState& from, const Outcome& out, ProbeSession& session) const {
    // Any trouble, the ending, or a changed story means this game can no longer stand for the
    // start state.
    if (!out.trouble.empty() || out.endingPlayed || !sameStoryElsewhere(out.state, from)) return false;
    int room = out.state.room;
    // Each exit on the known way is played as an action. After each one, the story must be
    // unchanged and the room reached must be the one recorded. If the steps end anywhere but the
    // start room, the final check returns false.
    for (const PlayHistory::Step& step : history_.wayBetween(room, from.room)) {
        const Action exit = exitOf(room, step.exit);
        const Outcome went = playOn(session, &exit);
        if (!went.trouble.empty() || went.endingPlayed || !sameStoryElsewhere(went.state, from)) return false;
        if (went.state.room != step.reaches) return false;
        room = step.reaches;
    }
    return room == from.room;
}

}  // namespace kol::deadend
