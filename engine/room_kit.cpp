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
    g.LoadPicture(g.roomPicture, start.background);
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

void RespondToVerb(Game& g, const VerbResponses& responses) {
    const std::function<void()>* byVerb[] = {&responses.ota, &responses.katso, &responses.kayta, &responses.puhu};
    for (int verb = 1; verb <= 4; ++verb) {
        const std::function<void()>& response = *byVerb[verb - 1];
        if (g.s.Verb == verb && response) response();
    }
}

bool AnswerItem(Game& g, std::span<const ItemLine> lines) {
    for (const ItemLine& row : lines) {
        if (row.key != g.s.SelectedItem) continue;
        g.SetStatus(std::string(row.line));
        return true;
    }
    return false;
}

void SayLines(Game& g, std::span<const Spoken> lines) {
    for (const Spoken& line : lines) g.SayLine(std::string(line.text), line.ms);
}

void SayLines(Game& g, std::initializer_list<Spoken> lines) { SayLines(g, std::span(lines.begin(), lines.size())); }

void RefuseTake(Game& g, const std::string& line) {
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
