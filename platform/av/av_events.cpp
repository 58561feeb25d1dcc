/*
 * Registers one SDL user event type the first time it is needed and posts events of that type
 * carrying a code.
 */
#include "platform/av/av_events.h"

#include <SDL.h>

namespace kol {

std::uint32_t avEventType() {
    static const std::uint32_t type = SDL_RegisterEvents(1);
    return type;
}

void pushAvEvent(std::int32_t code) {
    SDL_Event event{};
    event.type = avEventType();
    event.user.type = event.type;
    event.user.code = code;
    SDL_PushEvent(&event);
}

}  // namespace kol
