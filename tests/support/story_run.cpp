/*
 * Drives the whole program on the headless platform as a player would. start queues the answer to
 * the launcher's music question and runs the program inside the platform, learning the game window
 * through a callback and dropping it when the program returns. Each input waits the think time,
 * delivers its event and runs zero milliseconds so the game takes it at once. need runs virtual
 * time until a condition holds and otherwise throws StoryStuck carrying where's account of the
 * game.
 */
#include "tests/support/story_run.h"

#include <sstream>

#include "startup/cut_scene_player.h"
#include "startup/program.h"
#include "world/items.h"
#include "world/story.h"

namespace kol::test {

StoryRun::StoryRun(const std::filesystem::path& programFolder) {
    HeadlessConfig config;
    config.programFolder = programFolder;
    config.echoMediaErrors = false;
    platform_ = std::make_unique<HeadlessPlatform>(config);
}

StoryRun::~StoryRun() { platform_->stop(); }

void StoryRun::start(MsgAnswer musicAnswer) {
    platform_->queueAnswer(musicAnswer);
    platform_->start([this] {
        // game_ is set when the program hands over its window and cleared once runKolmurska
        // returns, so game() throws after the program has ended.
        exitCode_ = runKolmurska(*platform_, random_, [this](Game& g) { game_ = &g; });
        game_ = nullptr;
    });
}

Game& StoryRun::game() const {
    // Every helper that reaches the game through game() throws StoryStuck once there is no window,
    // instead of using a null pointer.
    if (game_ == nullptr) throw StoryStuck("the game window is gone: " + where());
    return *game_;
}

bool StoryRun::gameInFront() const {
    return game_ != nullptr && platform_->frontForm() == &game_->form;
}

bool StoryRun::cutSceneInFront() const {
    const Form* front = platform_->frontForm();
    return front != nullptr && front->caption() == CutScenePlayer::kCaption;
}

bool StoryRun::pictureShown() const {
    if (!cutSceneInFront()) return false;
    const VideoControl* video = platform_->videoOf(*platform_->frontForm());
    // A cut-scene window whose video control is hidden shows a still picture; a window with no
    // video control counts as showing none.
    return video != nullptr && !video->visible();
}

std::string StoryRun::lastClip() const {
    const std::vector<std::string> log = platform_->videoLog();
    // The log is read from its end so that the last clip given wins; "file " is five characters,
    // so the line "file x.avi" yields "x.avi".
    for (auto line = log.rbegin(); line != log.rend(); ++line) {
        if (line->rfind("file ", 0) == 0) return line->substr(5);
    }
    return "";
}

void StoryRun::click(int x, int y, int button) {
    // The think time runs before the input, so the animation has drawn what the previous input
    // changed.
    if (thinkMs_ > 0) runFor(thinkMs_);
    platform_->click(button, x, y);
    runFor(0);
}

void StoryRun::clickLabel(const Label& label) {
    click(label.formX() + label.width() / 2, label.formY() + label.height() / 2);
}

void StoryRun::pressVerb(int verb) {
    Game& g = game();
    const Label* labels[] = {&g.otaButton, &g.katsoButton, &g.kaytaButton, &g.puhuButton};
    clickLabel(*labels[verb - 1]);
}

void StoryRun::pressTavarat() { clickLabel(game().tavaratButton); }

void StoryRun::clickItem(std::string_view key) {
    for (const ItemRow& row : kItems) {
        if (row.key.text() == key) return click((row.cell.left + row.cell.right) / 2, (row.cell.top + row.cell.bottom) / 2);
    }
    throw StoryStuck("no item " + std::string(key));
}

void StoryRun::clickMenuLine(int n) { clickLabel(*game().menuLines()[static_cast<std::size_t>(n)]); }

void StoryRun::key(int code) {
    if (thinkMs_ > 0) runFor(thinkMs_);
    platform_->key(code);
    runFor(0);
}

void StoryRun::need(const std::function<bool()>& pred, const std::string& what, std::int64_t maxMs) {
    if (!platform_->runUntil(pred, maxMs)) throw StoryStuck(what + " did not come: " + where());
}

std::string StoryRun::where() const {
    std::ostringstream out;
    out << "at " << platform_->nowMs() << " ms";
    // Once the program has ended there is no window or game left to describe.
    if (ended()) {
        out << ", the program has ended";
        return out.str();
    }
    if (const Form* front = platform_->frontForm()) out << ", in front: \"" << front->caption() << "\"";
    if (game_ == nullptr) return out.str();
    const GameState& st = game_->s;
    out << ", room " << st.CurrentRoom << ", status \"" << game_->Status() << "\", owns:";
    for (const ItemRow& row : kItems) {
        // Only rows with an ownership flag are listed, each by its key.
        if (row.owned != nullptr && ownsItem(st, row)) out << ' ' << row.key;
    }
    // The seven flags are printed as one run of digits in the order the closing words name, such
    // as 1101000.
    out << ", story flags " << storyOf(st).TalkedToGrandma << storyOf(st).SentToLibrary << storyOf(st).TastedDecaf << storyOf(st).HeardPlayback
        << storyOf(st).CameraWatching << storyOf(st).KiviOnFloor << storyOf(st).NerdAwake << " (grandma, library, decaf, playback, camera, "
        << "stone, nerd)";
    return out.str();
}

}  // namespace kol::test
