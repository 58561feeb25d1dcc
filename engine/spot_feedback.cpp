#include "engine/spot_feedback.h"

#include <algorithm>

#include "engine/game.h"
#include "engine/items.h"
#include "engine/verb_label.h"
#include "engine/world.h"
#include "platform/input_router.h"

namespace kol {

namespace {

// Room for the pointer's arrow below the point it shows.
constexpr int kGapAbove = 6, kArrowHeight = 22, kEdge = 2;

int area(const Rect& r) { return (r.right - r.left) * (r.bottom - r.top); }

}  // namespace

std::string pointerNameText(const PlacedSpot& spot, std::string_view verbCaption) {
    const std::string name = spot.name.text ? spot.name.text : "";
    if (spot.exit || verbCaption.empty() || name.empty()) return name;
    return std::string(verbCaption) + " " + name;
}

LinePlace pointerNamePlace(int pointerX, int pointerY, int lineWidth, int lineHeight, int clientWidth,
                           int clientHeight) {
    const int x = std::clamp(pointerX - lineWidth / 2, kEdge, std::max(kEdge, clientWidth - lineWidth - kEdge));
    const int above = pointerY - kGapAbove - lineHeight;
    const int below = std::min(pointerY + kArrowHeight, clientHeight - lineHeight);
    return {x, above >= kEdge ? above : below};
}

std::vector<FormMark> spotMarks(const std::vector<PlacedSpot>& spots) {
    std::vector<FormMark> marks;
    for (const PlacedSpot& spot : spots) {
        const std::string name = spot.name.text ? spot.name.text : "";
        const bool largestOfItsName = std::none_of(spots.begin(), spots.end(), [&](const PlacedSpot& other) {
            return &other != &spot && other.name.text && name == other.name.text &&
                   (area(other.area) > area(spot.area) || (area(other.area) == area(spot.area) && &other < &spot));
        });
        const Rect& r = spot.area;
        marks.push_back({r.left, r.top, r.right - r.left, r.bottom - r.top, largestOfItsName ? name : "",
                         spot.exit ? MarkStyle::Exit : MarkStyle::Spot});
    }
    return marks;
}

// ---- the game window's side ----

// Nothing is named over a control (the bar, a menu line, "SELVÄ"), under a dialogue menu or
// while the panel is open.
const PlacedSpot* Game::SpotUnderPointer() const {
    const int x = form.pointerX(), y = form.pointerY();
    const InputRouter::Hit hit = InputRouter::hitTest(form, x, y);
    if (hit.label || hit.box || s.InventoryOpen == 1 || TalkMenuShown()) return nullptr;
    return spots.at(s, x, y);
}

// The open panel names only the owned things in it, as a click would pick them.
const ItemRow* Game::ItemUnderPointer() const {
    const int x = form.pointerX(), y = form.pointerY();
    if (s.InventoryOpen != 1 || InputRouter::hitTest(form, x, y).label) return nullptr;
    return itemAt(s, world_.items, x, y);
}

// While every spot is shown with its name, the line would only say one of them again.
std::string Game::NameUnderPointer() const {
    if (everySpotShown_) return "";
    if (const ItemRow* item = ItemUnderPointer()) return std::string(item->name);
    const PlacedSpot* spot = SpotUnderPointer();
    const Label* verb = verbLabel(*this, s.Verb);
    return spot ? pointerNameText(*spot, verb ? verb->caption() : "") : "";
}

void Game::NameSpotUnderPointer() {
    const std::string text = NameUnderPointer();
    if (text.empty()) return pointerName.setVisible(false);
    pointerName.setCaption(text);
    const LinePlace at = pointerNamePlace(form.pointerX(), form.pointerY(), pointerName.width(),
                                          pointerName.height(), form.clientWidth(), form.clientHeight());
    pointerName.moveTo(at.x, at.y);
    pointerName.setVisible(true);
}

// The question or the help covers the picture: the line would name what lies beneath it.
void Game::WithNameLineHidden(const std::function<void()>& modal) {
    pointerName.setVisible(false);
    modal();
    NameSpotUnderPointer();
}

void Game::ShowEverySpot(bool shown) {
    everySpotShown_ = shown;
    form.setMarks(shown ? spotMarks(spots.shown(s)) : std::vector<FormMark>{});
    NameSpotUnderPointer();
}

void Game::SpotsTested() { ShowEverySpot(everySpotShown_); }

}  // namespace kol
