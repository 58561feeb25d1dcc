// Combining two carried things from the panel, and the random refusal.
#include <string_view>

#include "engine/game.h"
#include "engine/items.h"

namespace kol {

namespace {

enum class Effect { None, Chew, Photo, Taste, Refuse };

// "passi" stands for either pass.
struct Pair {
    std::string_view first;
    std::string_view second;
    std::string_view line;
    Effect effect = Effect::None;
};

constexpr std::string_view kEitherPass = "passi";
constexpr std::string_view kChew = "Nami nami ompas hyvää purkkaa! Hei siihen jäi mun hampaan jäljet!";
constexpr std::string_view kTaste = "Maistetaanpas tätä kahvia... Phyi helkutti! Tä on taas tätä kofeiinitonta!";
constexpr std::string_view kMorePhotos = "Nyt siinä on lisää mun valokuvia";
constexpr std::string_view kWhy = "Tä? Mitäs V***n järkeä tossa nyt on?";

const Pair kPairs[] = {
    {"vempu", "kolikko", "Emmä mitään kolikoita rupea syömään!"},
    {"vempu", "purkka", kChew, Effect::Chew},
    {"vempu", "muotti", "Parempi etten pilaa sitä hyvää muottia."},
    {"vempu", "hampaat", "Ei ole tarvis, sitäpaitsi mun omat hampaat on edes."},
    {"vempu", kEitherPass, "Nyt se mun paidan rinnassa kiinni."},
    {"vempu", "valokuva", "Enpä käytä."},
    {"vempu", "cd", "Tämän pelin tekijät eivät keksineet tähän kohtaan mitään järkevää!"},
    {"vempu", "kivi", "En mä rupee kiviä syömään"},
    {"vempu", "kahvi", kTaste, Effect::Taste},
    {"kolikko", "vempu", "Emmä mitään kolikoita rupea syömään!"},
    {"kolikko", "purkka", "Jos mä sen teen niin kolikko menee ihan klähmäseks"},
    {"kolikko", "muotti", "Parempi etten pilaa sitä hyvää muottia."},
    {"kolikko", "hampaat", "Hei! Siihen kolikkoon tulee lommoja!"},
    {"kolikko", kEitherPass, "Ei se mikään ässä arpa oo."},
    {"kolikko", "valokuva", "Enpä käytä."},
    {"kolikko", "cd", "Se levy on maksanut 120MK."},
    {"kolikko", "kivi", "Ei mitään järkee taaskaan."},
    {"kolikko", "kahvi", "Taidan jättää väliin."},
    {"purkka", "vempu", kChew, Effect::Chew},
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
    {"vääräpassi", "valokuva", "Nyt siinä on mun valokuva", Effect::Photo},
    {"oikeapassi", "valokuva", kMorePhotos, Effect::Photo},
    {kEitherPass, "cd", "Onks järkee vai ei?"},
    {kEitherPass, "kivi", "Ei."},
    {kEitherPass, "kahvi", "Ei tänään tai koskaan."},
    {"valokuva", "vempu", "Mä olen jo siinä kuvassa."},
    {"valokuva", "kolikko", "Siihen tulee naarmuja."},
    {"valokuva", "purkka", "Se tulee klähmäseks."},
    {"valokuva", "muotti", "Ei. Se tulee klähmäseks."},
    {"valokuva", "hampaat", "Siihen jää hampaanjäljet."},
    {"valokuva", "vääräpassi", "Nyt siinä on  mun valokuva", Effect::Photo},
    {"valokuva", "oikeapassi", kMorePhotos, Effect::Photo},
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
    {"kahvi", "vempu", kTaste, Effect::Taste},
    {"kahvi", "kolikko", "", Effect::Refuse},
    {"kahvi", "purkka", "", Effect::Refuse},
    {"kahvi", "muotti", "", Effect::Refuse},
    {"kahvi", "hampaat", "", Effect::Refuse},
    {"kahvi", kEitherPass, kWhy},
    {"kahvi", "valokuva", "Miksi?"},
    {"kahvi", "cd", "Ei."},
    {"kahvi", "kivi", "Ei."},
};

bool keyMatches(std::string_view pattern, std::string_view key) {
    if (pattern == kEitherPass) return key == "vääräpassi" || key == "oikeapassi";
    return pattern == key;
}

const Pair* findPair(std::string_view first, std::string_view second) {
    for (const Pair& p : kPairs) {
        if (keyMatches(p.first, first) && keyMatches(p.second, second)) return &p;
    }
    return nullptr;
}

// The first pick's prompt: the pass with the photo reads differently here than in WaitForItemChoice.
std::string pickPrompt(const ItemRow& row) {
    if (row.key == "oikeapassi") return "Käytä passia jossa on itsesi kuva...";
    return std::string(row.prompt);
}

}  // namespace

void Game::CombineItems() {
    s.FirstPickDone = 0;
    s.SecondPickDone = 0;
    std::string first, second;
    ClearClick();
    do {
        DoEvents();
        if (const ItemRow* row = itemUnderClick(s)) {
            first = std::string(row->key);
            s.FirstPickDone = 1;
            SetStatus(pickPrompt(*row));
        }
    } while (s.FirstPickDone != 1);
    ClearClick();
    do {
        DoEvents();
        if (const ItemRow* row = itemUnderClick(s)) {
            s.SecondPickDone = 1;
            second = std::string(row->key);
        }
    } while (s.SecondPickDone != 1);

    if (const Pair* pair = findPair(first, second)) {
        if (pair->effect == Effect::Refuse) {
            RefuseAtRandom();
        } else {
            SetStatus(std::string(pair->line));
        }
        switch (pair->effect) {
            case Effect::Chew:
                s.HasMuotti = 1;
                s.HasPurkka = 0;
                break;
            case Effect::Photo:
                s.HasOikeaPassi = 1;
                s.HasVaaraPassi = 0;
                s.HasValokuva = 0;
                break;
            case Effect::Taste: s.TastedDecaf = 1; break;
            case Effect::None:
            case Effect::Refuse: break;
        }
    }
    ClearClick();
    s.InventoryOpen = 0;
    HideSelva();
}

void Game::RefuseAtRandom() {
    static constexpr std::string_view kLines[] = {"Ei tartte.", "Joo ja mä oon englannin kuningatar!",
                                                  "Onks järkee vai ei?", "Enpä käytä."};
    SetStatus(std::string(kLines[random.pick(4) - 1]));
}

}  // namespace kol
