// The program: the game in a real window.
#include <exception>
#include <iostream>

#include "engine/random_source.h"
#include "platform/sdl/sdl_platform.h"
#include "startup/program.h"

int main() {
    try {
        kol::SdlPlatform platform;
        kol::ClockSeededRandom random;
        return kol::runKolmurska(platform, random);
    } catch (const kol::ProgramEnd& end) {
        return end.exitCode;
    } catch (const std::exception& e) {
        std::cerr << "kolmurska: " << e.what() << "\n";
        return 1;
    }
}
