#include "engine/room_kit.h"

namespace kol {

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

void LookAt(Game& g, const std::string& line) {
    g.ClearClickAndWalk();
    g.SetStatus(line);
}

void ChooseItemAndFlash(Game& g) {
    g.ChooseItem();
    g.StartFlash();
}

}  // namespace kol
