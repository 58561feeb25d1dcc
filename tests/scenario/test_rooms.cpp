/*
 * Builds two small rooms for the tests and records in testRoomLog what the tests inspect: entries
 * per room, stack positions at room A's entries, and whether the talk script ended. Each room runs
 * enterCommon and then loops for ever over events, hotspots and exits; it is left only through
 * EnterRoom.
 */
#include "tests/scenario/test_rooms.h"

#include "engine/room_kit.h"

namespace kol::test {

TestRoomLog testRoomLog;

namespace {

// Sprite 1 is shown only when testRoomLog.showSprite was set before the entry.
void enterCommon(Game& g, int room) {
    GameState& s = g.s;
    s.CurrentRoom = room;
    s.HeroVisible = 1;
    g.LoadPicture(g.roomPicture, "background\\test.bmp");
    g.LoadHeroPicture("anim\\m0.bmp", "anim\\0.bmp");
    s.HeroX = 100;
    s.HeroY = 100;
    // With WalkMaxX at 600, kFarThing, which starts at x 720, lies beyond the walk.
    s.WalkMinX = 0;
    s.WalkMaxX = 600;
    g.HideObjects();
    constexpr media::Sprite kSprite{"animation\\sprite.bmp", "animation\\msprite.bmp"};
    g.SetSprite(1, {kSprite, kSprite, kSprite, kSprite});
    s.SpriteX[1] = 200;
    s.SpriteY[1] = 100;
    g.SetSpriteVisible(1, testRoomLog.showSprite ? 1 : 0);
    g.RefreshScreen();
    g.ClearClick();
}

void takeThing(Game& g) {
    GameState& s = g.s;
    g.TakeWalk();
    g.PickUpObject();
    s.Walking = 0;
    s.PickUpPending = 0;
    g.SetStatus("otettu");
}

void useOnThing(Game& g) {
    g.WaitForItemChoice();
    if (ItemWasChosen(g)) g.SetStatus("käytetty " + std::string(g.s.SelectedItem.text()));
    g.RefreshScreen();
}

void talkToThing(Game& g) {
    // Choice 4 speaks nothing but still clears the status.
    g.TalkLoop({"yksi", "kaksi", "kolme", "hei"}, [&](int line) {
        if (line == 1) {
            g.SayLine("A: yksi", 2000);
            g.SayLine("B: yksi", 1500);
        }
        if (line == 2) g.SayLine("A: kaksi", 1500);
        if (line == 3) {
            g.SayLine("A: kolme", 5000);
            // Set only after the 5000 ms line of choice 3.
            testRoomLog.scriptFinished = true;
        }
        g.SetStatus("");
    });
}

// Answers each verb as a room's hotspot does.
Hotspot thing(Game& g, const Rect& area) {
    // The lambdas hold g by reference, so a hotspot must not outlive the game.
    return {.area = area,
            .ota = [&g] { takeThing(g); },
            .katso = [&g] { LookAt(g, "katsottu"); },
            .kayta = [&g] { useOnThing(g); },
            .puhu = [&g] { talkToThing(g); }};
}

void RoomA(Game& g) {
    int mark = 0;
    // The first entry's mark is kept and the latest one replaced, so a test can compare the two
    // stack positions across re-entries.
    if (testRoomLog.firstStackMark == nullptr) testRoomLog.firstStackMark = &mark;
    testRoomLog.lastStackMark = &mark;
    ++testRoomLog.entriesA;
    enterCommon(g, 1);
    for (;;) {
        g.DoEvents();
        AnswerHotspots(g, {thing(g, kThing), thing(g, kFarThing)});
        TestExits(g, {{kExitToB, [&] { g.EnterRoom(2); }}});
    }
}

void RoomB(Game& g) {
    ++testRoomLog.entriesB;
    enterCommon(g, 2);
    for (;;) {
        g.DoEvents();
        AnswerHotspots(g, {{.area = kThing, .katso = [&] { LookAt(g, "katsottu B"); }}});
        TestExits(g, {{kExitToA, [&] { g.EnterRoom(1); }}});
    }
}

}  // namespace

const RoomTable& testRooms() {
    // Index 1 is room A; index 0 and 2 to 10 are room B.
    static const RoomTable table = {&RoomB, &RoomA, &RoomB, &RoomB, &RoomB, &RoomB,
                                    &RoomB, &RoomB, &RoomB, &RoomB, &RoomB};
    return table;
}

}  // namespace kol::test
