#include "tests/soak/soak_session.h"

#include <optional>

#include "tests/soak/counted_rooms.h"
#include "world/world.h"

namespace kol::soak {

namespace {

constexpr std::int32_t kClipMs = 3000;

// The world's, with every room counted.
World countedWorld() {
    World world = gameWorld();
    world.rooms = countedRooms();
    return world;
}

HeadlessConfig soakConfig(const std::filesystem::path& programFolder) {
    HeadlessConfig config;
    config.programFolder = programFolder;
    config.echoMediaErrors = false;
    // Clips keep time without being decoded: the soak is about the game, not FFmpeg.
    config.clipLength = [](const std::filesystem::path&) { return std::optional<std::int32_t>(kClipMs); };
    return config;
}

}  // namespace

SoakSession::SoakSession(const std::filesystem::path& programFolder, std::uint64_t seed)
    : platform(soakConfig(programFolder)),
      random(seed + 1),
      movie(platform),
      world(countedWorld()),
      game(platform, world, movie, random) {
    movie.showGameWindow = [this] { game.form.show(); };
}

void SoakSession::start() {
    platform.start([this] {
        platform.markStackBase();
        game.Open();
    });
}

SoakSession::~SoakSession() { platform.stop(); }

}  // namespace kol::soak
