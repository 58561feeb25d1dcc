#pragma once
// Every variable of the game's mechanism, and a place for the world's own state. The game window
// owns one GameState for the whole run; rooms, handlers and tests read and write it directly.
#include <any>
#include <array>
#include <string>

#include "engine/item_key.h"

namespace kol {

struct GameState {
    // Engine
    int GameRunning = 0;
    int CurrentRoom = 0;
    int DayTime = 0;
    int MusicOff = 0;

    // Hero and walking
    int HeroX = 0;
    int HeroY = 0;
    int HeroVisible = 0;
    int HeroFacing = 0;  // 1 left, 2 right
    int WalkTargetX = 0;
    int WalkMaxX = 0;
    int WalkMinX = 0;
    int WalkStep = 0;
    int WalkFrame = 0;
    int Walking = 0;
    int PickUpPending = 0;
    int IdleTicks = 0;
    int CoolPose = 0;

    // Pointer, click, verb, status text
    int PointerX = 0;
    int PointerY = 0;
    int ClickX = 0;
    int ClickY = 0;
    int ClickButton = 0;
    int Verb = 0;
    int FlashCount = 0;

    // Speech and menus
    int SpeechDone = 0;
    int TalkChoice = 0;

    // Inventory
    int InventoryOpen = 0;
    ItemKey SelectedItem;
    int ItemChosen = 0;
    int PanelDismissed = 0;
    int FirstPickDone = 0;
    int SecondPickDone = 0;
    int PickUpTick = 0;

    // Floor objects and sprite slots, index 1..5 and 1..4 (index 0 unused)
    std::array<int, 6> ObjectVisible{};
    std::array<int, 6> ObjectX{};
    std::array<int, 6> ObjectY{};
    std::array<int, 5> SpriteVisible{};
    std::array<int, 5> SpriteX{};
    std::array<int, 5> SpriteY{};
    // [slot 1..4][frame 1..4]. Without {}: the names start empty all the same, and clang 14
    // crashes on this class's default constructor when these two are value-initialised.
    std::array<std::array<std::string, 5>, 5> SpriteMaskFrame;
    std::array<std::array<std::string, 5>, 5> SpriteSourceFrame;
    int AnimFrame = 0;
    // Sprite slot 3's visibility is written as an empty line in the saved game until a
    // room first gives it a value in this run.
    bool Sprite3VisibleAssigned = false;

    int ObjectTargetX = 0;
    int ObjectTargetY = 0;

    // The world's own part: what the hero carries and the story's flags (world/story.h). The
    // engine copies it with the state, starts it anew and saves it, but never reads it.
    std::any story;

    // The saved game's two reserved fields, written back as read.
    int ReservedA = 0;
    int ReservedB = 0;

    void setSprite3Visible(int v) {
        SpriteVisible[3] = v;
        Sprite3VisibleAssigned = true;
    }
};

// One value of the world's part of the state, as the saved game reaches it.
using StoryValue = int& (*)(GameState&);

}  // namespace kol
