// The hero's sideways walk, the room's animated figures and the idle sunglasses.
#include <algorithm>
#include <string_view>

#include "engine/game.h"

namespace kol {

namespace {

// Frame base names ("anim\1"), facing right and left; index 0 = standing.
constexpr std::array<const char*, 7> kRightFrames = {"anim\\0", "anim\\1", "anim\\2", "anim\\3",
                                                     "anim\\4", "anim\\5", "anim\\6"};
constexpr std::array<const char*, 7> kLeftFrames = {"anim\\00", "anim\\11", "anim\\22", "anim\\33",
                                                    "anim\\44", "anim\\55", "anim\\66"};

// The pick-up gesture's pictures facing left.
constexpr std::array<const char*, 2> kLeftGestures = {"anim\\otto0.bmp", "anim\\ottomaasta0.bmp"};

bool samePath(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// "anim\1" → "anim\m1.bmp"
std::string maskOf(const std::string& base) {
    auto slash = base.rfind('\\');
    return base.substr(0, slash + 1) + "m" + base.substr(slash + 1) + ".bmp";
}

}  // namespace

void Game::loadHeroFrame(const std::string& base) { LoadHeroPicture(maskOf(base), base + ".bmp"); }

bool Game::heroPictureFacesLeft() const {
    for (const char* base : kLeftFrames)
        if (samePath(heroPictureName_, std::string(base) + ".bmp")) return true;
    for (const char* picture : kLeftGestures)
        if (samePath(heroPictureName_, picture)) return true;
    return false;
}

void Game::loadStandingFrame() { loadHeroFrame(s.HeroFacing == 1 ? kLeftFrames[0] : kRightFrames[0]); }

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
    const auto& frames = s.HeroFacing == 1 ? kLeftFrames : kRightFrames;
    loadHeroFrame(frames[static_cast<std::size_t>(s.WalkFrame)]);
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
