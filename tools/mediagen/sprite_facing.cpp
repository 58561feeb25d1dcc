/*
 * Renders a caller's drawing into a fresh canvas and writes it as a sprite with its mask; the left
 * facing reruns the same drawing under a mirror transform.
 */
#include "tools/mediagen/sprite_facing.h"

namespace mediagen {

void writeDrawnSprite(const Out& out, const kol::media::Sprite& sprite, int width, int height, const Drawing& draw) {
    Canvas canvas(width, height);
    draw(canvas.cr());
    writeSprite(out, sprite, canvas.surface());
}

void writeBothFacings(const Out& out, const kol::media::Facings& sprite, int width, int height, double axisX,
                      const Drawing& draw) {
    writeDrawnSprite(out, sprite.right, width, height, draw);
    writeDrawnSprite(out, sprite.left, width, height, [&](cairo_t* cr) {
        // Translate then scale maps x to 2·axisX − x; with axisX 40, x 10 lands on 70.
        cairo_translate(cr, 2 * axisX, 0);
        cairo_scale(cr, -1, 1);
        draw(cr);
    });
}

}  // namespace mediagen
