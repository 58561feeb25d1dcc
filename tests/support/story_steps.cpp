/*
 * Scripts a full play-through of the story as a fixed list of named steps, each an action on a
 * StoryRun and a check that the action's outcome came. Screen spots and clip names feed the small
 * moves (talk, take, use, combine) and the listening loop that the actions are built from.
 * storySteps builds the list once, and playStep plays one step, waits for its check and names the
 * step in any StoryStuck. The steps only make sense in order: each relies on the room, items and
 * flags the earlier ones left. storyEndState states what a finished story leaves in the game
 * state.
 */
#include "tests/support/story_steps.h"

#include <string>
#include <string_view>

#include "engine/verb.h"
#include "world/rooms.h"
#include "world/story.h"

namespace kol::test {

namespace {

// A point in the game window that a click is sent to; the same point means different things in
// different rooms.
struct Spot {
    int x, y;
};

// Grandpa's house
constexpr Spot kGrandpa{600, 360}, kGrandma{480, 300}, kHouseWayOut{70, 300};
// The town map
constexpr Spot kMapHouse{468, 336}, kMapDentist{326, 247}, kMapYard{446, 490}, kMapAirport{135, 188};
// The dentist's
constexpr Spot kSandra{286, 238}, kDentistDoor{763, 343};
// The yard
constexpr Spot kDarkSpot{241, 307}, kYardDoor{419, 210}, kYardToMap{400, 475};
// The stage door and the band's room
constexpr Spot kPoke{420, 228}, kStageDoorToYard{400, 480}, kTapePlayer{600, 350};
// The airport hall, the stairs and the waiting hall
constexpr Spot kAirportStairs{298, 272}, kAirportToMap{400, 485};
constexpr Spot kTwoMen{460, 235}, kPhotoBooth{50, 400}, kStairsUp{50, 60}, kStairsDown{480, 485};
constexpr Spot kGate{700, 120}, kHallDown{745, 400};
// A spot of the picture that is no hotspot or exit in any room where people talk
constexpr Spot kQuietSpot{400, 450};
// The cave and the archive
constexpr Spot kStone{505, 435}, kCamera{80, 105}, kPassage{218, 170}, kCaveBack{600, 485};
constexpr Spot kNerdsCup{403, 353}, kArchiveDoor{512, 196}, kArchiveToCave{780, 250};

// Clip paths exactly as lastClip reports them, backslash included, since playing compares the
// strings exactly.
constexpr const char* kRofo = "valikuvat\\rofo.avi";
constexpr const char* kAlkuDemo = "valikuvat\\alkudemo.avi";
constexpr const char* kKirjasto = "valikuvat\\kirjasto.avi";
constexpr const char* kPhoto = "valikuvat\\photo.avi";
constexpr const char* kLentokentta = "valikuvat\\lentokentta.avi";
constexpr const char* kLoppuDemo = "valikuvat\\loppudemo.avi";

// ---- the player's moves ----

void click(StoryRun& r, Spot at) { r.click(at.x, at.y); }

// Waits for the dialogue menu, so a click that opens no menu makes the step fail here instead of
// in a later menu pick.
void talkTo(StoryRun& r, Spot who) {
    r.pressVerb(kPuhu);
    click(r, who);
    r.need([&] { return r.game().TalkMenuShown(); }, "the dialogue menu");
}

// Does not wait for anything; the step's own check watches for the outcome.
void take(StoryRun& r, Spot what) {
    r.pressVerb(kOta);
    click(r, what);
}

void useItemOn(StoryRun& r, Spot what, std::string_view item) {
    r.pressVerb(kKayta);
    click(r, what);
    // KÄYTÄ on a spot opens the inventory panel first, and the item can only be picked once the
    // panel is open.
    r.need([&] { return r.s().InventoryOpen == 1; }, "the inventory panel");
    r.clickItem(item);
}

void combine(StoryRun& r, std::string_view first, std::string_view second) {
    r.pressTavarat();
    // Combining needs the panel open with no first pick made; the second item is clicked only
    // after the game has taken the first pick.
    r.need([&] { return r.s().InventoryOpen == 1 && r.s().FirstPickDone == 0; }, "the panel for combining");
    r.clickItem(first);
    r.need([&] { return r.s().FirstPickDone == 1; }, "the first pick");
    r.clickItem(second);
}

// An exchange is over when no talk choice is pending and the status line is empty.
bool exchangeOver(const StoryRun& r) { return r.s().TalkChoice == 0 && r.status().empty(); }
// A line is being spoken while SpeechDone is 0 and the speech timer runs.
bool lineSpoken(const StoryRun& r) { return r.s().SpeechDone == 0 && r.game().speechTimer.enabled(); }

// Listens until `over` holds, cutting every spoken line short with a click on the picture, as
// an impatient player does.
void listenUntil(StoryRun& r, const std::function<bool(const StoryRun&)>& over) {
    // After 21 rounds the talk is taken as never ending and the step fails instead of waiting
    // forever.
    for (int lines = 0; !over(r); ++lines) {
        if (lines > 20) throw StoryStuck("the talk goes on and on: " + r.where());
        // Each round waits for either the end or the next spoken line; the click on the quiet spot
        // cuts that line short, and it is left out once the talk is over.
        r.need([&] { return over(r) || lineSpoken(r); }, "a spoken line");
        if (!over(r)) click(r, kQuietSpot);
    }
}

// Picks line n of the dialogue menu and listens until `over` holds.
void say(StoryRun& r, int n, const std::function<bool(const StoryRun&)>& over) {
    // The menu line is picked, then every line of the answer is listened to.
    r.clickMenuLine(n);
    listenUntil(r, over);
}

// ---- what the player sees afterwards ----

bool in(const StoryRun& r, int room) { return r.gameInFront() && r.s().CurrentRoom == room; }
bool panelClosed(const StoryRun& r) { return r.s().InventoryOpen == 0; }
bool heroStands(const StoryRun& r) { return r.s().Walking == 0 && !r.game().walkTimer.enabled(); }
bool playing(const StoryRun& r, const char* clip) {
    // A clip counts as playing when the cut-scene window is in front, shows video rather than a
    // picture, and was last given that clip.
    return r.cutSceneInFront() && !r.pictureShown() && r.lastClip() == clip;
}

// A step that only goes somewhere: a click on `at` leads into `room`.
StoryStep walkInto(const char* name, Spot at, int room) {
    // The spot and room are captured by value, because the step outlives this call.
    return {name, [at](StoryRun& r) { click(r, at); }, [room](const StoryRun& r) { return in(r, room); }};
}

// Line 4 of the dialogue menu, the farewell, closes it.
StoryStep farewell(const char* name) {
    // The check only asks that the menu is gone, whatever is said on leaving.
    return {name, [](StoryRun& r) { r.clickMenuLine(4); }, [](const StoryRun& r) { return !r.game().TalkMenuShown(); }};
}

std::vector<StoryStep> makeStory() {
    return {
        // The launcher and the intro
        {"answer Yes to the music question", [](StoryRun& r) { r.start(MsgAnswer::Yes); },
         [](const StoryRun& r) { return playing(r, kRofo); }},
        {"cut the opening clip short with a key", [](StoryRun& r) { r.key(kKeySpace); },
         [](const StoryRun& r) { return r.pictureShown(); }},
        {"end the foreword with a key", [](StoryRun& r) { r.key(kKeySpace); },
         [](const StoryRun& r) { return playing(r, kAlkuDemo); }},
        {"watch the intro video to its end", [](StoryRun&) {},
         [](const StoryRun& r) {
             // The intro ends in Grandpa's house with the game running, the gum carried and the
             // music on, as the Yes answer of the first step chose.
             return in(r, kRoomPapanTalo) && r.s().GameRunning == 1 && storyOf(r.s()).HasPurkka == 1 && r.s().MusicOff == 0;
         }},

        // Grandpa's house: the coffee, and the gum chewed into a mould
        {"greet grandma",
         [](StoryRun& r) {
             talkTo(r, kGrandma);
             // Grandma's first line is the greeting that sets TalkedToGrandma.
             say(r, 1, exchangeOver);
         },
         [](const StoryRun& r) { return storyOf(r.s()).TalkedToGrandma == 1 && exchangeOver(r); }},
        {"ask grandma how she is and get coffee", [](StoryRun& r) { say(r, 2, exchangeOver); },
         [](const StoryRun& r) { return storyOf(r.s()).HasKahvi == 1 && exchangeOver(r); }},
        farewell("say goodbye to grandma"),
        {"chew the gum", [](StoryRun& r) { combine(r, "vempu", "purkka"); },
         [](const StoryRun& r) { return storyOf(r.s()).HasMuotti == 1 && storyOf(r.s()).HasPurkka == 0 && panelClosed(r); }},
        walkInto("leave the house for the map", kHouseWayOut, kRoomKartta),

        // The dentist makes false teeth from the mould
        walkInto("go to the dentist's", kMapDentist, kRoomHammasLekuri),
        {"ask Sandra what is done here, carrying the mould",
         [](StoryRun& r) {
             // Asked while the mould is carried, Sandra's third line trades the mould for the
             // teeth.
             talkTo(r, kSandra);
             say(r, 3, exchangeOver);
         },
         [](const StoryRun& r) { return storyOf(r.s()).HasHampaat == 1 && storyOf(r.s()).HasMuotti == 0 && exchangeOver(r); }},
        farewell("say goodbye to Sandra"),
        walkInto("leave the dentist's for the map", kDentistDoor, kRoomKartta),
        walkInto("go back to the house", kMapHouse, kRoomPapanTalo),

        // Grandpa gets his teeth and sends the hero to the library
        {"give grandpa the new teeth",
         [](StoryRun& r) {
             talkTo(r, kGrandpa);
             // This talk ends in the library clip rather than an empty status, so listening stops
             // once the cut-scene window is in front.
             say(r, 1, [](const StoryRun& run) { return run.cutSceneInFront(); });
         },
         [](const StoryRun& r) {
             // The check is met while the library clip plays, after the teeth have been handed
             // over.
             return playing(r, kKirjasto) && storyOf(r.s()).SentToLibrary == 1 && storyOf(r.s()).HasHampaat == 0;
         }},
        {"watch the library clip to its end", [](StoryRun&) {},
         [](const StoryRun& r) { return in(r, kRoomKartta); }},
        {"find the house closed on the map",
         [](StoryRun& r) {
             click(r, kMapHouse);
             // A second of virtual time lets the click's effect settle; the house staying closed
             // shows as the hero still on the map with the default cursor.
             r.runFor(1000);
         },
         [](const StoryRun& r) { return in(r, kRoomKartta) && r.game().form.cursor() == Cursor::Default; }},

        // The yard's pass and the doorman's coin
        walkInto("go to the yard", kMapYard, kRoomPiha),
        {"take the pass from the dark spot", [](StoryRun& r) { take(r, kDarkSpot); },
         [](const StoryRun& r) {
             // The status must equal the spoken text exactly, letters ä included.
             return storyOf(r.s()).HasVaaraPassi == 1 && heroStands(r) &&
                    r.status() == "Hei! Täällähän on jonkun backstagepassi!";
         }},
        {"choose KATSO and go through the door", [](StoryRun& r) {
             // The door is taken with KATSO chosen, which the check shows leads into the stage
             // door room.
             r.pressVerb(kKatso);
             click(r, kYardDoor);
         },
         [](const StoryRun& r) { return in(r, kRoomBSEntertance); }},
        {"ask Poke for a fiver",
         [](StoryRun& r) {
             talkTo(r, kPoke);
             // Poke's second line gives the coin that pays for the photo booth later.
             say(r, 2, exchangeOver);
         },
         [](const StoryRun& r) { return storyOf(r.s()).HasKolikko == 1 && exchangeOver(r); }},
        farewell("say goodbye to Poke"),
        walkInto("go back to the yard", kStageDoorToYard, kRoomPiha),
        walkInto("go back to the map", kYardToMap, kRoomKartta),

        // The airport: the photo booth and the pass with the hero's photo
        walkInto("go to the airport", kMapAirport, kRoomAirport),
        walkInto("climb to the stairs", kAirportStairs, kRoomPortaat),
        {"listen to the two men",
         [](StoryRun& r) {
             // The two men open no dialogue menu, so listening runs until the status is empty
             // instead of until an exchange ends.
             r.pressVerb(kPuhu);
             click(r, kTwoMen);
             listenUntil(r, [](const StoryRun& run) { return run.status().empty(); });
         },
         [](const StoryRun& r) { return storyOf(r.s()).HeardPlayback == 1 && r.status().empty(); }},
        {"pay the photo booth with the coin", [](StoryRun& r) { click(r, kPhotoBooth); },
         [](const StoryRun& r) { return playing(r, kPhoto); }},
        {"cut the photo clip short with a key", [](StoryRun& r) { r.key(kKeySpace); },
         [](const StoryRun& r) {
             // The key cuts the photo clip short; the step then expects the stairs again with the
             // photo gained and the coin spent.
             return in(r, kRoomPortaat) && storyOf(r.s()).HasValokuva == 1 && storyOf(r.s()).HasKolikko == 0;
         }},
        {"put the photo into the pass", [](StoryRun& r) { combine(r, "vääräpassi", "valokuva"); },
         [](const StoryRun& r) {
             // The pass, the photo and the panel are checked together, so one missing change makes
             // the step wait and fail.
             return storyOf(r.s()).HasOikeaPassi == 1 && storyOf(r.s()).HasVaaraPassi == 0 && storyOf(r.s()).HasValokuva == 0 && panelClosed(r);
         }},

        // Through the gate into the cave: the stone knocks out the camera
        walkInto("climb to the waiting hall", kStairsUp, kRoomOdotusSali),
        {"go through the gate", [](StoryRun& r) { click(r, kGate); },
         [](const StoryRun& r) { return playing(r, kLentokentta); }},
        {"cut the airport clip short with a key", [](StoryRun& r) { r.key(kKeySpace); },
         [](const StoryRun& r) { return in(r, kRoomLuola); }},
        {"take the stone", [](StoryRun& r) { take(r, kStone); },
         [](const StoryRun& r) { return storyOf(r.s()).HasKivi == 1 && storyOf(r.s()).KiviOnFloor == 0 && heroStands(r); }},
        {"throw the stone at the camera", [](StoryRun& r) { useItemOn(r, kCamera, "kivi"); },
         [](const StoryRun& r) {
             // The stone is used from the panel on the camera; the step needs the camera off, the
             // stone gone and the panel closed.
             return storyOf(r.s()).CameraWatching == 0 && storyOf(r.s()).HasKivi == 0 && r.status() == "Hyvä idea!" && panelClosed(r);
         }},
        walkInto("go through the passage to the archive", kPassage, kRoomArkisto),

        // The archive: the decaf puts the nerd to sleep; the CD, and night falls
        {"taste the coffee", [](StoryRun& r) { combine(r, "vempu", "kahvi"); },
         [](const StoryRun& r) { return storyOf(r.s()).TastedDecaf == 1 && storyOf(r.s()).HasKahvi == 1 && panelClosed(r); }},
        {"swap the nerd's coffee for the decaf", [](StoryRun& r) { take(r, kNerdsCup); },
         [](const StoryRun& r) {
             // Taking the nerd's cup while carrying the decaf sets NerdAwake to 0 and uses up the
             // coffee.
             return storyOf(r.s()).NerdAwake == 0 && storyOf(r.s()).HasKahvi == 0 && heroStands(r) && r.status() == "Kas näin!";
         }},
        {"take the CD behind the archive door",
         [](StoryRun& r) {
             // Taking the CD also turns DayTime to 0, which the walk back and the ending depend
             // on.
             r.pressVerb(kKatso);
             click(r, kArchiveDoor);
         },
         [](const StoryRun& r) { return storyOf(r.s()).HasCd == 1 && r.s().DayTime == 0; }},

        // Back the whole way, by night, to the stage door
        walkInto("go back to the cave", kArchiveToCave, kRoomLuola),
        walkInto("go back to the waiting hall", kCaveBack, kRoomOdotusSali),
        walkInto("go down the stairs", kHallDown, kRoomPortaat),
        walkInto("go down to the airport hall", kStairsDown, kRoomAirport),
        walkInto("go to the map by night", kAirportToMap, kRoomKartta),
        walkInto("go to the yard again", kMapYard, kRoomPiha),
        walkInto("go through the door again", kYardDoor, kRoomBSEntertance),
        {"show Poke the pass with the photo",
         [](StoryRun& r) {
             talkTo(r, kPoke);
             // Poke's third line leads backstage, so listening stops as soon as the room changes.
             say(r, 3, [](const StoryRun& run) { return run.s().CurrentRoom == kRoomBackStage; });
         },
         [](const StoryRun& r) { return in(r, kRoomBackStage) && !r.game().TalkMenuShown(); }},

        // The ending
        {"play the CD on the tape player", [](StoryRun& r) { useItemOn(r, kTapePlayer, "cd"); },
         [](const StoryRun& r) { return playing(r, kLoppuDemo) && storyEndState(r.s()); }},
        {"cut the closing video short with a key", [](StoryRun& r) { r.key(kKeySpace); },
         [](const StoryRun& r) { return r.pictureShown() && !r.ended(); }},
        {"end the credits with a key", [](StoryRun& r) { r.key(kKeySpace); },
         [](const StoryRun& r) { return r.ended(); }},
    };
}

}  // namespace

const std::vector<StoryStep>& storySteps() {
    // Built once on first use; every later call gets the same list.
    static const std::vector<StoryStep> steps = makeStory();
    return steps;
}

void playStep(StoryRun& run, const StoryStep& step) {
    try {
        step.play(run);
        // need runs virtual time for up to its default 120000 ms until the step's check holds.
        run.need([&] { return step.reached(run); }, "its outcome");
    } catch (const StoryStuck& stuck) {
        // The step's name goes in front of the message, so a failure tells which step and what it
        // waited for.
        throw StoryStuck(std::string("step \"") + step.name + "\": " + stuck.what());
    }
}

bool storyEndState(const GameState& s) {
    const bool carries = storyOf(s).HasCd == 1 && storyOf(s).HasOikeaPassi == 1;
    // Every other story item must be gone: one coin left over makes the sum 1 and the state false.
    const bool spent = storyOf(s).HasKolikko + storyOf(s).HasPurkka + storyOf(s).HasMuotti + storyOf(s).HasHampaat + storyOf(s).HasVaaraPassi + storyOf(s).HasValokuva +
                           storyOf(s).HasKivi + storyOf(s).HasKahvi ==
                       0;
    // Every story flag must end at its finished value, the three watchers (camera, stone, nerd) at
    // 0.
    const bool storyDone = storyOf(s).TalkedToGrandma == 1 && storyOf(s).SentToLibrary == 1 && storyOf(s).TastedDecaf == 1 &&
                           storyOf(s).HeardPlayback == 1 && storyOf(s).CameraWatching == 0 && storyOf(s).KiviOnFloor == 0 && storyOf(s).NerdAwake == 0;
    // The ending needs night, the game no longer running and the music still on.
    const bool ending = s.DayTime == 0 && s.GameRunning == 0 && s.MusicOff == 0;
    return carries && spent && storyDone && ending;
}

}  // namespace kol::test
