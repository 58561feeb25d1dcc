#pragma once
// The SDL user event by which sound callbacks (audio thread, timer thread) reach the game's
// thread: they only push it; the window backend's event yield hands it to dispatchAvEvent.
#include <cstdint>

union SDL_Event;

namespace kol {

// The registered event type (registered on first use).
std::uint32_t avEventType();

// Posts an event carrying `code`; callable from any thread.
void pushAvEvent(std::int32_t code);

// Runs what the event stands for (a music track's done report) when it is ours and returns
// true; returns false for every other event. Call on the game's thread only.
bool dispatchAvEvent(const SDL_Event& event);

}  // namespace kol
