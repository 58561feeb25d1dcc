#pragma once
// The story's cut scenes: the rooms ask for them by name, the cut-scene player (startup/)
// knows what each one shows and where the game goes on afterwards.
#include <array>
#include <cstddef>

#include "engine/game.h"

namespace kol {

enum class CutScene {
    Kirjasto,   // the library: grandpa sends the hero there
    PhotoDemo,  // the photo booth on the stairs
    Airport,    // through the gate to the plane
    LoppuDemo,  // the ending; leads to the credits and the program's end
    HaeCd,      // the nerd fetches the cd: no clip of its own
};

inline constexpr std::array kCutSceneNames{"Kirjasto", "PhotoDemo", "Airport", "LoppuDemo", "HaeCd"};
inline constexpr std::size_t kCutSceneCount = kCutSceneNames.size();
static_assert(std::size_t(CutScene::HaeCd) + 1 == kCutSceneCount, "a name for every cut scene");

inline void PlayCutScene(Game& g, CutScene scene) { g.cutScenes.Play(int(scene)); }

}  // namespace kol
