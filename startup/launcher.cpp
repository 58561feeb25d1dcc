/*
 * Shows the borderless title window centred on the screen, stops the program when the screen is
 * too small, and asks whether to play background music, telling both the game and the movie player
 * when the answer is not yes. It then hides itself and starts the cut-scene player's intro chain.
 */
#include "startup/launcher.h"

#include "startup/title_picture.h"

namespace kol {

namespace {

// The window is exactly the title picture: nothing of its background shows beside it.
constexpr int kWidth = 320;
constexpr int kHeight = 200;
constexpr double kTwipsPerPixel = 15;
constexpr double kWidthTwips = kWidth * kTwipsPerPixel;
constexpr double kHeightTwips = kHeight * kTwipsPerPixel;

Form::Options launcherOptions() {
    Form::Options o;
    o.name = "Form2";
    o.caption = "Pelin Laukaisia";
    o.clientWidth = kWidth;
    o.clientHeight = kHeight;
    o.backColor = kDarkBlue;
    o.borderless = true;
    return o;
}

}  // namespace

Launcher::Launcher(Platform& platform, Game& game, CutScenePlayer& movie)
    : form(platform, launcherOptions()),
      verbBar(form, "Picture1", 0, 0, kWidth, kHeight, kDarkBlue),
      platform_(platform),
      game_(game),
      movie_(movie) {
    loadTitlePicture(verbBar.picture());
}

void Launcher::Open() {
    ScreenTwips screen = platform_.screenSize();
    // On a 1024×768 screen in twips (15360×11520) the left edge is (15360 - 4800) / 2 = 5280 and
    // the top is (11520 - 3000) / 2 = 4260.
    form.move((screen.width - kWidthTwips) / 2, (screen.height - kHeightTwips) / 2);
    form.show();
    // At 15 twips per pixel, 12000×9000 is 800×600 pixels, the size the message asks for; the
    // program ends here by throwing after OK.
    if (screen.width < 12000 || screen.height < 9000) {
        // clang-format off
        platform_.messageBox(
            std::string("Sinulla on käytössä pienempi resoluutio kuin 800*600. Et voi pelata ennenkuin muutat resoluution 800*600:ksi") + "\r\n" +
            "Klikkaa oikeaa hiiren nappia työpöydälläsi ja valitse ominaisuudet(properties) ja valitse asetukset(settings) sitten säädät resolution oikeaksi.",
            MsgButtons::Ok, true);
        // clang-format on
        throw ProgramEnd{0};
    }
    // Only a Yes keeps the music; any other answer turns it off in both places.
    if (platform_.messageBox("Haluatko tausta musiikit", MsgButtons::YesNo, false) != MsgAnswer::Yes) {
        game_.TurnMusicOff();
        movie_.TurnMusicOff();
    }
    form.hide();
    movie_.rofodemo();
}

}  // namespace kol
