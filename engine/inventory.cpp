// The inventory panel: choosing an item for the Käytä verb, its icons, "SELVÄ", and the
// pick-up gesture.
#include "engine/game.h"
#include "engine/items.h"
#include "engine/world.h"

namespace kol {

void Game::TakeItemUnderClick() {
    SetStatus("Valitse tavara hiiren vasemmalla napilla", LineKind::Prompt);
    const ItemRow* row = itemUnderClick(s, world_.items);
    if (row == nullptr) return;
    s.InventoryOpen = 0;
    s.SelectedItem = row->key;
    HideSelva();
    s.ItemChosen = 1;
    SetStatus(std::string(row->prompt), LineKind::Prompt);
}

void Game::WaitForItemChoice() {
    ClearClick();
    s.ItemChosen = 0;
    s.PanelDismissed = 0;
    // Open at once: our yield waits for the next event, and the panel and "SELVÄ" must not
    // wait for it to be asked for.
    s.InventoryOpen = 1;
    NameSpotUnderPointer();
    do {
        DoEvents();
        s.InventoryOpen = 1;
        TakeItemUnderClick();
    } while (s.PanelDismissed != 1 && s.ItemChosen != 1);
    ClearClick();
    s.ItemChosen = 0;
    s.InventoryOpen = 0;
    HideSelva();
    NameSpotUnderPointer();
}

void Game::DrawPanelIcons() {
    // Every frame with the panel open draws every icon, each a panel-sized block around a small
    // picture: the pictures are used where they are kept, and only their inked part is drawn.
    static const Surface kNothing;
    panelIcons.resize(world_.items.size());
    for (std::size_t i = 0; i < world_.items.size(); ++i) {
        const ItemRow& row = world_.items[i];
        if (!ownsItem(s, row)) continue;
        auto picture = platform.picture(std::string(row.icon));
        auto mask = platform.picture(std::string(row.mask));
        const Surface& p = picture ? *picture : kNothing;
        const Surface& m = mask ? *mask : kNothing;
        PanelIcon& icon = panelIcons[i];
        if (picture != icon.picture || mask != icon.mask) {
            icon = {std::move(picture), std::move(mask), findSpriteInk(m, p, 400, 350)};
        }
        drawSpritePart(pictureBuffer, row.iconX, row.iconY, icon.ink, m, p);
    }
}

void Game::PickUpObject() {
    // A walk that ends while the gesture runs must not start a second one inside it: the
    // inner one would take the only tick and stop the timer, and the outer wait never ends.
    if (gestureRunning_) return;
    struct GestureMark {
        bool& running;
        explicit GestureMark(bool& r) : running(r) { running = true; }
        ~GestureMark() { running = false; }  // also when a load unwinds the gesture
    } mark(gestureRunning_);
    s.PickUpTick = 0;
    gestureTimer.setEnabled(true);
    bool low = s.ObjectTargetY > s.HeroY + 148;
    bool left = s.HeroFacing == 1;
    loadHeroFrame(media::facing(low ? media::kHeroStoop : media::kHeroReach, left));
    RefreshScreen();
    do {
        DoEvents();
    } while (s.PickUpTick != 1);
    s.PickUpTick = 0;
    gestureTimer.setEnabled(false);
    loadStandingFrame();
    RefreshScreen();
    s.Walking = 0;
}

void Game::HideSelva() {
    selvaButton.setVisible(false);
    selvaShadow.setVisible(false);
    form.invalidate();
}

void Game::SelvaPressed() {
    s.PanelDismissed = 1;
    s.InventoryOpen = 0;
    s.FirstPickDone = 1;
    s.SecondPickDone = 1;
    HideSelva();
}

void Game::ShowSelva() {
    if (s.InventoryOpen != 1) return;
    selvaButton.setVisible(true);
    selvaShadow.setVisible(true);
    form.invalidate();
}

void Game::TavaratPressed() {
    exitWalk.forget();
    s.InventoryOpen = 1;
    NameSpotUnderPointer();
    CombineItems();
    NameSpotUnderPointer();
}

}  // namespace kol
