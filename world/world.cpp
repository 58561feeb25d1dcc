/*
 * Assembles the single World the game window runs: room table, first room, items, refusals, story
 * defaults and save order, the hero's name and colour, and the speakers of each room, all built
 * once on the first call.
 */
#include "world/world.h"

#include "world/items.h"
#include "world/layout/bs_entertance.h"
#include "world/layout/hammas_lekuri.h"
#include "world/layout/odotus_sali.h"
#include "world/layout/papan_talo.h"
#include "world/layout/portaat.h"
#include "world/rooms.h"
#include "world/story.h"

namespace kol {

namespace {

// The rooms where someone besides the hero speaks.
std::array<std::span<const Speaker>, kRoomCount> speakersByRoom() {
    // Value-initialised, so rooms not set below, such as Kartta and Piha, keep empty spans and
    // have no speakers.
    std::array<std::span<const Speaker>, kRoomCount> rooms{};
    rooms[kRoomPapanTalo] = layout::papan_talo::kSpeakers;
    rooms[kRoomHammasLekuri] = layout::hammas_lekuri::kSpeakers;
    rooms[kRoomBSEntertance] = layout::bs_entertance::kSpeakers;
    rooms[kRoomPortaat] = layout::portaat::kSpeakers;
    rooms[kRoomOdotusSali] = layout::odotus_sali::kSpeakers;
    return rooms;
}

}  // namespace

const World& gameWorld() {
    // This static is initialised before world, so it is already filled when world's initialiser
    // reads it.
    static const std::array<std::span<const Speaker>, kRoomCount> speakers = speakersByRoom();
    static const World world{
        .rooms = worldRooms(),
        .firstRoom = kRoomPapanTalo,
        .roomWithoutBar = kRoomKartta,
        .items = kItems,
        .pairs = kItemPairs,
        .refusals = kRefusals,
        .newGameStory = kNewGameStory,
        .savedStory = kSavedStory,
        .heroName = "Sinä",
        .heroColor = {255, 255, 255},
        .speakers = speakers,
    };
    return world;
}

}  // namespace kol
