/*
 * Builds the game's window and controls and runs the play loop. The constructor creates the form,
 * the verb bar with a black shadow label under each white caption, four hidden menu lines with
 * their shadows, and the timers; its body then sets captions, builds the speech bubble and wires
 * the handlers, in that order. Open centres and shows the form, loads the bar, panel and balloon
 * pictures, starts the window's timers and calls NewGame, which hands control to RunRooms. From
 * there each room procedure runs until EnterRoom throws RoomChange back to the loop. The remaining
 * methods are thin helpers over the state `s` and the platform.
 */
#include "engine/game.h"

#include <stdexcept>

#include "engine/world.h"

namespace kol {

namespace {

Form::Options form1Options() {
    Form::Options o;
    o.name = "Form1";
    o.caption = Game::kCaption;
    o.clientWidth = Game::kClientWidth;
    o.clientHeight = Game::kClientHeight;
    o.backColor = kDarkBlue;
    return o;
}

// This is the menu lines' back colour. drawMenuLineBoxes reads it through each shadow label's
// backColor() to fill the box that holds both the shadow and the white text.
constexpr Color kMenuShadow{91, 85, 72};

}  // namespace

// Each shadow sits two pixels below its white text, and each menu-line shadow also sits two pixels
// to the right. The bar's labels are placed relative to verbBar, while the menu lines, SELVÄ and
// the bubble have no parent.
Game::Game(Platform& p, const World& world, CutScenes& cuts, RandomSource& rnd)
    : platform(p),
      cutScenes(cuts),
      random(rnd),
      form(p, form1Options()),
      verbBar(form, "Picture1", 0, 500, 800, 100, Color{128, 0, 0}),
      otaShadow(form, &verbBar, "Label2", 216, 38, FontSize::Pt12, kBlack),
      otaButton(form, &verbBar, "Ota", 216, 36, FontSize::Pt12, kWhite),
      katsoShadow(form, &verbBar, "Label3", 278, 38, FontSize::Pt12, kBlack),
      katsoButton(form, &verbBar, "Katso", 278, 36, FontSize::Pt12, kWhite),
      kaytaShadow(form, &verbBar, "Label5", 364, 38, FontSize::Pt12, kBlack),
      kaytaButton(form, &verbBar, "Kayta", 364, 36, FontSize::Pt12, kWhite),
      puhuShadow(form, &verbBar, "Label4", 446, 36, FontSize::Pt12, kBlack),
      puhuButton(form, &verbBar, "Puhu", 444, 34, FontSize::Pt12, kWhite),
      tavaratShadow(form, &verbBar, "Label6", 510, 36, FontSize::Pt12, kBlack),
      tavaratButton(form, &verbBar, "TAVARAT", 508, 34, FontSize::Pt12, kWhite),
      helpShadow(form, &verbBar, "Label8", 730, 46, FontSize::Pt12, kBlack),
      helpButton(form, &verbBar, "Apua", 728, 46, FontSize::Pt12, kWhite),
      statusShadow(form, &verbBar, "TekstitBlack", 22, 8, FontSize::Pt975, kBlack),
      statusText(form, &verbBar, "Tekstit", 22, 6, FontSize::Pt975, kWhite),
      menuShadow1(form, nullptr, "Puhe11", 18, 22, FontSize::Pt975, kBlack, false, kMenuShadow),
      menuLine1(form, nullptr, "Puhe1", 16, 20, FontSize::Pt975, kWhite),
      menuShadow2(form, nullptr, "Puhe22", 18, 48, FontSize::Pt975, kBlack, false, kMenuShadow),
      menuLine2(form, nullptr, "Puhe2", 16, 46, FontSize::Pt975, kWhite),
      menuShadow3(form, nullptr, "Puhe33", 18, 74, FontSize::Pt975, kBlack, false, kMenuShadow),
      menuLine3(form, nullptr, "Puhe3", 16, 72, FontSize::Pt975, kWhite),
      menuShadow4(form, nullptr, "Puhe44", 16, 100, FontSize::Pt975, kBlack, false, kMenuShadow),
      menuLine4(form, nullptr, "Puhe4", 14, 98, FontSize::Pt975, kWhite),
      selvaShadow(form, nullptr, "Label9", 368, 424, FontSize::Pt975, kBlack),
      selvaButton(form, nullptr, "Label7", 368, 422, FontSize::Pt975, kWhite),
      speechBubble(form, nullptr, "SpeechBubble", 0, 0, FontSize::Pt12, kWhite),
      walkTimer(p, "Timer1", 80, false),
      animationTimer(p, "Timer2", 250, false),
      idleTimer(p, "CoolT", 4000, false),
      flashTimer(p, "Timer7", 300, false),
      speechTimer(p, "PuhuT", 1000, false),
      gestureTimer(p, "Timer3", 1000, false),
      selvaTimer(p, "Timer8", 1, false),
      bubbleTimer(p, "BubbleT", 1000, false),
      world_(world) {
    // These calls run in the body, after every label and timer exists, so captions and handlers
    // are only set on members that are already built.
    buildControls();
    buildSpeechBubble();
    wireHandlers();
}

Game::~Game() = default;

void Game::buildControls() {
    otaShadow.setCaption("OTA");
    otaButton.setCaption("OTA");
    katsoShadow.setCaption("KATSO");
    katsoButton.setCaption("KATSO");
    kaytaShadow.setCaption("KÄYTÄ");
    kaytaButton.setCaption("KÄYTÄ");
    puhuShadow.setCaption("PUHU");
    puhuButton.setCaption("PUHU");
    tavaratShadow.setCaption("TAVARAT");
    tavaratButton.setCaption("TAVARAT");
    helpShadow.setCaption("Apua");
    helpButton.setCaption("Apua");
    statusShadow.setCaption("Texts");
    statusText.setCaption("Texts");
    // The menu lines start hidden. While menuLine1 stays hidden, DrawTalkBalloon draws neither the
    // balloon nor the boxes.
    for (Label* l :
         {&menuShadow1, &menuLine1, &menuShadow2, &menuLine2, &menuShadow3, &menuLine3, &menuShadow4, &menuLine4})
        l->setVisible(false);
    selvaShadow.setCaption("SELVÄ");
    selvaButton.setCaption("SELVÄ");
    selvaShadow.setVisible(false);
    selvaButton.setVisible(false);
}

void Game::Open() {
    ScreenTwips screen = platform.screenSize();
    // One pixel is counted as 15 twips, so the client size and the screen size from the platform
    // share a unit when the form is centred.
    double widthTwips = kClientWidth * 15.0;
    double heightTwips = kClientHeight * 15.0;
    form.move((screen.width - widthTwips) / 2, (screen.height - heightTwips) / 2);
    form.show();
    LoadPicture(verbBar.picture(), media::kVerbBarPicture);
    LoadPicture(panelMask, media::kPanel.mask);
    LoadPicture(panelPicture, media::kPanel.picture);
    LoadPicture(balloonMask, media::kBalloon.mask);
    LoadPicture(balloon, media::kBalloon.picture);
    form.invalidate();
    // The window's own timers run from its loading on.
    animationTimer.setEnabled(true);
    idleTimer.setEnabled(true);
    selvaTimer.setEnabled(true);
    // In play NewGame never returns, because RunRooms loops without end.
    NewGame();
}

void Game::NewGame() {
    StartMusic();
    s.GameRunning = 1;
    s.HeroFacing = 2;
    s.DayTime = 1;
    s.story = world_.newGameStory;
    RunRooms(world_.firstRoom);
}

// Throwing unwinds whatever loops the current room procedure is in, back to the catch in RunRooms.
// A call outside RunRooms would leave the exception uncaught there.
void Game::EnterRoom(int room) { throw RoomChange{room}; }

RoomProc Game::roomProcedure(int room) const {
    const auto index = static_cast<std::size_t>(room);
    // A negative room becomes a huge index when converted to size_t, so it also lands here and
    // throws, instead of reading past the table.
    if (index >= world_.rooms.size()) throw std::out_of_range("no room " + std::to_string(room));
    return world_.rooms[index];
}

void Game::RunRooms(int firstRoom) {
    int room = firstRoom;
    for (;;) {
        try {
            roomProcedure(room)(*this);
            // A room procedure never returns in play; treat a return as staying put.
        } catch (const RoomChange& change) {
            HideSpeechBubble();  // whoever spoke stays behind
            // The next pass of the loop calls the new room's procedure from its start.
            room = change.room;
        }
    }
}

void Game::DoEvents() { platform.doEvents(); }

void Game::SetStatus(const std::string& text, LineKind kind) {
    statusText.setCaption(text);
    // An empty text clears the status line without showing anything above the speaker.
    if (!text.empty()) ShowAboveSpeaker(text, kind);
}

const std::string& Game::Status() const { return statusText.caption(); }

// With ClickButton at 0, ClickIn stays false until the platform records a new click.
void Game::ClearClick() {
    s.ClickButton = 0;
    s.ClickX = 0;
    s.ClickY = 0;
}

void Game::ClearClickAndWalk() {
    ClearClick();
    s.Walking = 0;
    s.PickUpPending = 0;
}

// Only a pending click with button 1 counts. Its coordinates are tested against the rectangle.
bool Game::ClickIn(const Rect& r) const { return s.ClickButton == 1 && r.contains(s.ClickX, s.ClickY); }

bool Game::PointerIn(const Rect& r) const { return r.contains(s.PointerX, s.PointerY); }

void Game::SetPointer(Cursor c) { form.setCursor(c); }

void Game::ShowBar(bool visible) {
    // An unchanged visibility returns early, which avoids a needless repaint of the form.
    if (verbBar.visible() == visible) return;
    verbBar.setVisible(visible);
    form.invalidate();
}

void Game::StartFlash() { flashTimer.setEnabled(true); }

bool Game::LoadPicture(Surface& target, const std::string& path) { return platform.loadPicture(target, path); }

bool Game::LoadPicture(SharedPicture& target, const std::string& path) {
    // A failed load leaves the shared picture empty, and that is what the result reports.
    target = SharedPicture(platform.picture(path));
    return !target.empty();
}

void Game::SetSprite(int slot, const std::array<media::Sprite, 4>& frames) {
    // The state's frame arrays are 1-based. For example, frame 1 takes frames[0] and frame 4 takes
    // frames[3].
    for (int frame = 1; frame <= 4; ++frame) {
        s.SpriteMaskFrame[slot][frame] = frames[frame - 1].mask;
        s.SpriteSourceFrame[slot][frame] = frames[frame - 1].picture;
    }
}

void Game::SetSpriteVisible(int slot, int visible) {
    // Slot 3 goes through the state's own setter, while the other slots set the flag directly.
    if (slot == 3) {
        s.setSprite3Visible(visible);
    } else {
        s.SpriteVisible[slot] = visible;
    }
}

void Game::HideObjects() {
    for (int n = 1; n <= 5; ++n) s.ObjectVisible[n] = 0;
}

void Game::HideSprites() {
    for (int n = 1; n <= 4; ++n) SetSpriteVisible(n, 0);
}

void Game::LoadHeroPicture(const std::string& mask, const std::string& picture) {
    LoadPicture(heroMask, mask);
    LoadPicture(heroPicture, picture);
    // The path of the picture now shown is kept alongside the loaded surfaces.
    heroPictureName_ = picture;
}

}  // namespace kol
