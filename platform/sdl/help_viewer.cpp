#include "platform/sdl/help_viewer.h"

#include <algorithm>

#include "platform/sdl/form_painter.h"
#include "platform/sdl/window_view.h"

namespace kol {
namespace {

constexpr int kColumns = 72;
constexpr int kRows = 28;
constexpr int kMargin = 12;
constexpr int kScrollBarWidth = 6;
constexpr int kWheelLines = 3;
constexpr Color kPaper{255, 255, 240};
constexpr Color kInk{0, 0, 0};
constexpr Color kHeadingInk{128, 0, 0};
constexpr Color kTrack{220, 220, 210};
constexpr Color kThumb{128, 128, 128};

int clampTop(int top, int lineCount, int linesPerPage) {
    return std::clamp(top, 0, std::max(lineCount - linesPerPage, 0));
}

struct Layout {
    int lineHeight;
    int width;
    int height;
    int linesPerPage() const { return (height - 2 * kMargin) / lineHeight; }
};

void drawScrollBar(Surface& page, const Layout& layout, int top, int lineCount) {
    const int trackHeight = layout.height - 2 * kMargin;
    const int x = layout.width - kMargin / 2 - kScrollBarWidth;
    fillRect(page, x, kMargin, kScrollBarWidth, trackHeight, kTrack);
    if (lineCount <= layout.linesPerPage()) return;
    const int thumbHeight = std::max(trackHeight * layout.linesPerPage() / lineCount, 8);
    const int travel = trackHeight - thumbHeight;
    const int maxTop = lineCount - layout.linesPerPage();
    fillRect(page, x, kMargin + travel * top / maxTop, kScrollBarWidth, thumbHeight, kThumb);
}

void drawPage(Surface& page, Fonts& fonts, const Layout& layout, const std::vector<HelpLine>& lines, int top) {
    page.reset(layout.width, layout.height, rgb(kPaper.r, kPaper.g, kPaper.b));
    const int last = std::min(top + layout.linesPerPage(), int(lines.size()));
    for (int i = top; i < last; ++i) {
        const HelpLine& line = lines[std::size_t(i)];
        const int y = kMargin + (i - top) * layout.lineHeight;
        fonts.drawCaption(page, kMargin, y, FontSize::Pt12, line.text, line.isHeading ? kHeadingInk : kInk);
        if (line.isHeading)
            fillRect(page, kMargin, y + layout.lineHeight - 2, fonts.width(FontSize::Pt12, line.text), 1, kHeadingInk);
    }
    drawScrollBar(page, layout, top, int(lines.size()));
}

}  // namespace

int scrolledTop(SDL_Keycode key, int top, int lineCount, int linesPerPage) {
    switch (key) {
        case SDLK_UP: top -= 1; break;
        case SDLK_DOWN: top += 1; break;
        case SDLK_PAGEUP: top -= linesPerPage; break;
        case SDLK_PAGEDOWN: top += linesPerPage; break;
        case SDLK_HOME: top = 0; break;
        case SDLK_END: top = lineCount; break;
        default: break;
    }
    return clampTop(top, lineCount, linesPerPage);
}

int wheeledTop(int steps, int top, int lineCount, int linesPerPage) {
    return clampTop(top - steps * kWheelLines, lineCount, linesPerPage);
}

HelpViewer::HelpViewer(Fonts& fonts, std::function<void(const SDL_Event&)> laterEvents,
                       std::function<void(Uint32 windowId)> repaintOthers)
    : fonts_(fonts), laterEvents_(std::move(laterEvents)), repaintOthers_(std::move(repaintOthers)) {}

void HelpViewer::run(const std::vector<HelpLine>& lines) {
    const int lineHeight = std::max(fonts_.height(FontSize::Pt12), 1);
    const int columnWidth = std::max(fonts_.width(FontSize::Pt12, std::string(kColumns, 'M')), kColumns);
    const Layout layout{lineHeight, columnWidth + 3 * kMargin + kScrollBarWidth, kRows * lineHeight + 2 * kMargin};
    const int count = int(lines.size());

    WindowView view("Kolmurska - Apua", layout.width, layout.height, false);
    Surface page;
    int top = 0;
    drawPage(page, fonts_, layout, lines, top);
    view.present(page);
    view.show();

    SDL_Event event;
    while (SDL_WaitEvent(&event)) {
        int newTop = top;
        switch (event.type) {
            case SDL_QUIT:
                laterEvents_(event);
                return;
            case SDL_WINDOWEVENT: {
                const bool ours = event.window.windowID == view.id();
                if (ours && event.window.event == SDL_WINDOWEVENT_CLOSE) return;
                if (event.window.event != SDL_WINDOWEVENT_EXPOSED) break;
                if (ours) view.repaint();
                else repaintOthers_(event.window.windowID);
                break;
            }
            case SDL_KEYDOWN:
                if (event.key.keysym.sym == SDLK_ESCAPE) return;
                newTop = scrolledTop(event.key.keysym.sym, top, count, layout.linesPerPage());
                break;
            case SDL_MOUSEWHEEL: {
                const int steps = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
                newTop = wheeledTop(steps, top, count, layout.linesPerPage());
                break;
            }
            case SDL_MOUSEBUTTONUP:
                // The press that opened the help belongs to the game; so does its release.
                if (event.button.windowID != view.id()) laterEvents_(event);
                break;
            default:
                if (event.type >= SDL_USEREVENT) laterEvents_(event);
                break;
        }
        if (newTop != top) {
            top = newTop;
            drawPage(page, fonts_, layout, lines, top);
            view.present(page);
        }
    }
}

}  // namespace kol
