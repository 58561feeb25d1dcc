/*
 * Builds the pieces a room's pass is made of: exits tested against the pointer, hotspots that
 * answer verbs, and small helpers for status lines, spoken lines and item choices. Exits and
 * hotspots are handed to the game's spot list for the current room, so the pointer can name them.
 * A click on an exit with a floor span starts a walk and records the exit in exitWalk; a later
 * TestExits pass takes that exit once the walk timer has stopped.
 */
#include "engine/room_kit.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace kol {

namespace {

// The click on an exit with a floor span: the hero walks only as far as its nearest point
// (where he stands already, when he is in it), then the room's pass takes the exit.
void WalkToExit(Game& g, const Exit& exit, std::size_t index) {
    g.ClearClick();
    // The hero's point is clamped into the span: with a span of 300..400 and the hero at 250 he
    // walks to 300, and at 350 he walks nowhere.
    g.StartWalkTo(std::clamp(g.HeroWalkingPoint(), exit.floor.left, exit.floor.right));
    g.exitWalk.start(g.s.CurrentRoom, index);
}

// The exit the hero walked to, once his walk is over.
void TakeExitWalkedTo(Game& g, std::initializer_list<Exit> exits) {
    // Nothing happens while the walk timer runs or while the recorded walk belongs to another
    // room.
    if (!g.exitWalk.waitingIn(g.s.CurrentRoom) || g.walkTimer.enabled()) return;
    const std::size_t index = g.exitWalk.exit();
    g.exitWalk.forget();
    // The recorded index comes from an earlier pass, whose list may have been longer.
    if (index < exits.size()) exits.begin()[index].action();
}

}  // namespace

Exit ExitTo(Game& g, const Rect& area, int room, const SpotName& name, const FloorSpan& floor) {
    return {area,
            [&g, room] {
                g.ClearClick();
                g.EnterRoom(room);
            },
            name, floor};
}

void TestExits(Game& g, std::initializer_list<Exit> exits) {
    std::vector<PlacedSpot> named;
    for (const Exit& exit : exits) named.push_back({exit.area, exit.name, true, exit.floor});
    g.spots.setExits(g.s.CurrentRoom, std::move(named));
    g.SpotsTested();
    // A finished walk is taken before the pointer is tested, so the walked-to exit wins over
    // whatever the pointer now holds.
    TakeExitWalkedTo(g, exits);
    for (std::size_t index = 0; index < exits.size(); ++index) {
        const Exit& exit = exits.begin()[index];
        if (!g.PointerIn(exit.area)) continue;
        g.SetPointer(Cursor::UpArrow);
        // Without a pending left click only the pointer changes; either way the loop ends at the
        // first exit under the pointer.
        if (g.s.ClickButton != 1) return;
        if (exit.floor.walked()) return WalkToExit(g, exit, index);
        exit.action();
        return;
    }
    g.SetPointer(Cursor::Default);
    g.ClearClick();
}

void StartRoom(Game& g, const RoomStart& start) {
    GameState& s = g.s;
    g.LoadPicture(g.roomPicture, start.background);
    const media::Sprite& standing = media::facing(media::kHeroWalk[0], start.hero.facesLeft);
    g.LoadHeroPicture(standing.mask, standing.picture);
    s.HeroVisible = 1;
    s.CurrentRoom = start.room;
    s.HeroX = start.hero.x;
    s.HeroY = start.hero.y;
    s.WalkMaxX = start.hero.walkMaxX;
    s.WalkMinX = start.hero.walkMinX;
    g.HideObjects();
}

void ForgetClickPointAndDoEvents(Game& g) {
    g.s.ClickX = 0;
    g.s.ClickY = 0;
    g.DoEvents();
}

void AnswerAndForgetClick(Game& g, const std::string& line) {
    g.SetStatus(line);
    g.ClearClick();
}

void LookAt(Game& g, const std::string& line) {
    g.ClearClickAndWalk();
    g.SetStatus(line);
}

void ChooseItemAndFlash(Game& g) {
    g.WaitForItemChoice();
    g.StartFlash();
}

bool ChooseItemAndRefuse(Game& g) {
    ChooseItemAndFlash(g);
    if (!ItemWasChosen(g)) return false;
    g.RefuseAtRandom();
    return true;
}

void RefuseEveryItem(Game& g) {
    ChooseItemAndRefuse(g);
    g.RefreshScreen();
}

void AnswerHotspots(Game& g, std::initializer_list<Hotspot> hotspots) {
    std::vector<PlacedSpot> named;
    for (const Hotspot& hotspot : hotspots) named.push_back({hotspot.area, hotspot.name, false});
    g.spots.setHotspots(g.s.CurrentRoom, std::move(named));
    for (const Hotspot& hotspot : hotspots) {
        if (!g.ClickIn(hotspot.area)) continue;
        // The pairs are rebuilt for each hotspot; testing *response checks whether the function
        // holds a target, so a verb left out does nothing.
        const std::pair<Verb, const Response*> byVerb[] = {
            {kOta, &hotspot.ota}, {kKatso, &hotspot.katso}, {kKayta, &hotspot.kayta}, {kPuhu, &hotspot.puhu}};
        for (const auto& [verb, response] : byVerb) {
            if (g.s.Verb == verb && *response) (*response)();
        }
    }
}

bool AnswerItem(Game& g, std::span<const ItemLine> lines) {
    for (const ItemLine& row : lines) {
        // The first row with the key wins; a later row with the same key is never shown.
        if (row.key != g.s.SelectedItem) continue;
        g.SetStatus(std::string(row.line));
        return true;
    }
    return false;
}

void SayLines(Game& g, std::span<const Spoken> lines) {
    // SayLine runs events until its own timer ends the line, so the lines play one after another.
    for (const Spoken& line : lines) g.SayLine(std::string(line.text), line.ms);
}

void SayLines(Game& g, std::initializer_list<Spoken> lines) { SayLines(g, std::span(lines.begin(), lines.size())); }

void RefuseTake(Game& g, const std::string& line) {
    // The clicked point is kept as the object's target before ClearClick forgets it.
    g.s.ObjectTargetX = g.s.ClickX;
    g.s.ObjectTargetY = g.s.ClickY;
    g.ClearClick();
    g.SetStatus(line);
    g.RefreshScreen();
}

void WalkAndReach(Game& g) {
    g.TakeWalk();
    g.PickUpObject();
    g.s.Walking = 0;
    g.s.PickUpPending = 0;
}

}  // namespace kol
