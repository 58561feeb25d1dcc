// The hero's sideways walk, the room's animated figures and the idle sunglasses.
#include <algorithm>
#include <string_view>

#include "engine/game.h"

namespace kol {

namespace {

// The pictures that show the hero facing left.
constexpr std::array<const char*, 2> kLeftGestures = {media::kHeroReach.left.picture, media::kHeroStoop.left.picture};

bool samePath(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

void Game::loadHeroFrame(const media::Sprite& frame) { LoadHeroPicture(frame.mask, frame.picture); }

bool Game::heroPictureFacesLeft() const {
    for (const media::Facings& frame : media::kHeroWalk)
        if (samePath(heroPictureName_, frame.left.picture)) return true;
    for (const char* picture : kLeftGestures)
        if (samePath(heroPictureName_, picture)) return true;
    return false;
}

void Game::loadStandingFrame() { loadHeroFrame(media::facing(media::kHeroWalk[0], s.HeroFacing == 1)); }

// Walks aim and turn by the figure the player sees: near a room's right edge the compositor
// draws it left of HeroX (heroDrawX), and a walk judged by HeroX alone would turn him the
// wrong way or stop him short of the click.
int Game::HeroWalkingPoint() const { return heroDrawX() + kWalkingPointOffset; }

void Game::StartWalkTo(int x) {
    const int walkingPoint = HeroWalkingPoint();
    if (x < walkingPoint) s.HeroFacing = 1;
    if (x > walkingPoint) s.HeroFacing = 2;
    s.WalkTargetX = x;
    walkTimer.setEnabled(true);
    RefreshScreen();
}

void Game::TakeOneWalkStep() {
    const int walkingPoint = HeroWalkingPoint();
    if (walkingPoint - 20 <= s.WalkTargetX && s.WalkTargetX <= walkingPoint + 20) {
        walkTimer.setEnabled(false);
        StopWalking();
        return;
    }
    s.WalkStep += 1;
    s.HeroX += s.HeroFacing == 2 ? 20 : (s.HeroFacing == 1 ? -20 : 0);
    bool atLimit = false;
    if (s.HeroX > s.WalkMaxX) {
        s.HeroX = s.WalkMaxX;
        atLimit = true;
    } else if (s.HeroX < s.WalkMinX) {
        s.HeroX = s.WalkMinX;
        atLimit = true;
    }
    if (atLimit) {
        s.PickUpPending = 0;
        s.Walking = 0;
        walkTimer.setEnabled(false);
        StopWalking();
        return;
    }
    if (s.WalkStep > 6) s.WalkStep = 1;
    s.WalkFrame = s.WalkStep;
    loadHeroFrame(media::facing(media::kHeroWalk[static_cast<std::size_t>(s.WalkFrame)], s.HeroFacing == 1));
    RefreshScreen();
}

void Game::StopWalking() {
    if (s.PickUpPending == 1) PickUpObject();
    loadStandingFrame();
    RefreshScreen();
}

void Game::WalkToObject() { s.WalkTargetX = s.ObjectTargetX; }

void Game::TakeWalk() {
    s.ObjectTargetX = s.ClickX;
    s.ObjectTargetY = s.ClickY;
    ClearClick();
    s.Walking = 1;
    s.PickUpPending = 1;
    // The click's own walk may never have started (the verb became Ota after the click was
    // taken): start it here, or the wait below would never end.
    if (!walkTimer.enabled()) StartWalkTo(s.ObjectTargetX);
    WalkToObject();
    s.Walking = 1;
    do {
        DoEvents();
    } while (s.Walking != 0);
}

void Game::AnimateFigures() {
    if (s.GameRunning != 1) return;
    s.AnimFrame += 1;
    if (s.AnimFrame > 4) s.AnimFrame = 1;
    for (int slot = 1; slot <= 4; ++slot) {
        if (s.SpriteVisible[slot] != 1) continue;
        LoadPicture(spriteMasks[slot], s.SpriteMaskFrame[slot][s.AnimFrame]);
        LoadPicture(spritePictures[slot], s.SpriteSourceFrame[slot][s.AnimFrame]);
    }
    ComposeAnimationFrame();
}

void Game::CountIdleTime() {
    s.IdleTicks += 1;
    if (s.IdleTicks == 10) s.CoolPose = 1;
}

}  // namespace kol
