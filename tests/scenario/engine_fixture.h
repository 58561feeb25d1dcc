#pragma once
#include "tests/scenario/test_rooms.h"
#include "tests/support/game_fixture.h"
#include "tests/support/test_media.h"

namespace kol::test {

// The game on the tests' own rooms and solid-colour pictures.
class EngineTest : public GameFixture {
protected:
    void start(bool withSprite = false, const std::function<void(GameState&)>& setup = {}) {
        testRoomLog = TestRoomLog{};
        testRoomLog.showSprite = withSprite;
        useTestMedia();
        startWithRooms(testRooms(), 1, setup);
    }
};

}  // namespace kol::test
