/*
 * Stores the whole in-game help text as one compile-time constant, which generateHelp in help.cpp
 * writes out unchanged to the help file through writeText. Nothing here parses or checks the text;
 * the heading and paragraph layout is only a convention that the viewer reads.
 */
#pragma once
// The text of the help file vempu.HLP: how to play, in Finnish. Lines starting with "# " are
// headings; every other line is one paragraph that the help viewer wraps.

namespace mediagen {

// The raw string keeps quotes, dashes and line breaks exactly as typed. The text opens directly
// with a heading and ends with a newline before the closing delimiter. Empty lines separate the
// sections: mouse, actions, items and combining, keys, other keys, help and tips. The text
// contains non-ASCII letters and dashes, so its bytes follow the compiler's execution character
// set. Declaring it inline constexpr gives every file that includes this header the same single
// definition. The key names and buttons described here must stay in step with the game's real
// controls.
inline constexpr const char* kHelpText = R"(# Kolmurska – peliohjeet
Tervetuloa Kolmurskaan! Ohjaat Vempua pikkukaupungin kujilla, taloissa ja paikoissa, joihin tavallinen poika ei ihan heti pääse. Peliä pelataan hiirellä; näppäimistöllä tallennetaan, ladataan ja lopetetaan, ja muutama näppäin auttaa pelatessa (katso Muut näppäimet).

# Hiiri
Oikea hiiren nappi kävelyttää Vempua: napsauta oikealla napilla kohtaa, johon haluat hänen kävelevän. Vempu kävelee vain sivusuunnassa, vasemmalle tai oikealle.
Vasen hiiren nappi tekee valitun toiminnon sille, mitä napsautat: esineelle, ihmiselle tai paikalle.
Kun osoitin muuttuu ylöspäin osoittavaksi nuoleksi, sen alla on uloskäynti. Napsauta vasemmalla napilla, niin Vempu kävelee sinne ja jatkaa matkaa. Jos muutat mielesi kesken kävelyn, napsauta muualle.

# Toiminnot
Ruudun alareunan palkissa on neljä toimintoa. Valitse toiminto napsauttamalla sen nimeä; se pysyy valittuna, kunnes valitset toisen.
OTA – Vempu kävelee paikalle ja yrittää ottaa napsautetun asian mukaansa.
KATSO – Vempu kertoo, mitä hän näkee.
KÄYTÄ – Tavaraluettelo aukeaa, ja voit valita, mitä tavaraa Vempu käyttää napsautettuun asiaan. Napsauta tavaraa tai sulje luettelo SELVÄ-napista.
PUHU – Vempu puhuu napsautetulle hahmolle. Keskustelussa saat valita enintään neljästä repliikistä sen, jonka Vempu sanoo.
Puheet näkyvät puhujan pään yläpuolella hänen omalla värillään, ja Vempun selitykset hänen päänsä yläpuolella. Kaikki näkyy myös palkin tekstirivillä. Hiiren napsautus ohittaa puheen, jos olet jo ehtinyt lukea sen.

# Tavarat ja yhdistäminen
TAVARAT-nappi avaa tavaraluettelon, jossa näkyy kaikki, mitä Vempulla on mukanaan. Vempu itse on luettelon ensimmäinen kuva. Osoitin näyttää tavaran nimen, ja kun KATSO on valittuna, tavaran napsautus kertoo siitä lisää.
Kaksi tavaraa yhdistetään napsauttamalla ensin yhtä ja sitten toista (KATSO-toiminnolla tavarat vain katsotaan). Vempu kertoo tekstirivillä, mitä yhdistelmästä tuli. Useimmat yhdistelmät eivät tee mitään, mutta joskus kahdesta asiasta syntyy jotain uutta. Kokeile rohkeasti!
Luettelo suljetaan SELVÄ-napista.

# Näppäimet
F2 – tallentaa pelin. Pelitallennuksia on yksi, ja uusi tallennus korvaa vanhan.
F3 – lataa tallennetun pelin.
Esc – lopettaa pelin.
Peli varmistaa jokaisen näistä kysymällä ensin, ja vain Kyllä-vastaus jatkaa.

# Muut näppäimet
Välilyönti – pidä sitä pohjassa, niin näet paikan kaikki kohteet ja uloskäynnit nimineen. Kun päästät irti, ne katoavat.
M – ottaa äänet pois ja laittaa ne takaisin.
+ ja - – lisäävät ja vähentävät äänenvoimakkuutta.
F11 tai Alt+Enter – vaihtaa koko näytön ja ikkunan välillä.
F12 – ottaa kuvakaappauksen ja tallentaa sen kuvakansioosi.
Näistä peli ei kysy mitään. Äänten ja koko näytön valinnat säilyvät seuraavaankin kertaan.

# Ohje
Apua-nappi palkin oikeassa reunassa avaa tämän ohjeen.

# Vinkkejä
Katso kaikkea ja puhu kaikille: moni vihje piilee repliikeissä.
Jos jumitut, kokeile tavaroita uusiin paikkoihin ja yhdistele niitä keskenään.
Hyvää seikkailua!
)";

}  // namespace mediagen
