// The item table: key, the name under the pointer and the KATSO line in the panel, ownership
// flag, icon and its mask, where the icon is drawn on the panel, the cell a click picks it in,
// and its prompts.
#include "world/items.h"

#include "world/story.h"

namespace kol {

namespace {

// The item's ownership flag as the engine reads it.
template <int Story::*Flag>
int& owned(GameState& s) {
    return storyOf(s).*Flag;
}

}  // namespace

constexpr std::array<ItemRow, std::size(kItemKeys)> kItems = {{
    {"vempu", "Vempu", "Siinä mä oon. Aika komee kaveri.", nullptr,
     media::kVempuIcon.picture, media::kVempuIcon.mask, 250, 150, {250, 150, 307, 241}, "Käytä itseäsi..."},
    {"kolikko", "kolikko", "Viiden markan kolikko. Kiiltää ku uus.", owned<&Story::HasKolikko>,
     media::kKolikkoIcon.picture, media::kKolikkoIcon.mask, 350, 150, {350, 150, 457, 221}, "Käytä kolikkoa..."},
    {"purkka", "purkka", "Mansikan makuista purkkaa. Vielä paketissa.", owned<&Story::HasPurkka>,
     media::kPurkkaIcon.picture, media::kPurkkaIcon.mask, 410, 150, {410, 150, 435, 175}, "Käytä purkkaa..."},
    {"muotti", "muotti", "Pureskeltu purkka. Siinä näkyy mun hampaiden jäljet.", owned<&Story::HasMuotti>,
     media::kMuottiIcon.picture, media::kMuottiIcon.mask, 410, 150, {410, 150, 435, 175}, "Käytä muottia..."},
    {"hampaat", "hampaat", "Uudet tekohampaat. Ne irvistää mulle.", owned<&Story::HasHampaat>,
     media::kHampaatIcon.picture, media::kHampaatIcon.mask, 250, 250, {250, 250, 300, 300}, "Käytä hampaita..."},
    {"vääräpassi", "passi", "Jonkun toisen backstagepassi. Kuvassa on joku aurinkolasipää.",
     owned<&Story::HasVaaraPassi>,
     media::kVaaraPassiIcon.picture, media::kVaaraPassiIcon.mask, 300, 250, {300, 250, 350, 300}, "Käytä passia..."},
    // Picked first to combine, the pass with the photo reads differently.
    {"oikeapassi", "passi", "Backstagepassi ja siinä mun oma naama. Näyttää ihan aidolta!",
     owned<&Story::HasOikeaPassi>,
     media::kOikeaPassiIcon.picture, media::kOikeaPassiIcon.mask, 300, 250, {300, 250, 350, 300},
     "Käytä passia jossa on sinun kuva...", "Käytä passia jossa on itsesi kuva..."},
    {"valokuva", "valokuva", "Kuva-automaatin kuvia musta. Hyvin mä poseeraan.", owned<&Story::HasValokuva>,
     media::kValokuvaIcon.picture, media::kValokuvaIcon.mask, 350, 250, {350, 250, 400, 350}, "Käytä valokuvaa..."},
    {"cd", "cd-levy", "KÅRNin cd. Tää on kova levy!", owned<&Story::HasCd>,
     media::kCdIcon.picture, media::kCdIcon.mask, 400, 250, {400, 250, 450, 300}, "Käytä cd levyä..."},
    {"kivi", "kivi", "Ihan tavallinen harmaa kivi.", owned<&Story::HasKivi>,
     media::kKiviIcon.picture, media::kKiviIcon.mask, 450, 250, {450, 250, 480, 280}, "Käytä kiveä..."},
    {"kahvi", "kahvikuppi", "Mummon keittämää kahvia. Vielä lämmintä.", owned<&Story::HasKahvi>,
     media::kKahviIcon.picture, media::kKahviIcon.mask, 250, 320, {250, 320, 270, 342}, "Käytä kahvia..."},
}};

namespace {

constexpr bool rowsFollowTheKeys() {
    for (std::size_t i = 0; i < kItems.size(); ++i) {
        if (kItems[i].key.text() != kItemKeys[i]) return false;
    }
    return true;
}
static_assert(rowsFollowTheKeys(), "one item row for each key of kItemKeys, in its order");

}  // namespace

}  // namespace kol
