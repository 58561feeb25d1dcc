#include "platform/sdl/message_box.h"

#include <SDL2/SDL_messagebox.h>

#include <array>
#include <cstdio>

#include "platform/sdl/termination.h"

namespace kol {
namespace {

constexpr int kOkId = 0;
constexpr int kYesId = 1;
constexpr int kNoId = 2;

constexpr Uint32 kFirstButton = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
constexpr Uint32 kLastButton = SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;

constexpr std::array<SDL_MessageBoxButtonData, 1> kOkButtons{{{kFirstButton | kLastButton, kOkId, "OK"}}};
constexpr std::array<SDL_MessageBoxButtonData, 2> kYesNoButtons{{
    {kFirstButton, kYesId, "Kyllä"},
    {kLastButton, kNoId, "Ei"},
}};

// SDL's boxes break lines at '\n' alone and draw a '\r' as a glyph: every line break the
// game writes (CR LF, LF CR or a lone CR or LF) becomes one '\n'.
std::string withPlainLineBreaks(const std::string& text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            plain += c;
            continue;
        }
        plain += '\n';
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if ((next == '\r' || next == '\n') && next != c) ++i;
    }
    return plain;
}

MsgAnswer answerFor(int buttonId) {
    switch (buttonId) {
        case kYesId: return MsgAnswer::Yes;
        case kNoId: return MsgAnswer::No;
        default: return MsgAnswer::Ok;
    }
}

}  // namespace

MsgAnswer showMessageBox(SDL_Window* parent, const std::string& title, const std::string& text,
                         MsgButtons buttons, bool informationIcon) {
    const bool yesNo = buttons == MsgButtons::YesNo;
    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT | (informationIcon ? Uint32(SDL_MESSAGEBOX_INFORMATION) : 0u);
    box.window = parent;
    const std::string message = withPlainLineBreaks(text);
    box.title = title.c_str();
    box.message = message.c_str();
    box.numbuttons = yesNo ? int(kYesNoButtons.size()) : int(kOkButtons.size());
    box.buttons = yesNo ? kYesNoButtons.data() : kOkButtons.data();

    int pressed = -1;
    int shown = 0;
    {
        ForeignModalScope modal;
        shown = SDL_ShowMessageBox(&box, &pressed);
    }
    if (shown != 0)
        std::fprintf(stderr, "Viestiruutua ei voitu näyttää (%s): %s\n", SDL_GetError(), text.c_str());
    // Closing the box with the window system's close button answers like Esc.
    if (shown != 0 || pressed < 0) return yesNo ? MsgAnswer::No : MsgAnswer::Ok;
    return answerFor(pressed);
}

}  // namespace kol
