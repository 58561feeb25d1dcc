#pragma once
// Small pieces every room's loop is built from.
#include <functional>
#include <initializer_list>
#include <string>

#include "engine/game.h"

namespace kol {

// An exit: tested on the pointer; its action runs when a left click is pending.
struct Exit {
    Rect area;
    std::function<void()> action;
};

// The exits of one pass, in order: the first that holds the pointer sets the up-arrow and,
// with a left click pending, runs its action. With none, the pointer becomes the default
// one and the pending click is forgotten.
void TestExits(Game& g, std::initializer_list<Exit> exits);

// The Katso answer: forget the click, stop a scripted walk, show the line.
void LookAt(Game& g, const std::string& line);

// The Käytä verb's item choice followed by the flash of the status text.
void ChooseItemAndFlash(Game& g);

// True when the last item choice took an item (not "SELVÄ").
inline bool ItemWasChosen(const Game& g) { return g.s.PanelDismissed == 0; }

}  // namespace kol
