/*
 * Runs one real game per test on the headless platform. The constructor makes a scratch program
 * folder, the platform, a scripted random source and the cut-scene players; startWithRooms puts
 * bootstrapRoom in the world's first room slot, and bootstrapRoom, reached through the static
 * current_, applies the set-up and enters the chosen room once before handing later visits to the
 * test's own room. The input helpers post an event and then run zero virtual milliseconds, so the
 * game takes it before they return. The destructor stops the platform before it frees the game and
 * deletes the folder.
 */
#include "tests/support/game_fixture.h"

#include <unistd.h>

#include <atomic>

#include "startup/cut_scene_player.h"
#include "tests/support/test_media.h"
#include "world/items.h"

namespace kol::test {

// bootstrapRoom sits in the room table as a plain function, so this pointer is its only way to
// reach the fixture that started the game; it is cleared when that fixture is destroyed.
GameFixture* GameFixture::current_ = nullptr;

std::filesystem::path makeProgramFolder() {
    // The pid keeps parallel test processes apart and the counter separates the folders of one
    // process; remove_all clears whatever an earlier process with the same pid left behind.
    static std::atomic<int> counter{0};
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() /
                   ("kolmurska_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::path media = KOL_GAME_DIR;
    for (const char* entry :
         {"anim", "animation", "background", "musics", "objects", "valikuvat", kol::media::kHelpFile}) {
        std::error_code ec;
        // A missing entry is skipped, and a failed link is ignored through the error code rather
        // than thrown.
        if (fs::exists(media / entry, ec)) fs::create_symlink(fs::canonical(media / entry), dir / entry, ec);
    }
    return dir;
}

std::vector<std::string> boxTexts(const HeadlessPlatform& platform, std::size_t from) {
    std::vector<std::string> texts;
    const auto& boxes = platform.messageBoxes();
    for (std::size_t i = from; i < boxes.size(); ++i) texts.push_back(boxes[i].text);
    return texts;
}

GameFixture::GameFixture() : programFolder_(makeProgramFolder()) {
    HeadlessConfig config;
    config.programFolder = programFolder_;
    config.echoMediaErrors = false;
    platform_ = std::make_unique<HeadlessPlatform>(config);
    random_ = std::make_unique<SequenceRandom>(std::vector<double>{0.0});
    movie_ = std::make_unique<CutScenePlayer>(*platform_);
    cutScenes_ = std::make_unique<RecordingCutScenes>(*movie_);
}

GameFixture::~GameFixture() {
    // Stopping the platform first ends the game's run, and the game is freed before the cut-scene
    // player and platform that it was built on.
    platform_->stop();
    game_.reset();
    movie_.reset();
    platform_.reset();
    if (current_ == this) current_ = nullptr;
    std::error_code ec;
    std::filesystem::remove_all(programFolder_, ec);
}

void GameFixture::bootstrapRoom(Game& g) {
    GameFixture* f = current_;
    // On later visits to the first room, the call goes to the room the test's table holds there.
    if (f->bootstrapped_) {
        f->userRooms_[std::size_t(f->world_.firstRoom)](g);
        return;
    }
    f->bootstrapped_ = true;
    // The set-up changes the new game's state before the chosen room is entered, so that room sees
    // the change on its first pass.
    if (f->setup_) f->setup_(g.s);
    g.EnterRoom(f->startRoom_);
}

void GameFixture::startInRoom(int room, const std::function<void(GameState&)>& setup) {
    startWithRooms(worldRooms(), room, setup);
}

void GameFixture::startWithRooms(const RoomTable& rooms, int room, const std::function<void(GameState&)>& setup) {
    current_ = this;
    userRooms_ = rooms;
    rooms_ = rooms;
    world_ = gameWorld();
    world_.rooms = rooms_;
    rooms_[std::size_t(world_.firstRoom)] = &GameFixture::bootstrapRoom;
    startRoom_ = room;
    setup_ = setup;
    game_ = std::make_unique<Game>(*platform_, world_, *cutScenes_, *random_);
    movie_->showGameWindow = [this] { game_->form.show(); };
    // The game's own handler is kept and called after each caption and its virtual time are
    // recorded, so the window still updates.
    auto gameChange = game_->statusText.onChange;
    game_->statusText.onChange = [this, gameChange] {
        statusLines_.push_back(game_->statusText.caption());
        statusTimes_.push_back(platform_->nowMs());
        gameChange();
    };
    platform_->start([this] { game_->Open(); });
    // Open runs inside the platform until the game first waits; a failure the platform recorded
    // there ends the test at once.
    ASSERT_FALSE(platform_->failure());
}

void GameFixture::useTestMedia() {
    // Every entry, links included, is removed before the test pictures are written, so nothing of
    // the generated media is left.
    for (const auto& entry : std::filesystem::directory_iterator(programFolder_)) std::filesystem::remove_all(entry);
    writeTestMedia(programFolder_);
}

bool GameFixture::saw(const std::string& line) const {
    for (const std::string& shown : statusLines_)
        if (shown == line) return true;
    return false;
}

void GameFixture::runFor(std::int64_t ms) { platform_->runFor(ms); }

bool GameFixture::waitFor(const std::function<bool()>& pred, std::int64_t maxMs) {
    return platform_->runUntil(pred, maxMs);
}

void GameFixture::pressVerb(int verb) {
    // verb must be 1 to 4, in the order OTA, KATSO, KÄYTÄ, PUHU.
    Label* labels[] = {&game_->otaButton, &game_->katsoButton, &game_->kaytaButton, &game_->puhuButton};
    clickLabel(*labels[verb - 1]);
}

void GameFixture::leftClick(int x, int y) {
    platform_->click(kLeftButton, x, y);
    runFor(0);
}

void GameFixture::rightClick(int x, int y) {
    platform_->click(kRightButton, x, y);
    runFor(0);
}

void GameFixture::moveTo(int x, int y) {
    platform_->mouseMove(x, y);
    runFor(0);
}

void GameFixture::clickLabel(const Label& label, int button) {
    // Clicks the label's middle in form coordinates: a label at 100,20 that is 80 by 30 is clicked
    // at 140,35.
    platform_->click(button, label.formX() + label.width() / 2, label.formY() + label.height() / 2);
    runFor(0);
}

void GameFixture::clickMenuLine(int n) { clickLabel(*game_->menuLines()[static_cast<std::size_t>(n)]); }

void GameFixture::clickItem(const std::string& key) {
    for (const ItemRow& row : kItems) {
        if (row.key.text() != key) continue;
        // The item is found by its key text and clicked at the middle of its panel cell; an
        // unknown key records a non-fatal failure instead.
        leftClick((row.cell.left + row.cell.right) / 2, (row.cell.top + row.cell.bottom) / 2);
        return;
    }
    ADD_FAILURE() << "no item " << key;
}

void GameFixture::clickSelva() { clickLabel(game_->selvaButton); }

void GameFixture::pressTavarat() { clickLabel(game_->tavaratButton); }

void GameFixture::pressKey(int code) {
    platform_->key(code);
    runFor(0);
}

// The sequence is replaced in place, so the game keeps drawing from the same object it was given.
void GameFixture::randomSequence(std::vector<double> values) { *random_ = SequenceRandom(std::move(values)); }

Pixel GameFixture::shownPixel(int x, int y) { return game_->form.image().at(x, y); }

const std::vector<std::string>& GameFixture::cutScenesPlayed() const { return cutScenes_->played; }

}  // namespace kol::test
