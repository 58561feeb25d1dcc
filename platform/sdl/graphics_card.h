#pragma once
// Whether the machine has a graphics card to draw with. Mesa's software rasterisers answer
// OpenGL on machines without one (virtual machines, remote desktops, old laptops) and call
// themselves accelerated; frames sent through them cost more processor time and memory than
// our own drawing into the window's pixels.
#include <SDL2/SDL_render.h>

#include <string_view>

namespace kol {

// Whether an OpenGL renderer string (glGetString(GL_RENDERER)) names a software rasteriser.
bool isSoftwareRasteriser(std::string_view glRenderer);

// On X11, asked once in a child process of its own, so that the OpenGL driver (Mesa's with
// its LLVM: tens of megabytes) never loads into the game when the answer is no: true when an
// OpenGL context can be made on the display and its renderer is no software rasteriser.
// Elsewhere true: there the renderer itself is asked (below). Needs SDL's video.
bool graphicsCardPresent();
// Starts asking early, so that the answer is ready when the first window is made.
void startGraphicsCardProbe();

// Whether an OpenGL renderer's OpenGL runs in software (its context is current while it draws).
bool runsInSoftware(SDL_Renderer* renderer);

}  // namespace kol
