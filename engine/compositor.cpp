// The play screen: composed off screen in pictureBuffer and copied to the window in one piece.
#include <algorithm>
#include <array>
#include <utility>

#include "engine/game.h"

namespace kol {

namespace {

constexpr int kBlock = 320;

}  // namespace

// The window shows 794 of the picture's 800 columns, and a room may let the hero's figure
// reach past them. Over the last stretch of such a room's walk his drawing moves at half his
// pace, so that at the walking limit (or an entry beyond it) the whole figure is in view and
// he never walks on the spot.
int Game::heroDrawX() const {
    const int last = kClientWidth - kHeroFigureReach;
    const int over = std::max(s.WalkMaxX, s.HeroX) - last;
    const int slowFrom = last - over;
    if (over <= 0 || s.HeroX <= slowFrom) return s.HeroX;
    return std::min(last, slowFrom + (s.HeroX - slowFrom) / 2);
}

void Game::drawHero() {
    if (s.HeroVisible == 1) drawSprite(pictureBuffer, heroDrawX(), s.HeroY, kBlock, kBlock, heroMask, heroPicture);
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

// The sunglasses, the panel with its icons over them, then the balloon over everything.
void Game::drawPanelAndOverlays() {
    if (s.CoolPose == 1 && s.HeroVisible == 1) {
        // The pair for the side the hero's picture shows: a room may show him facing away
        // from HeroFacing.
        bool left = heroPictureFacesLeft();
        const media::Sprite& glasses = media::facing(media::kSunglasses, left);
        LoadPicture(sunglasses, glasses.picture);
        LoadPicture(sunglassesMask, glasses.mask);
        drawSprite(pictureBuffer, heroDrawX(), s.HeroY, kBlock, kBlock, sunglassesMask, sunglasses);
    }
    if (s.InventoryOpen == 1) {
        drawSprite(pictureBuffer, 200, 100, 400, 350, panelMask, panelPicture);
        DrawPanelIcons();
    }
    DrawTalkBalloon();
    placeSpeechBubble();
    rasterCopy(form.image(), 0, 0, 800, 600, pictureBuffer, RasterOp::Copy);
    form.invalidate();
}

void Game::DrawTalkBalloon() {
    if (!menuLine1.visible()) return;
    drawSprite(pictureBuffer, 0, 0, 500, 320, balloonMask, balloon);
    drawSprite(pictureBuffer, 400, 0, 500, 320, balloonMask, balloon);
    drawMenuLineBoxes();
}

// Each shadow label's box starts where its shadow text does, two pixels right of and below
// the white text, so the box alone would leave the text's first letter outside it. Under the
// two labels goes a box of the same colour that holds both with a margin. On a scaled window
// the texts are drawn at a font size rounded to whole pixels, up to a twentieth wider than
// the picture's scale: the box reaches that much further right.
void Game::drawMenuLineBoxes() {
    constexpr int kMargin = 3;
    const std::array<std::pair<const Label*, const Label*>, 4> lines = {{{&menuLine1, &menuShadow1},
                                                                         {&menuLine2, &menuShadow2},
                                                                         {&menuLine3, &menuShadow3},
                                                                         {&menuLine4, &menuShadow4}}};
    for (const auto& [text, shadow] : lines) {
        if (!text->visible() || text->caption().empty()) continue;
        const Color c = shadow->backColor();
        const int left = std::min(text->formX(), shadow->formX()) - kMargin;
        const int top = std::min(text->formY(), shadow->formY()) - kMargin;
        const int right =
            std::max(text->formX() + text->width(), shadow->formX() + shadow->width()) + kMargin + text->width() / 20;
        const int bottom = std::max(text->formY() + text->height(), shadow->formY() + shadow->height()) + kMargin;
        fillRect(pictureBuffer, left, top, right - left, bottom - top, rgb(c.r, c.g, c.b));
    }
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
