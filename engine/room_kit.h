#pragma once
// Small pieces every room's loop is built from.
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "engine/game.h"
#include "engine/verb.h"
#include "engine/geometry.h"
#include "engine/spot_name.h"

namespace kol {

// An exit: tested on the pointer; its action runs when a left click is pending, or, for one
// with a floor span, once the walk that the click starts there is over. Its name says where
// it leads.
struct Exit {
    Rect area;
    std::function<void()> action;
    SpotName name{};
    FloorSpan floor{};
};

// An exit that forgets the click and enters the room.
Exit ExitTo(Game& g, const Rect& area, int room, const SpotName& name, const FloorSpan& floor = {});

// The exits of one pass, in order. An exit the hero has walked to is taken first, once he
// stands. Then the first exit that holds the pointer sets the up-arrow and, with a left click
// pending, runs its action, or sends the hero walking into its floor span. With none, the
// pointer becomes the default one and the pending click is forgotten. The pass's hotspots and
// exits are then what the pointer names and Space shows.
void TestExits(Game& g, std::initializer_list<Exit> exits);

// The usual start of a room: its background, the hero standing (facing right unless told),
// the room's number, the hero's place and walking limits, no floor objects.
struct RoomStart {
    int room;
    const char* background;
    HeroStart hero;
};
void StartRoom(Game& g, const RoomStart& start);

// The start of a pass in most rooms: the last click's point is forgotten, so that only a new
// click reaches a hotspot, then the events run.
void ForgetClickPointAndDoEvents(Game& g);

// A line in the status text, and the click that asked for it is forgotten.
void AnswerAndForgetClick(Game& g, const std::string& line);

// The Katso answer: forget the click, stop a scripted walk, show the line.
void LookAt(Game& g, const std::string& line);

// The Käytä verb's item choice followed by the flash of the status text.
void ChooseItemAndFlash(Game& g);

// True when the last item choice took an item (not "SELVÄ").
inline bool ItemWasChosen(const Game& g) { return g.s.PanelDismissed == 0; }

// The Käytä verb where nothing is of use: the item choice with its flash, then the random
// refusal if an item was taken. Returns whether one was; the room may still answer for
// SelectedItem and then composes the picture.
bool ChooseItemAndRefuse(Game& g);
// The same where no item gets any other answer, followed by the picture's composing.
void RefuseEveryItem(Game& g);

// What one verb does to a hotspot; empty where that verb gets no answer.
using Response = std::function<void()>;

// A hotspot, its name and what each verb does to it; a verb left out gets no answer there.
struct Hotspot {
    Rect area;
    SpotName name{};
    Response ota{}, katso{}, kayta{}, puhu{};
};

// The hotspots of one pass, in order: each that holds the pending left click answers the
// chosen verb. Each verb is a test of its own, in verb order, so a verb chosen while one
// response waits gets its answer in the same pass. They are named under the pointer from now.
void AnswerHotspots(Game& g, std::initializer_list<Hotspot> hotspots);

// The line a room answers to one chosen item.
struct ItemLine {
    ItemKey key;
    std::string_view line;
};

// Shows the line given for SelectedItem; false, with the status text left alone, when
// none of the rows has that key.
bool AnswerItem(Game& g, std::span<const ItemLine> lines);

// One spoken line and its time in milliseconds.
struct Spoken {
    std::string_view text;
    int ms;
};
void SayLines(Game& g, std::initializer_list<Spoken> lines);
void SayLines(Game& g, std::span<const Spoken> lines);

// Ota on something the hero will not take: the point is noted, the click forgotten and the
// refusal shown; the walk that the click started goes on.
void RefuseTake(Game& g, const std::string& line);

// Ota that walks to the clicked point and reaches for it; what is taken is the room's.
void WalkAndReach(Game& g);

}  // namespace kol
