// The play screen: composed off screen in pictureBuffer and copied to the window in one piece.
#include "engine/game.h"

namespace kol {

namespace {
constexpr int kBlock = 320;
}

void Game::drawHero() {
    if (s.HeroVisible == 1) drawSprite(pictureBuffer, s.HeroX, s.HeroY, kBlock, kBlock, heroMask, heroPicture);
}

void Game::drawSprites() {
    for (int slot = 1; slot <= 4; ++slot) {
        if (s.SpriteVisible[slot] == 1)
            drawSprite(pictureBuffer, s.SpriteX[slot], s.SpriteY[slot], kBlock, kBlock, spriteMasks[slot],
                       spritePictures[slot]);
    }
}

void Game::DrawFloorObjects() {
    for (int n = 1; n <= 5; ++n) {
        if (s.ObjectVisible[n] == 1)
            drawSprite(pictureBuffer, s.ObjectX[n], s.ObjectY[n], kBlock, kBlock, floorObjectMasks[n],
                       floorObjectPictures[n]);
    }
}

// Panel with its icons, the sunglasses, then the balloon over everything.
void Game::drawPanelAndOverlays() {
    if (s.InventoryOpen == 1) {
        drawSprite(pictureBuffer, 200, 100, 400, 350, panelMask, panelPicture);
        DrawPanelIcons();
    }
    if (s.CoolPose == 1 && s.HeroVisible == 1) {
        bool left = s.HeroFacing == 1;
        LoadPicture(sunglasses, left ? "anim\\cool0.bmp" : "anim\\cool.bmp");
        LoadPicture(sunglassesMask, left ? "anim\\mcool0.bmp" : "anim\\mcool.bmp");
        drawSprite(pictureBuffer, s.HeroX, s.HeroY, kBlock, kBlock, sunglassesMask, sunglasses);
    }
    DrawTalkBalloon();
    rasterCopy(form.image(), 0, 0, 800, 600, pictureBuffer, RasterOp::Copy);
    form.invalidate();
}

void Game::DrawTalkBalloon() {
    if (!menuLine1.visible()) return;
    drawSprite(pictureBuffer, 0, 0, 500, 320, balloonMask, balloon);
    drawSprite(pictureBuffer, 400, 0, 500, 320, balloonMask, balloon);
}

void Game::RefreshScreen() {
    if (s.GameRunning != 1) return;
    rasterCopy(pictureBuffer, 0, 0, 800, 600, roomPicture, RasterOp::Copy);
    drawHero();
    // Twice on purpose, not a slip: once so the hero stands behind what lies on the floor,
    // and again so the figures drawn next never cover it.
    DrawFloorObjects();
    drawSprites();
    DrawFloorObjects();
    drawPanelAndOverlays();
}

void Game::ComposeAnimationFrame() {
    rasterCopy(pictureBuffer, 0, 0, 800, 600, roomPicture, RasterOp::Copy);
    drawSprites();
    DrawFloorObjects();
    drawHero();
    drawPanelAndOverlays();
}

}  // namespace kol
