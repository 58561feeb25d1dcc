#include "tests/soak/liveness_probe.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "tests/soak/counted_rooms.h"
#include "tests/soak/room_spots.h"

namespace kol::soak {

namespace {

// A player clicks again after this long without an answer.
constexpr std::int64_t kClickAgainMs = 2000;
// The longest walk crosses the room in 3.2 s; a gesture lasts 1 s.
constexpr std::int64_t kHeroFinishesMs = 5000;
constexpr std::int64_t kToTheDeadline = std::numeric_limits<std::int64_t>::max();

long roomsEntered() {
    long total = 0;
    for (long n : roomEntries()) total += n;
    return total;
}

const char* onOff(bool on) { return on ? "on" : "off"; }

std::string stateText(const Game& g) {
    const GameState& s = g.s;
    return "Walking=" + std::to_string(s.Walking) + " PickUpPending=" + std::to_string(s.PickUpPending) +
           " PickUpTick=" + std::to_string(s.PickUpTick) + ", timers: walk " + onOff(g.walkTimer.enabled()) +
           ", gesture " + onOff(g.gestureTimer.enabled()) + ", speech " + onOff(g.speechTimer.enabled()) + "; menu " +
           (g.TalkMenuShown() ? "shown" : "hidden") + ", InventoryOpen=" + std::to_string(s.InventoryOpen) + ", bar " +
           (g.verbBar.visible() ? "shown" : "hidden") + ", verb " + std::to_string(s.Verb) + ", status \"" +
           g.Status() + "\"";
}

void clickLabel(SoakPlatform& p, const Label& label) {
    p.click(kLeftButton, label.formX() + label.width() / 2, label.formY() + label.height() / 2);
}

std::vector<const Spot*> lookSpots(int room) {
    std::vector<const Spot*> known;
    for (const Spot& spot : roomSpots(room).spots) {
        if (spot.look) known.push_back(&spot);
    }
    return known;
}

}  // namespace

std::string LivenessProbe::check(SoakSession& session) {
    ++probes_;
    SoakPlatform& p = session.platform;
    const std::int64_t deadline = p.nowMs() + boundMs_;
    std::string obstacle = "nothing could be tried";
    // A player lets the hero finish a walk or a gesture, and take the exit he walked to, before
    // clicking, but not for ever: a timer left running where nothing waits for it keeps nobody
    // from playing.
    const Game& g = session.game;
    p.runUntil(
        [&] {
            return p.finished() || (!g.walkTimer.enabled() && !g.gestureTimer.enabled() &&
                                    !g.exitWalk.waitingIn(g.s.CurrentRoom));
        },
        kHeroFinishesMs);
    while (!p.finished() && p.nowMs() < deadline) {
        if (getControlBack(session, deadline, obstacle)) continue;
        if (probeClick(session, deadline, obstacle)) return {};
    }
    if (p.finished()) {
        lastAnswer_ = "the game ended";
        return {};
    }
    return "the game did not answer within " + std::to_string(boundMs_ / 1000) + " s: " + obstacle + "; " +
           stateText(session.game);
}

// One step toward control, as a player would take it; false when there is nothing in the way.
// The panel comes before the menu: pressed during a dialogue, it runs inside the dialogue.
bool LivenessProbe::getControlBack(SoakSession& session, std::int64_t deadline, std::string& obstacle) {
    SoakPlatform& p = session.platform;
    Game& g = session.game;
    const auto upTo = [&](std::int64_t ms) { return std::min(ms, deadline - p.nowMs()); };
    const auto runUntil = [&](const std::function<bool()>& done, std::int64_t ms = kToTheDeadline) {
        p.runUntil([&] { return p.finished() || done(); }, upTo(ms));
    };
    if (p.frontForm() == &session.movie.form) {
        obstacle = "the cut-scene window stayed in front";
        p.key(kKeyReturn);
        runUntil([&] { return p.frontForm() != &session.movie.form; }, 1000);
    } else if (g.speechTimer.enabled()) {
        obstacle = "a spoken line never ended";
        runUntil([&] { return !g.speechTimer.enabled(); });
    } else if (g.s.InventoryOpen == 1) {
        obstacle = "the panel stayed open after SELVÄ";
        if (g.selvaButton.showing()) clickLabel(p, g.selvaButton);
        runUntil([&] { return g.s.InventoryOpen != 1; }, kClickAgainMs);
    } else if (g.TalkMenuShown()) {
        obstacle = "the dialogue menu stayed shown after its last line was chosen";
        clickLabel(p, g.menuLine4);
        runUntil([&] { return !g.TalkMenuShown(); }, kClickAgainMs);
    } else {
        return false;
    }
    return true;
}

// KATSO on a hotspot whose line is known, or a sure exit; true when the game answered.
bool LivenessProbe::probeClick(SoakSession& session, std::int64_t deadline, std::string& obstacle) {
    SoakPlatform& p = session.platform;
    Game& g = session.game;
    const int room = g.s.CurrentRoom;
    const std::vector<const Spot*> spots = lookSpots(room);
    const std::span<const SureExit> exits = roomSpots(room).exits;
    std::function<bool()> answered;
    std::string tried;
    if (!spots.empty() && g.verbBar.visible()) {
        const Spot& spot = *spots[std::size_t(probes_) % spots.size()];
        // KÄYTÄ first puts its prompt in the status text, so the line can only come from this click.
        clickLabel(p, g.kaytaButton);
        clickLabel(p, g.katsoButton);
        const Point point = middle(spot.area);
        p.click(kLeftButton, point.x, point.y);
        tried = "KATSO on " + std::string(spot.name);
        answered = [&g, line = std::string(spot.look)] { return g.Status() == line; };
    } else if (!exits.empty()) {
        const SureExit& exit = exits[std::size_t(probes_) % exits.size()];
        const Point point = middle(exit.area);
        p.click(kLeftButton, point.x, point.y);
        tried = "the exit " + std::string(exit.name);
        answered = [&g, to = exit.room, before = roomsEntered()] {
            return roomsEntered() != before && g.s.CurrentRoom == to;
        };
    } else {
        obstacle = "the verb bar is hidden in a room without a sure exit";
        p.runFor(std::min(kClickAgainMs, deadline - p.nowMs()));
        return false;
    }
    const std::int64_t clickedAt = p.nowMs();
    if (p.runUntil([&] { return p.finished() || answered(); }, std::min(kClickAgainMs, deadline - p.nowMs()))) {
        lastAnswer_ = tried + " answered after " + std::to_string(p.nowMs() - clickedAt) + " ms";
        return true;
    }
    obstacle = tried + " in room " + std::to_string(room) + " got no answer";
    return false;
}

}  // namespace kol::soak
