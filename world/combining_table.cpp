// What two carried things say together when combined from the panel, and the few pairs that
// change something.
#include "world/items.h"
#include "world/story.h"

namespace kol {

namespace {

// The gum chewed becomes the mould.
void chewGum(GameState& s) {
    // The mould replaces the gum, so after chewing only the mould can reach Sandra's reception.
    Story& story = storyOf(s);
    story.HasMuotti = 1;
    story.HasPurkka = 0;
}

// The photo goes into the pass: the wrong pass becomes the right one.
void putPhotoInPass(GameState& s) {
    // Clearing HasVaaraPassi together with setting HasOikeaPassi keeps the wrong-pass refusal in
    // ShowPass from firing once the photo is in. The photo is consumed as well.
    Story& story = storyOf(s);
    story.HasOikeaPassi = 1;
    story.HasVaaraPassi = 0;
    story.HasValokuva = 0;
}

// This flag is what TakeCup in the archive checks before it allows the swap. Nothing here clears
// it again.
void tasteDecaf(GameState& s) { storyOf(s).TastedDecaf = 1; }

// These are exported below as kRefusals, with no item or pair attached to them.
constexpr std::string_view kRefusalLines[] = {"Ei tartte.", "Joo ja mä oon englannin kuningatar!",
                                              "Onks järkee vai ei?", "Enpä käytä."};

// Lists both pass names on one side of a pair. It is used wherever the two passes answer alike,
// while the photo rows, which differ between the passes, name each pass on its own.
constexpr PairSide kEitherPass{"vääräpassi", "oikeapassi"};

// These lines are shared because the same pair is listed in both orders, and each order must give
// the same line and the same effect.
constexpr std::string_view kChew = "Nami nami ompas hyvää purkkaa! Hei siihen jäi mun hampaan jäljet!";
constexpr std::string_view kTaste = "Maistetaanpas tätä kahvia... Phyi helkutti! Tä on taas tätä kofeiinitonta!";
constexpr std::string_view kMorePhotos = "Nyt siinä on lisää mun valokuvia";
constexpr std::string_view kWhy = "Tä? Mitäs V***n järkeä tossa nyt on?";

// The table holds one row per ordered pair, so swapping the two items needs a row of its own. Only
// the rows that carry a function (chewGum, putPhotoInPass, tasteDecaf) change the story. All the
// others only give a line.
constexpr ItemPair kPairs[] = {
    {"vempu", "kolikko", "Emmä mitään kolikoita rupea syömään!"},
    {"vempu", "purkka", kChew, chewGum},
    {"vempu", "muotti", "Parempi etten pilaa sitä hyvää muottia."},
    {"vempu", "hampaat", "Ei ole tarvis, sitäpaitsi mun omat hampaat on edes."},
    {"vempu", kEitherPass, "Nyt se mun paidan rinnassa kiinni."},
    {"vempu", "valokuva", "Enpä käytä."},
    {"vempu", "cd", "Tämän pelin tekijät eivät keksineet tähän kohtaan mitään järkevää!"},
    {"vempu", "kivi", "En mä rupee kiviä syömään"},
    {"vempu", "kahvi", kTaste, tasteDecaf},
    {"kolikko", "vempu", "Emmä mitään kolikoita rupea syömään!"},
    {"kolikko", "purkka", "Jos mä sen teen niin kolikko menee ihan klähmäseks"},
    {"kolikko", "muotti", "Parempi etten pilaa sitä hyvää muottia."},
    {"kolikko", "hampaat", "Hei! Siihen kolikkoon tulee lommoja!"},
    {"kolikko", kEitherPass, "Ei se mikään ässä arpa oo."},
    {"kolikko", "valokuva", "Enpä käytä."},
    {"kolikko", "cd", "Se levy on maksanut 120MK."},
    {"kolikko", "kivi", "Ei mitään järkee taaskaan."},
    {"kolikko", "kahvi", "Taidan jättää väliin."},
    {"purkka", "vempu", kChew, chewGum},
    {"purkka", "kolikko", "Jos mä sen teen niin kolikko menee ihan klähmäseks"},
    {"purkka", "hampaat", "Ei."},
    {"purkka", kEitherPass, "Hei se menee ihan klähmäseks."},
    {"purkka", "valokuva", "Enpä käytä."},
    {"purkka", "cd", "Noniin! Nyt se levy on ihan purukumissa!"},
    {"purkka", "kivi", "Ei."},
    {"purkka", "kahvi", "Se voisi olla aika mielen kiintoista, mutta ei!"},
    {"muotti", "vempu", "Parempi etten pilaa sitä hyvää muottia."},
    {"muotti", "kolikko", "Hei! Se kolikko menee ihan klähmäseks!"},
    {"muotti", "hampaat", "Ei."},
    {"muotti", kEitherPass, "No en varmasti."},
    {"muotti", "valokuva", "Enpä käytä."},
    {"muotti", "cd", "Parempi etten pilaa sitä hyvää muottia."},
    {"muotti", "kivi", "Ei"},
    {"muotti", "kahvi", "Se muotti menisi pilalle."},
    {"hampaat", "vempu", "Ei ole tarvis, sitäpaitsi mun omat hampaat on edes."},
    {"hampaat", "kolikko", "Hei! Siihen kolikkoon tulee lommoja!"},
    {"hampaat", "purkka", "Parempi jättää väliin."},
    {"hampaat", "muotti", "Ei."},
    {"hampaat", kEitherPass, "Hei siihen jää hampaanjäljet!"},
    {"hampaat", "valokuva", "Enpä käytä."},
    {"hampaat", "cd", "Hei! Siihen tulee naarmuja!."},
    {"hampaat", "kivi", "Ei."},
    {"hampaat", "kahvi", "Kahvi ei tee hyvää hampaille!"},
    {kEitherPass, "vempu", "Nyt se mun paidan rinnassa kiinni."},
    {kEitherPass, "kolikko", "Ei se mikään ässä arpa oo."},
    {kEitherPass, "purkka", "Se tulee klähmäseks."},
    {kEitherPass, "muotti", "Ei."},
    {kEitherPass, "hampaat", "Siihen jää hampaanjäljet."},
    {"vääräpassi", "valokuva", "Nyt siinä on mun valokuva", putPhotoInPass},
    {"oikeapassi", "valokuva", kMorePhotos, putPhotoInPass},
    {kEitherPass, "cd", "Onks järkee vai ei?"},
    {kEitherPass, "kivi", "Ei."},
    {kEitherPass, "kahvi", "Ei tänään tai koskaan."},
    {"valokuva", "vempu", "Mä olen jo siinä kuvassa."},
    {"valokuva", "kolikko", "Siihen tulee naarmuja."},
    {"valokuva", "purkka", "Se tulee klähmäseks."},
    {"valokuva", "muotti", "Ei. Se tulee klähmäseks."},
    {"valokuva", "hampaat", "Siihen jää hampaanjäljet."},
    {"valokuva", "vääräpassi", "Nyt siinä on  mun valokuva", putPhotoInPass},
    {"valokuva", "oikeapassi", kMorePhotos, putPhotoInPass},
    {"valokuva", "cd", "No en varppina käytä!"},
    {"valokuva", "kivi", "Ei."},
    {"valokuva", "kahvi", "Ehkä vähän myöhemmin...."},
    {"cd", "vempu", "Tämän pelin tekijät eivät keksineet tähän kohtaan mitään järkevää!"},
    {"cd", "kolikko", "Tämä levy on maksanut 120MK."},
    {"cd", "purkka", "Hitsi nyt siinä on purukumia."},
    {"cd", "muotti", "Parempi etten pilla sitä hyvää muottia."},
    {"cd", "hampaat", "Hei! Siihen levyyn jää jälkiä."},
    {"cd", kEitherPass, kWhy},
    {"cd", "valokuva", "Miksi?"},
    {"cd", "kivi", "Ei."},
    {"cd", "kahvi", "Ei."},
    {"kivi", "vempu", "En mä rupee kiviä syömään."},
    {"kivi", "kolikko", "Ei."},
    {"kivi", "purkka", "Ei."},
    {"kivi", "muotti", "Ei."},
    {"kivi", "hampaat", "Ei."},
    {"kivi", kEitherPass, kWhy},
    {"kivi", "valokuva", "Miksi?"},
    {"kivi", "cd", "Ei."},
    {"kivi", "kahvi", "Ei."},
    {"kahvi", "vempu", kTaste, tasteDecaf},
    {"kahvi", "kolikko", kRefuse},
    {"kahvi", "purkka", kRefuse},
    {"kahvi", "muotti", kRefuse},
    {"kahvi", "hampaat", kRefuse},
    {"kahvi", kEitherPass, kWhy},
    {"kahvi", "valokuva", "Miksi?"},
    {"kahvi", "cd", "Ei."},
    {"kahvi", "kivi", "Ei."},
};

}  // namespace

// The table and the refusal lines are exported as spans, so their lengths are not part of the
// declared types.
constinit const std::span<const ItemPair> kItemPairs = kPairs;
constinit const std::span<const std::string_view> kRefusals = kRefusalLines;

}  // namespace kol
