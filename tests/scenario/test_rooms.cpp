#include "tests/scenario/test_rooms.h"

#include "engine/room_kit.h"

namespace kol::test {

TestRoomLog testRoomLog;

namespace {

void enterCommon(Game& g, int room) {
    GameState& s = g.s;
    s.CurrentRoom = room;
    s.HeroVisible = 1;
    g.LoadPicture(g.roomPicture, "background\\test.bmp");
    g.LoadHeroPicture("anim\\m0.bmp", "anim\\0.bmp");
    s.HeroX = 100;
    s.HeroY = 100;
    s.WalkMinX = 0;
    s.WalkMaxX = 600;
    g.HideObjects();
    g.SetSprite(1, {"animation\\msprite.bmp", "animation\\msprite.bmp", "animation\\msprite.bmp", "animation\\msprite.bmp"},
                {"animation\\sprite.bmp", "animation\\sprite.bmp", "animation\\sprite.bmp", "animation\\sprite.bmp"});
    s.SpriteX[1] = 200;
    s.SpriteY[1] = 100;
    g.SetSpriteVisible(1, testRoomLog.showSprite ? 1 : 0);
    g.RefreshScreen();
    g.ClearClick();
}

void thingResponses(Game& g) {
    GameState& s = g.s;
    if (s.Verb == 1) {
        g.TakeWalk();
        g.PickUpObject();
        s.Walking = 0;
        s.PickUpPending = 0;
        g.SetStatus("otettu");
    }
    if (s.Verb == 2) LookAt(g, "katsottu");
    if (s.Verb == 3) {
        g.WaitForItemChoice();
        if (ItemWasChosen(g)) g.SetStatus("käytetty " + s.SelectedItem);
        g.RefreshScreen();
    }
    if (s.Verb == 4) {
        g.TalkLoop({"yksi", "kaksi", "kolme", "hei"}, [&](int line) {
            if (line == 1) {
                g.SayLine("A: yksi", 2000);
                g.SayLine("B: yksi", 1500);
            }
            if (line == 2) g.SayLine("A: kaksi", 1500);
            if (line == 3) {
                g.SayLine("A: kolme", 5000);
                testRoomLog.scriptFinished = true;
            }
            g.SetStatus("");
        });
    }
}

void RoomA(Game& g) {
    int mark = 0;
    if (testRoomLog.firstStackMark == nullptr) testRoomLog.firstStackMark = &mark;
    testRoomLog.lastStackMark = &mark;
    ++testRoomLog.entriesA;
    enterCommon(g, 1);
    for (;;) {
        g.DoEvents();
        if (g.ClickIn(kThing)) thingResponses(g);
        if (g.ClickIn(kFarThing)) thingResponses(g);
        TestExits(g, {{kExitToB, [&] { g.EnterRoom(2); }}});
    }
}

void RoomB(Game& g) {
    ++testRoomLog.entriesB;
    enterCommon(g, 2);
    for (;;) {
        g.DoEvents();
        if (g.ClickIn(kThing) && g.s.Verb == 2) LookAt(g, "katsottu B");
        TestExits(g, {{kExitToA, [&] { g.EnterRoom(1); }}});
    }
}

}  // namespace

const RoomTable& testRooms() {
    static const RoomTable table = {&RoomB, &RoomA, &RoomB, &RoomB, &RoomB, &RoomB,
                                    &RoomB, &RoomB, &RoomB, &RoomB, &RoomB};
    return table;
}

}  // namespace kol::test
