#pragma once
// The game window: it owns the game state, every picture surface, label and timer of the
// play screen, and runs exactly one room loop at a time.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/exit_walk.h"
#include "engine/game_state.h"
#include "engine/random_source.h"
#include "engine/room_spots.h"
#include "engine/speech_bubble.h"
#include "platform/platform.h"
#include "platform/screen/shared_picture.h"
#include "platform/screen/surface.h"
#include "platform/toolkit.h"
#include "engine/geometry.h"
#include "engine/media_names.h"

namespace kol {

class Game;

// Thrown to enter a room: the trampoline catches it, so the running room's loop and every
// wait inside it are abandoned and the stack never grows with the rooms visited.
struct RoomChange {
    int room;
};

// The cut-scene player as the game window calls it: the story's scenes by the number the world
// gives each (world/cut_scenes.h), and the credits, which end the program.
class CutScenes {
public:
    virtual ~CutScenes() = default;
    virtual void Play(int scene) = 0;
    virtual void CreditsDemo() = 0;
};

using RoomProc = void (*)(Game&);

struct World;
struct ItemRow;

// The four captions of a dialogue menu.
using TalkCaptions = std::array<std::string, 4>;

class Game {
public:
    static constexpr int kClientWidth = 794;
    static constexpr int kClientHeight = 572;
    static constexpr const char* kCaption = "Kolmurska - versio 0.9.2 beta.";
    // In every picture of the hero his figure lies left of this column of his 320-pixel
    // block; the compositor keeps that much of the block inside the window's width.
    static constexpr int kHeroFigureReach = 156;
    // The hero's walking point lies this far right of his drawn block's left edge.
    static constexpr int kWalkingPointOffset = 80;

    // The world must outlive the game window.
    Game(Platform& platform, const World& world, CutScenes& cutScenes, RandomSource& random);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    GameState s;
    Platform& platform;
    CutScenes& cutScenes;
    RandomSource& random;

    // ---- Loading, the new game and the rooms ----
    // Sets the window up and starts a new game; never returns in play (rooms run until
    // the program ends by throwing ProgramEnd).
    void Open();
    void NewGame();
    // Enters room n: abandons the running room and every wait inside it.
    [[noreturn]] void EnterRoom(int room);
    // Runs rooms from the given one for as long as the game lasts.
    [[noreturn]] void RunRooms(int firstRoom);

    // ---- The event yield and small helpers for rooms ----
    void DoEvents();
    // The line in the status text; a line someone says shows above them as well.
    void SetStatus(const std::string& text, LineKind kind = LineKind::Said);
    const std::string& Status() const;
    void ClearClick();         // ClickButton, ClickX, ClickY := 0
    void ClearClickAndWalk();  // the same, Walking := 0, PickUpPending := 0
    bool ClickIn(const Rect& r) const;    // a pending left click inside r
    bool PointerIn(const Rect& r) const;  // the pointer inside r
    void SetPointer(Cursor c);
    void ShowBar(bool visible);
    void StartFlash();  // enables flashTimer
    bool LoadPicture(Surface& target, const std::string& path);
    bool LoadPicture(SharedPicture& target, const std::string& path);
    // A sprite slot's four animation frames, shown in turn.
    void SetSprite(int slot, const std::array<media::Sprite, 4>& frames);
    void SetSpriteVisible(int slot, int visible);
    void HideObjects();  // floor objects 1..5 hidden
    void HideSprites();  // sprite slots 1..4 hidden
    // The standing picture of the hero into heroPicture / heroMask.
    void LoadHeroPicture(const std::string& mask, const std::string& picture);

    // ---- Compositor ----
    void RefreshScreen();
    void DrawFloorObjects();
    void ComposeAnimationFrame();

    // ---- Walking and animation ----
    void StartWalkTo(int x);
    // Where the drawn figure's feet are: walks turn by it and end within 20 pixels of it.
    int HeroWalkingPoint() const;
    void TakeOneWalkStep();
    void StopWalking();
    void WalkToObject();
    void AnimateFigures();
    void CountIdleTime();
    // The room's walk towards the clicked object: target, flags, the walk, the wait.
    void TakeWalk();
    // The exit the hero walks to before the room changes (not part of the saved game).
    ExitWalk exitWalk;

    // ---- Pointer, verb bar and status text ----
    void PlayAreaMouseDown(int button, int x, int y);
    void PlayAreaMouseMove(int x, int y);
    void StatusTextChanged();
    void FlashStatusText();
    void HelpPressed();
    // The colour of the chosen verb's label while no button holds it.
    static constexpr Color kChosenVerbColor{255, 214, 64};
    // The status text's flash: warm and bright, so the line reads on the dark red bar.
    static constexpr Color kFlashColor{255, 168, 40};
    void ChooseVerb(int verb);

    // ---- Names of the hotspots and exits ----
    // The room's pass tested `spots` again: the name line and the marks follow.
    void SpotsTested();
    // The name line for the spot under the pointer, with the chosen verb.
    void NameSpotUnderPointer();
    const PlacedSpot* SpotUnderPointer() const;
    // The owned item under the pointer in the open panel, or nullptr.
    const ItemRow* ItemUnderPointer() const;
    std::string NameUnderPointer() const;
    // Runs a question or the help with the name line hidden; names again once it is gone.
    void WithNameLineHidden(const std::function<void()>& modal);
    // Every spot of the room outlined and named (while Space is held), or none.
    void ShowEverySpot(bool shown);
    bool EverySpotShown() const { return everySpotShown_; }
    RoomSpots spots;

    // ---- Speech and menus ----
    void SayLine(const std::string& text, int ms);
    void OpenTalkMenu(const TalkCaptions& captions);
    void CloseTalkMenu();
    void HideTalkMenu();  // the eight labels only
    // The dialogue loop: exchange(n) runs for the chosen line 1..3 (TalkChoice := 0 after
    // it); line 4 closes the menu. An exchange may leave the room by EnterRoom.
    void TalkLoop(const TalkCaptions& captions, const std::function<void(int)>& exchange);
    bool TalkMenuShown() const;
    // The menu line under the pointer lights up; the others are white.
    void LightMenuLineUnderPointer();
    static constexpr Color kMenuLineLitColor{255, 214, 64};

    // ---- Lines above their speakers ----
    // Off: lines show in the status text only, as the bar alone always showed them.
    bool speechAboveSpeakers = true;
    // The line above whoever says it; a prompt, or the setting off, only hides the last one.
    void ShowAboveSpeaker(const std::string& line, LineKind kind);
    void HideSpeechBubble();
    // Where the hero's head is drawn now.
    Point HeroHead() const;

    // ---- Inventory ----
    void WaitForItemChoice();
    void TakeItemUnderClick();
    void DrawPanelIcons();
    void PickUpObject();
    void SelvaPressed();
    void ShowSelva();
    void HideSelva();
    void TavaratPressed();

    // ---- Using items ----
    void CombineItems();
    void RefuseAtRandom();

    // ---- Keys and the saved game ----
    void HandleKey(int keyCode, int shift);
    // What a load leaves behind of the scripts it abandons: the walk and the gesture with
    // their timers, the spoken line, the dialogue menu with its balloon, the panel, and any
    // choice made on them.
    void EndAbandonedScripts();

    // ---- Music ----
    void TurnMusicOff();
    void StartMusic();
    void MusicTrackDone();
    void StopMusic();
    void EndingMusic();

    // ---- Controls ----
    Form form;  // Form1
    Surface pictureBuffer{800, 600, rgb(255, 255, 255)};
    SharedPicture roomPicture, heroPicture, heroMask;
    std::array<SharedPicture, 5> spritePictures, spriteMasks;            // sprite slots 1..4
    std::array<SharedPicture, 6> floorObjectPictures, floorObjectMasks;  // floor objects 1..5
    SharedPicture panelPicture, panelMask, sunglasses, sunglassesMask, balloon, balloonMask;
    // The panel's icons as last read, with the part of the panel each one draws on.
    struct PanelIcon {
        std::shared_ptr<const Surface> picture, mask;
        SpriteArea ink;
    };
    std::vector<PanelIcon> panelIcons;  // one per item row

    PictureBox verbBar;
    // Shadows are created first so that each white label lies in front of its twin.
    Label otaShadow, otaButton, katsoShadow, katsoButton, kaytaShadow, kaytaButton, puhuShadow, puhuButton,
        tavaratShadow, tavaratButton, helpShadow, helpButton;
    Label statusShadow, statusText;
    Label menuShadow1, menuLine1, menuShadow2, menuLine2, menuShadow3, menuLine3, menuShadow4, menuLine4;
    Label selvaShadow, selvaButton;
    // The line above its speaker, in the speaker's colour.
    Label speechBubble;
    // The name line over the picture, on its dark plate; last so that it lies in front of every
    // other label.
    Label pointerName{form, nullptr, "Kohde", 0, 0, FontSize::Pt12, kWhite, false, kNamePlateColor};

    Timer walkTimer, animationTimer, idleTimer, flashTimer, speechTimer, gestureTimer, selvaTimer, bubbleTimer;

    std::array<Label*, 5> menuLines() { return {nullptr, &menuLine1, &menuLine2, &menuLine3, &menuLine4}; }

private:
    void buildControls();
    void wireHandlers();
    void wirePressColour(Label& label, const std::function<void()>& action);
    void drawPanelAndOverlays();
    void drawHero();
    void drawSprites();
    void DrawTalkBalloon();
    void drawMenuLineBoxes();
    // Each menu line below the one before it, lower than its own place only where the line
    // before it wrapped.
    void layOutMenuLines();
    void buildSpeechBubble();
    void placeSpeechBubble();
    std::span<const Speaker> roomSpeakers() const;
    void loadHeroFrame(const media::Sprite& frame);
    void loadStandingFrame();
    // Where the hero's block is drawn: at HeroX, or further left where his figure would
    // reach past the window's right edge.
    int heroDrawX() const;
    // The side the hero's current picture shows, which a room's set-up may have chosen
    // apart from HeroFacing.
    bool heroPictureFacesLeft() const;
    std::string heroPictureName_;
    RoomProc roomProcedure(int room) const;  // throws std::out_of_range for no room
    const World& world_;
    bool gestureRunning_ = false;
    bool everySpotShown_ = false;
    std::optional<Point> bubbleHead_;  // none: above the hero
    LineKind bubbleKind_ = LineKind::Said;
};

}  // namespace kol
