// The play screen: composed off screen in PicBuf and copied to the window in one piece.
#include "engine/game.h"

namespace kol {

namespace {
constexpr int kBlock = 320;
}

void Game::drawHero() {
    if (s.HeroVisible == 1) drawSprite(PicBuf, s.HeroX, s.HeroY, kBlock, kBlock, VempuMask, VempuSource);
}

void Game::drawSprites() {
    for (int slot = 1; slot <= 4; ++slot) {
        if (s.SpriteVisible[slot] == 1)
            drawSprite(PicBuf, s.SpriteX[slot], s.SpriteY[slot], kBlock, kBlock, PicMask[slot], PicSource[slot]);
    }
}

void Game::PiirraItemit() {
    for (int n = 1; n <= 5; ++n) {
        if (s.ObjectVisible[n] == 1)
            drawSprite(PicBuf, s.ObjectX[n], s.ObjectY[n], kBlock, kBlock, ObjectMask[n], ObjectPic[n]);
    }
}

// Panel with its icons, the sunglasses, then the balloon over everything.
void Game::drawPanelAndOverlays() {
    if (s.InventoryOpen == 1) {
        drawSprite(PicBuf, 200, 100, 400, 350, InvMask, InvSource);
        PiirraKamat();
    }
    if (s.CoolPose == 1 && s.HeroVisible == 1) {
        bool left = s.HeroFacing == 1;
        LoadPicture(Cool, left ? "anim\\cool0.bmp" : "anim\\cool.bmp");
        LoadPicture(MCool, left ? "anim\\mcool0.bmp" : "anim\\mcool.bmp");
        drawSprite(PicBuf, s.HeroX, s.HeroY, kBlock, kBlock, MCool, Cool);
    }
    DrawTalkBalloon();
    rasterCopy(form.image(), 0, 0, 800, 600, PicBuf, RasterOp::Copy);
    form.invalidate();
}

void Game::DrawTalkBalloon() {
    if (!Puhe1.visible()) return;
    drawSprite(PicBuf, 0, 0, 500, 320, MTalkki, Talkki);
    drawSprite(PicBuf, 400, 0, 500, 320, MTalkki, Talkki);
}

void Game::RefreshScreen() {
    if (s.GameRunning != 1) return;
    rasterCopy(PicBuf, 0, 0, 800, 600, PicBack, RasterOp::Copy);
    drawHero();
    // Twice on purpose, not a slip: once so the hero stands behind what lies on the floor,
    // and again so the figures drawn next never cover it.
    PiirraItemit();
    drawSprites();
    PiirraItemit();
    drawPanelAndOverlays();
}

void Game::ComposeAnimationFrame() {
    rasterCopy(PicBuf, 0, 0, 800, 600, PicBack, RasterOp::Copy);
    drawSprites();
    PiirraItemit();
    drawHero();
    drawPanelAndOverlays();
}

}  // namespace kol
