/*
 * Turns random choices into the player's input: act answers a shown dialogue menu or panel most of
 * the time, and otherwise picks a weighted action that becomes clicks, key presses or pointer
 * moves on the SoakPlatform, each noted in the ActionLog. The Moment action starts something that
 * can lead to a chosen game state, runs virtual time until holds reports it, then interrupts it
 * with a weighted choice of input. Load first writes over the game's save file, with either a
 * made-up save or one from the SavePool, and then presses F3; save and quit queue the platform's
 * answer before pressing their key. Every draw comes from the one seeded rng_.
 */
#include "tests/soak/random_player.h"

#include <array>
#include <iterator>
#include <fstream>

#include "engine/save_game.h"
#include "engine/verb.h"
#include "tests/soak/room_spots.h"
#include "world/items.h"
#include "world/rooms.h"
#include "world/story.h"
#include "world/world.h"

namespace kol::soak {

namespace {

// Random clicks and pointer moves fall in 0..799 by 0..499, so they land on the play area only;
// the bar is reached through its labels.
constexpr int kPlayWidth = 800;
constexpr int kPlayHeight = 500;  // the bar lies below
// How long waitForMoment runs the game waiting for the chosen moment; past this it gives up
// without acting.
constexpr std::int64_t kLongestWaitForMomentMs = 6000;
// The pool's slot count: at most this many saves the game wrote are kept for later loads.
constexpr std::size_t kKeptSaves = 6;

// Weights are relative, not probabilities: a row's share is its weight over the table's sum.
template <typename Choice>
struct Weighted {
    Choice choice;
    int weight;
};

// Draws 0..total-1 and walks the rows, subtracting each weight until the draw falls inside one.
// Example: weights 15, 25, 10 give total 50; a draw of 30 passes the first row (30 is not below
// 15, leaving 15) and returns the second, since 15 < 25. The sum must be at least 1, or the
// distribution gets the range 0..-1.
template <typename Choice, std::size_t N>
Choice pickWeighted(const Weighted<Choice> (&table)[N], std::mt19937_64& rng) {
    int total = 0;
    for (const auto& w : table) total += w.weight;
    int pick = std::uniform_int_distribution<int>(0, total - 1)(rng);
    for (const auto& w : table) {
        if (pick < w.weight) return w.choice;
        pick -= w.weight;
    }
    // With non-negative weights the draw is below the sum, so the loop always returns first.
    return table[0].choice;
}

const char* buttonName(int button) { return button == kRightButton ? "right" : "left"; }

std::string at(int x, int y) { return " (" + std::to_string(x) + "," + std::to_string(y) + ")"; }

}  // namespace

RandomPlayer::RandomPlayer(std::uint64_t seed, std::filesystem::path programFolder, ActionLog& log)
    : rng_(seed),
      savedGame_(programFolder / "savedgame.sav"),
      pool_(programFolder / "kept saves", kKeptSaves),
      log_(log) {}

// Long thinks fall in 3000..14999 ms, quick ones in 50..1549 ms.
std::int64_t RandomPlayer::pause() {
    // Mostly quick, now and then a long think; about 1.5 s on average.
    if (chance(0.1)) return 3000 + below(12000);
    return 50 + below(1500);
}

void RandomPlayer::act(Game& g, SoakPlatform& p) {
    ++actions_;
    // A shown menu is answered 7 times in 10 and an open panel used 6 in 10; the rest fall through
    // to the general table.
    if (g.TalkMenuShown() && chance(0.7)) return answerMenu(g, p);
    if (g.s.InventoryOpen == 1 && chance(0.6)) return usePanel(g, p);
    using A = Action;
    // The weights sum to 103, so Click comes about 25 times in 103 and Help or Quit once.
    static constexpr Weighted<Action> kActions[] = {
        {A::Walk, 15},  {A::Click, 25},   {A::Spot, 10}, {A::Move, 8}, {A::Verb, 15}, {A::Tavarat, 3},
        {A::Help, 1},   {A::OtherKey, 2}, {A::Save, 2},  {A::Load, 3}, {A::Quit, 1},  {A::VerbsAroundClick, 2},
        {A::Moment, 8}, {A::Nothing, 8},
    };
    doAction(g, p, pickWeighted(kActions, rng_));
}

void RandomPlayer::doAction(Game& g, SoakPlatform& p, Action action) {
    switch (action) {
        case Action::Walk: clickAnywhere(p, kRightButton); break;
        case Action::Click: clickAnywhere(p, kLeftButton); break;
        case Action::Spot: clickSpot(g, p); break;
        case Action::Move: movePointer(p); break;
        case Action::Verb: {
            // Relies on the verbs being numbered consecutively from kOta, in the order Ota, Katso,
            // Käytä, Puhu, since clickVerb indexes its array by verb - 1.
            const int verb = kOta + below(4);
            clickVerb(g, p, verb, eitherButton());
            break;
        }
        case Action::Tavarat: clickLabel(p, g.tavaratButton, eitherButton()); break;
        case Action::Help: clickLabel(p, g.helpButton); break;
        case Action::OtherKey: pressOtherKey(p); break;
        case Action::Save: save(p); break;
        case Action::Load: load(p); break;
        case Action::Quit: askToQuit(p); break;
        case Action::VerbsAroundClick: verbsAroundClick(g, p); break;
        case Action::Moment: waitForMoment(g, p); break;
        case Action::Nothing: break;
    }
}

// Starts something that leads to the chosen moment, runs the game until the moment comes (or
// a while has passed), then acts within it.
void RandomPlayer::waitForMoment(Game& g, SoakPlatform& p) {
    struct Watched {
        Moment moment;
        const char* name;
    };
    static constexpr Watched kMoments[] = {{Moment::Walk, "a walk"},
                                           {Moment::WalksGesture, "the walk's reaching gesture"},
                                           {Moment::RoomsGesture, "a reaching gesture after the walk"},
                                           {Moment::Speech, "a spoken line"},
                                           {Moment::Menu, "a dialogue menu"},
                                           {Moment::Panel, "the panel"}};
    const Watched& watched = kMoments[below(int(std::size(kMoments)))];
    startTowards(g, p, watched.moment);
    // runUntil is false when the 6000 ms run out; a game that has finished counts as no moment
    // either, since there is nothing left to interrupt.
    if (!p.runUntil([&] { return p.finished() || holds(g, watched.moment); }, kLongestWaitForMomentMs) ||
        p.finished())
        return;
    ++momentsReached_;
    // Half the time it acts on the moment's first turn, otherwise 0..899 ms into it.
    const int into = chance(0.5) ? 0 : below(900);
    p.runFor(into);
    log_.note("during " + std::string(watched.name) + " (+" + std::to_string(into) + " ms):");
    interrupt(g, p);
}

bool RandomPlayer::holds(const Game& g, Moment moment) {
    switch (moment) {
        case Moment::Walk: return g.walkTimer.enabled();
        // The walk's own gesture runs while the walk still counts as running.
        case Moment::WalksGesture: return g.gestureTimer.enabled() && g.s.Walking == 1;
        // The same gesture timer, but with the walk over: a gesture started after the hero has
        // arrived.
        case Moment::RoomsGesture: return g.gestureTimer.enabled() && g.s.Walking == 0;
        case Moment::Speech: return g.speechTimer.enabled();
        case Moment::Menu: return g.TalkMenuShown();
        case Moment::Panel: return g.s.InventoryOpen == 1;
    }
    return false;
}

// What a player does that may lead to the moment: a walk, Ota, Puhu (and a menu line) or
// Käytä on one of the room's hotspots, or the panel.
void RandomPlayer::startTowards(Game& g, SoakPlatform& p, Moment moment) {
    switch (moment) {
        case Moment::Walk: clickAnywhere(p, kRightButton); break;
        case Moment::WalksGesture:
        case Moment::RoomsGesture:
            clickVerb(g, p, kOta);
            clickSpot(g, p);
            break;
        case Moment::Speech:
            clickVerb(g, p, kPuhu);
            clickSpot(g, p);
            if (p.runUntil([&] { return p.finished() || g.TalkMenuShown() || g.speechTimer.enabled(); }, 1000) &&
                g.TalkMenuShown())
                clickLabel(p, *g.menuLines()[std::size_t(1 + below(3))]);
            break;
        case Moment::Menu:
            clickVerb(g, p, kPuhu);
            clickSpot(g, p);
            break;
        case Moment::Panel:
            // Half the time through the Tavarat button; otherwise Käytä on a hotspot.
            if (chance(0.5)) return doAction(g, p, Action::Tavarat);
            clickVerb(g, p, kKayta);
            clickSpot(g, p);
            break;
    }
}

void RandomPlayer::interrupt(Game& g, SoakPlatform& p) {
    enum class Now { Load, Save, Quit, Click, Spot, NearHero, Walk, VerbsAroundClick, MenuLine, Panel, Tavarat };
    // The weights sum to 30, so a load comes in 6 of 30 interruptions, a fifth.
    static constexpr Weighted<Now> kInterruptions[] = {
        {Now::Load, 6}, {Now::Save, 3},     {Now::Quit, 1},  {Now::Click, 3}, {Now::Spot, 3},
        {Now::NearHero, 4}, {Now::Walk, 3}, {Now::VerbsAroundClick, 2}, {Now::MenuLine, 2},
        {Now::Panel, 2}, {Now::Tavarat, 1},
    };
    switch (pickWeighted(kInterruptions, rng_)) {
        case Now::Load: load(p); break;
        case Now::Save: save(p); break;
        case Now::Quit: askToQuit(p); break;
        case Now::Click: clickAnywhere(p, kLeftButton); break;
        case Now::Spot: clickSpot(g, p); break;
        case Now::NearHero: rightClickNearHero(g, p); break;
        case Now::Walk: clickAnywhere(p, kRightButton); break;
        case Now::VerbsAroundClick: verbsAroundClick(g, p); break;
        case Now::MenuLine: answerMenu(g, p); break;
        case Now::Panel: usePanel(g, p); break;
        case Now::Tavarat: doAction(g, p, Action::Tavarat); break;
    }
}

void RandomPlayer::click(SoakPlatform& p, int button, int x, int y) {
    p.click(button, x, y);
    log_.note(std::string(buttonName(button)) + " click" + at(x, y));
}

void RandomPlayer::clickLabel(SoakPlatform& p, const Label& label, int button) {
    // Clicks the centre of the label as laid out on the form.
    p.click(button, label.formX() + label.width() / 2, label.formY() + label.height() / 2);
    log_.note(std::string(buttonName(button)) + " click on " + label.caption());
}

void RandomPlayer::clickVerb(Game& g, SoakPlatform& p, int verb, int button) {
    const std::array<const Label*, 4> verbs = {&g.otaButton, &g.katsoButton, &g.kaytaButton, &g.puhuButton};
    clickLabel(p, *verbs[std::size_t(verb - 1)], button);
}

void RandomPlayer::clickAnywhere(SoakPlatform& p, int button) {
    const int x = below(kPlayWidth), y = below(kPlayHeight);
    click(p, button, x, y);
}

void RandomPlayer::movePointer(SoakPlatform& p) {
    const int x = below(kPlayWidth), y = below(kPlayHeight);
    p.mouseMove(x, y);
    log_.note("pointer to" + at(x, y));
}

// A left click somewhere on one of the room's hotspots, with whatever verb is chosen.
void RandomPlayer::clickSpot(Game& g, SoakPlatform& p) {
    const auto spots = roomSpots(g.s.CurrentRoom).spots;
    if (spots.empty()) return clickAnywhere(p, kLeftButton);
    const Spot& spot = spots[std::size_t(below(int(spots.size())))];
    const Rect& r = spot.area;
    // Keeps x and y strictly inside the rectangle's left and top edges. Example: left 100, right
    // 140 gives 101 + below(39), so 101..139. It clicks directly rather than through click() so
    // the note can carry the spot's name.
    const int x = r.left + 1 + below(r.right - r.left - 1), y = r.top + 1 + below(r.bottom - r.top - 1);
    p.click(kLeftButton, x, y);
    log_.note("left click on " + std::string(spot.name) + at(x, y));
}

// Where the walk would stop at once: within 20 pixels of the hero's walking point.
void RandomPlayer::rightClickNearHero(Game& g, SoakPlatform& p) {
    // x falls within 15 pixels either side of the walking point, y anywhere on the play area.
    const int x = g.HeroWalkingPoint() - 15 + below(31);
    click(p, kRightButton, x, below(kPlayHeight));
}

// A verb other than Ota, a left click on a hotspot and Ota, all in the same event turn.
void RandomPlayer::verbsAroundClick(Game& g, SoakPlatform& p) {
    // kKatso + below(3) is Katso, Käytä or Puhu, under the same consecutive numbering clickVerb
    // relies on.
    clickVerb(g, p, kKatso + below(3));
    clickSpot(g, p);
    clickLabel(p, g.otaButton);
}

void RandomPlayer::answerMenu(Game& g, SoakPlatform& p) {
    const Label& line = *g.menuLines()[std::size_t(1 + below(4))];
    clickLabel(p, line, eitherButton());
}

void RandomPlayer::usePanel(Game& g, SoakPlatform& p) {
    if (chance(0.2)) return clickLabel(p, g.selvaButton);  // "SELVÄ", when it shows
    const ItemRow& row = kItems[std::size_t(below(int(kItems.size())))];
    // The centre of the item's cell on the panel.
    const int x = (row.cell.left + row.cell.right) / 2, y = (row.cell.top + row.cell.bottom) / 2;
    p.click(kLeftButton, x, y);
    log_.note("left click on the panel's " + std::string(row.key.text()) + at(x, y));
}

void RandomPlayer::pressOtherKey(SoakPlatform& p) {
    struct Key {
        int code;
        const char* name;
    };
    static constexpr Key kKeys[] = {{kKeyReturn, "Return"}, {kKeySpace, "Space"}, {'A', "A"}};
    const Key& key = kKeys[below(int(std::size(kKeys)))];
    p.key(key.code);
    log_.note(std::string("key ") + key.name);
}

void RandomPlayer::save(SoakPlatform& p) {
    // Queued before the key, because the platform consumes it when the question box comes up while
    // the key is handled.
    p.answerNextQuestion(MsgAnswer::Yes);
    p.key(kKeyF2);
    log_.note("F2, Yes");
}

// Over a save made up for a random room, one the game wrote earlier, or whatever lies there.
void RandomPlayer::load(SoakPlatform& p) {
    std::string over = "the save in place";
    // Out of 10: 4 make up a save; 5 take a kept one when the pool has any; the last, and an empty
    // pool, leave the file as it is.
    const int source = below(10);
    if (source < 4) {
        const int room = below(kRoomCount);
        // The temporary stream is closed, and its bytes written, before F3 is pressed.
        std::ofstream(savedGame_, std::ios::binary) << madeUpSavedGame(room);
        over = "a save made up for room " + std::to_string(room);
    } else if (source < 9 && pool_.putInPlace(savedGame_, rng_)) {
        over = "a save the game wrote earlier";
    }
    p.answerNextQuestion(MsgAnswer::Yes);
    p.key(kKeyF3);
    log_.note("F3, Yes, over " + over);
}

void RandomPlayer::askToQuit(SoakPlatform& p) {
    // No keeps the game going; the platform answers No to the quit question whatever is queued.
    p.answerNextQuestion(MsgAnswer::No);
    p.key(kKeyEscape);
    log_.note("Esc, No");
}

std::string RandomPlayer::madeUpSavedGame(int room) {
    SavedValues values{};
    // Every value starts as 0 or 1; the room and the hero's position are then written over it.
    for (int& v : values) v = below(2);
    values[0] = room;
    values[2] = below(600);        // HeroX
    values[3] = 100 + below(200);  // HeroY
    GameState s;
    applySavedValues(s, values, gameWorld());
    // 0 gives the gum, 1 the mould, 2 neither, so the two are never carried together.
    const int carried = below(3);  // the gum, the mould or neither
    storyOf(s).HasPurkka = carried == 0;
    storyOf(s).HasMuotti = carried == 1;
    s.ReservedA = s.ReservedB = 0;
    // One made-up save in 10 has this flag cleared.
    s.Sprite3VisibleAssigned = !chance(0.1);
    return formatSavedGame(s, gameWorld());
}

}  // namespace kol::soak
