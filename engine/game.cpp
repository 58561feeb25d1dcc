#include "engine/game.h"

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

constexpr Color kMenuShadow{91, 85, 72};

}  // namespace

Game::Game(Platform& p, const RoomTable& rooms, CutScenes& cuts, RandomSource& rnd)
    : platform(p),
      cutScenes(cuts),
      random(rnd),
      form(p, form1Options()),
      Picture1(form, "Picture1", 0, 500, 800, 100, Color{128, 0, 0}),
      Label2(form, &Picture1, "Label2", 216, 38, FontSize::Pt12, kBlack),
      Ota(form, &Picture1, "Ota", 216, 36, FontSize::Pt12, kWhite),
      Label3(form, &Picture1, "Label3", 278, 38, FontSize::Pt12, kBlack),
      Katso(form, &Picture1, "Katso", 278, 36, FontSize::Pt12, kWhite),
      Label5(form, &Picture1, "Label5", 364, 38, FontSize::Pt12, kBlack),
      Kayta(form, &Picture1, "Kayta", 364, 36, FontSize::Pt12, kWhite),
      Label4(form, &Picture1, "Label4", 446, 36, FontSize::Pt12, kBlack),
      Puhu(form, &Picture1, "Puhu", 444, 34, FontSize::Pt12, kWhite),
      Label6(form, &Picture1, "Label6", 510, 36, FontSize::Pt12, kBlack),
      TAVARAT(form, &Picture1, "TAVARAT", 508, 34, FontSize::Pt12, kWhite),
      Label8(form, &Picture1, "Label8", 730, 46, FontSize::Pt12, kBlack),
      Apua(form, &Picture1, "Apua", 728, 46, FontSize::Pt12, kWhite),
      TekstitBlack(form, &Picture1, "TekstitBlack", 22, 8, FontSize::Pt975, kBlack),
      Tekstit(form, &Picture1, "Tekstit", 22, 6, FontSize::Pt975, kWhite),
      Puhe11(form, nullptr, "Puhe11", 18, 22, FontSize::Pt975, kBlack, false, kMenuShadow),
      Puhe1(form, nullptr, "Puhe1", 16, 20, FontSize::Pt975, kWhite),
      Puhe22(form, nullptr, "Puhe22", 18, 48, FontSize::Pt975, kBlack, false, kMenuShadow),
      Puhe2(form, nullptr, "Puhe2", 16, 46, FontSize::Pt975, kWhite),
      Puhe33(form, nullptr, "Puhe33", 18, 74, FontSize::Pt975, kBlack, false, kMenuShadow),
      Puhe3(form, nullptr, "Puhe3", 16, 72, FontSize::Pt975, kWhite),
      Puhe44(form, nullptr, "Puhe44", 16, 100, FontSize::Pt975, kBlack, false, kMenuShadow),
      Puhe4(form, nullptr, "Puhe4", 14, 98, FontSize::Pt975, kWhite),
      Label9(form, nullptr, "Label9", 368, 424, FontSize::Pt975, kBlack),
      Label7(form, nullptr, "Label7", 368, 422, FontSize::Pt975, kWhite),
      Timer1(p, "Timer1", 80, false),
      Timer2(p, "Timer2", 250, false),
      CoolT(p, "CoolT", 4000, false),
      Timer7(p, "Timer7", 300, false),
      PuhuT(p, "PuhuT", 1000, false),
      Timer3(p, "Timer3", 1000, false),
      Timer8(p, "Timer8", 1, false),
      rooms_(rooms) {
    buildControls();
    wireHandlers();
}

Game::~Game() = default;

void Game::buildControls() {
    Label2.setCaption("OTA");
    Ota.setCaption("OTA");
    Label3.setCaption("KATSO");
    Katso.setCaption("KATSO");
    Label5.setCaption("KÄYTÄ");
    Kayta.setCaption("KÄYTÄ");
    Label4.setCaption("PUHU");
    Puhu.setCaption("PUHU");
    Label6.setCaption("TAVARAT");
    TAVARAT.setCaption("TAVARAT");
    Label8.setCaption("Apua");
    Apua.setCaption("Apua");
    TekstitBlack.setCaption("Texts");
    Tekstit.setCaption("Texts");
    for (Label* l : {&Puhe11, &Puhe1, &Puhe22, &Puhe2, &Puhe33, &Puhe3, &Puhe44, &Puhe4}) l->setVisible(false);
    Label9.setCaption("SELVÄ");
    Label7.setCaption("SELVÄ");
    Label9.setVisible(false);
    Label7.setVisible(false);
}

void Game::Form_Load() {
    ScreenTwips screen = platform.screenSize();
    double widthTwips = kClientWidth * 15.0;
    double heightTwips = kClientHeight * 15.0;
    form.move((screen.width - widthTwips) / 2, (screen.height - heightTwips) / 2);
    form.show();
    LoadPicture(Picture1.picture(), "background\\palkki.bmp");
    LoadPicture(InvMask, "background\\minventory.bmp");
    LoadPicture(InvSource, "background\\inventory.bmp");
    LoadPicture(MTalkki, "background\\mtalk.bmp");
    LoadPicture(Talkki, "background\\talk.bmp");
    form.invalidate();
    // The window's own timers run from its loading on.
    Timer2.setEnabled(true);
    CoolT.setEnabled(true);
    Timer8.setEnabled(true);
    Aloita();
}

void Game::Aloita() {
    StartMusic();
    s.GameRunning = 1;
    s.HeroFacing = 2;
    s.CameraWatching = 1;
    s.NerdAwake = 1;
    s.TalkedToGrandma = 0;
    s.DayTime = 1;
    s.HasPurkka = 1;
    s.KiviOnFloor = 1;
    RunRooms(kRoomPapanTalo);
}

void Game::EnterRoom(int room) { throw RoomChange{room}; }

void Game::RunRooms(int firstRoom) {
    int room = firstRoom;
    for (;;) {
        try {
            rooms_.at(static_cast<std::size_t>(room))(*this);
            // A room procedure never returns in play; treat a return as staying put.
        } catch (const RoomChange& change) {
            room = change.room;
        }
    }
}

void Game::DoEvents() { platform.doEvents(); }

void Game::SetStatus(const std::string& text) { Tekstit.setCaption(text); }

const std::string& Game::Status() const { return Tekstit.caption(); }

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

bool Game::ClickIn(const Rect& r) const { return s.ClickButton == 1 && r.contains(s.ClickX, s.ClickY); }

bool Game::PointerIn(const Rect& r) const { return r.contains(s.PointerX, s.PointerY); }

void Game::SetPointer(Cursor c) { form.setCursor(c); }

void Game::ShowBar(bool visible) {
    if (Picture1.visible() == visible) return;
    Picture1.setVisible(visible);
    form.invalidate();
}

void Game::StartFlash() { Timer7.setEnabled(true); }

bool Game::LoadPicture(Surface& target, const std::string& path) { return platform.loadPicture(target, path); }

void Game::SetSprite(int slot, const std::array<std::string, 4>& masks, const std::array<std::string, 4>& pictures) {
    for (int frame = 1; frame <= 4; ++frame) {
        s.SpriteMaskFrame[slot][frame] = masks[frame - 1];
        s.SpriteSourceFrame[slot][frame] = pictures[frame - 1];
    }
}

void Game::SetSpriteVisible(int slot, int visible) {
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
    LoadPicture(VempuMask, mask);
    LoadPicture(VempuSource, picture);
}

}  // namespace kol
