#include "tests/deadend/probe_session.h"

#include <mutex>

#include "world/world.h"

namespace kol::deadend {

namespace {

constexpr std::int32_t kClipMs = 3000;

HeadlessConfig probeConfig(const std::filesystem::path& programFolder) {
    HeadlessConfig config;
    config.programFolder = programFolder;
    config.echoMediaErrors = false;
    config.clipLength = [](const std::filesystem::path&) { return std::optional<std::int32_t>(kClipMs); };
    return config;
}

std::mutex platformsBeingMadeOrDestroyed;

PlatformPtr makePlatform(const std::filesystem::path& programFolder) {
    std::lock_guard lock(platformsBeingMadeOrDestroyed);
    return PlatformPtr(new HeadlessPlatform(probeConfig(programFolder)));
}

// The session whose game runs on this thread.
thread_local ProbeSession* running = nullptr;

RoomTable withFirstRoom(RoomProc first) {
    RoomTable rooms = worldRooms();
    rooms[kRoomPapanTalo] = first;
    return rooms;
}

// The world's, with the session's own room table.
World withRooms(const RoomTable& rooms) {
    World world = gameWorld();
    world.rooms = rooms;
    return world;
}

}  // namespace

void PlatformDeleter::operator()(HeadlessPlatform* platform) const {
    std::lock_guard lock(platformsBeingMadeOrDestroyed);
    delete platform;
}

// The new game enters grandpa's house first: that first entry goes to the story state's
// room instead; every later one to the house itself.
void ProbeSession::enterFirstRoom(Game& g) {
    ProbeSession& session = *running;
    if (session.entered_) return PapanTalo(g);
    session.entered_ = true;
    if (!session.start_) g.EnterRoom(kRoomPapanTalo);
    applyStoryState(*session.start_, g.s);
    g.EnterRoom(session.start_->room);
}

ProbeSession::ProbeSession(const std::filesystem::path& programFolder, std::optional<StoryState> start)
    : rooms_(withFirstRoom(&ProbeSession::enterFirstRoom)),
      world_(withRooms(rooms_)),
      start_(std::move(start)),
      platform_(makePlatform(programFolder)),
      platform(*platform_),
      game(platform, world_, cutScenes, random) {
    platform.start([this] {
        running = this;
        game.Open();
    });
}

ProbeSession::~ProbeSession() { platform.stop(); }

}  // namespace kol::deadend
