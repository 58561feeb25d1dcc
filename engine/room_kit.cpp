#include "engine/room_kit.h"

namespace kol {

Exit ExitTo(Game& g, const Rect& area, int room) {
    return {area, [&g, room] {
                g.ClearClick();
                g.EnterRoom(room);
            }};
}

void TestExits(Game& g, std::initializer_list<Exit> exits) {
    for (const Exit& exit : exits) {
        if (!g.PointerIn(exit.area)) continue;
        g.SetPointer(Cursor::UpArrow);
        if (g.s.ClickButton == 1) exit.action();
        return;
    }
    g.SetPointer(Cursor::Default);
    g.ClearClick();
}

void StartRoom(Game& g, const RoomStart& start) {
    GameState& s = g.s;
    g.LoadPicture(g.PicBack, start.background);
    if (start.heroFacesLeft) {
        g.LoadHeroPicture("ANIM\\m00.BMP", "ANIM\\00.BMP");
    } else {
        g.LoadHeroPicture("ANIM\\m0.BMP", "ANIM\\0.BMP");
    }
    s.HeroVisible = 1;
    s.CurrentRoom = start.room;
    s.HeroX = start.heroX;
    s.HeroY = start.heroY;
    s.WalkMaxX = start.walkMaxX;
    s.WalkMinX = start.walkMinX;
    g.HideObjects();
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
    g.ChooseItem();
    g.StartFlash();
}

bool ChooseItemAndRefuse(Game& g) {
    ChooseItemAndFlash(g);
    if (!ItemWasChosen(g)) return false;
    g.NOPE();
    return true;
}

void RefuseEveryItem(Game& g) {
    ChooseItemAndRefuse(g);
    g.RefreshScreen();
}

void SayLines(Game& g, std::span<const Spoken> lines) {
    for (const Spoken& line : lines) g.SayLine(std::string(line.text), line.ms);
}

}  // namespace kol
