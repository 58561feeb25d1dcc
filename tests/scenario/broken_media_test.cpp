// A game folder with one damaged file: the whole story still plays from the launcher to the
// exit, and the damaged file is named on stderr once (a picture that cannot be read is left
// out, a clip that cannot be played ends its wait, a track that cannot be played is silence).
// A sound track or a clip cut short still plays the part it holds, and is not named.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/verb.h"
#include "platform/utf8.h"
#include "tests/support/game_fixture.h"
#include "tests/support/story_steps.h"

namespace kol::test {
namespace {

namespace fs = std::filesystem;

enum class Damage { Missing, Empty, Truncated };

struct BrokenFile {
    const char* what;
    const char* folder;  // as the game folder spells it
    const char* file;
    bool streamed = false;  // a track or a clip: its first half plays
};

const BrokenFile kBrokenFiles[] = {
    {"background", "background", "papantalo.bmp"},
    {"hero_frame", "anim", "0.bmp"},
    {"sprite_frame", "animation", "vaari0.bmp"},
    {"sprite_mask", "animation", "mvaari0.bmp"},
    {"item_icon", "objects", "kahvi.bmp"},
    {"panel", "background", "inventory.bmp"},
    {"balloon", "background", "talk.bmp"},
    {"music_track", "musics", "musa1.wav", true},
    {"clip", "valikuvat", "alkudemo.avi", true},
    {"foreword_picture", "valikuvat", "alku.bmp"},
};

// The test's program folder links whole media folders to the generated game: the damaged
// file's folder becomes a real one whose other files are links.
void unlinkFolder(const fs::path& programFolder, const std::string& folder) {
    const fs::path dir = programFolder / folder;
    const fs::path source = fs::canonical(dir);
    fs::remove(dir);
    fs::create_directory(dir);
    for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
        fs::create_symlink(entry.path(), dir / entry.path().filename());
    }
}

void damage(const fs::path& file, Damage how) {
    const fs::path source = fs::canonical(file);
    const std::uintmax_t size = fs::file_size(source);
    fs::remove(file);
    if (how == Damage::Missing) return;
    fs::copy_file(source, file);
    fs::resize_file(file, how == Damage::Empty ? 0 : size / 2);
}

// The game may spell a name in another case than the folder does.
int linesNaming(const std::vector<std::string>& lines, const std::string& name) {
    int n = 0;
    for (const std::string& line : lines) n += foldCase(line).find(foldCase(name)) != std::string::npos;
    return n;
}

std::string damageName(Damage how) {
    switch (how) {
    case Damage::Missing: return "missing";
    case Damage::Empty: return "empty";
    case Damage::Truncated: return "truncated";
    }
    return "";
}

class BrokenMedia : public ::testing::TestWithParam<std::tuple<BrokenFile, Damage>> {
protected:
    ~BrokenMedia() override {
        run_.reset();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    fs::path folder_ = makeProgramFolder();
    std::unique_ptr<StoryRun> run_;
};

TEST_P(BrokenMedia, TheStoryPlaysToTheEndAndTheFileIsNamedOnce) {
    const auto& [broken, how] = GetParam();
    unlinkFolder(folder_, broken.folder);
    damage(folder_ / broken.folder / broken.file, how);
    run_ = std::make_unique<StoryRun>(folder_);
    run_->setThinkTime(300);

    for (const StoryStep& step : storySteps()) {
        try {
            playStep(*run_, step);
        } catch (const StoryStuck& stuck) {
            FAIL() << stuck.what();
        }
    }
    const HeadlessPlatform& p = run_->platform();
    EXPECT_EQ(run_->exitCode(), 0);
    EXPECT_FALSE(p.failure());
    const std::string name = std::string(broken.folder) + "\\" + broken.file;
    if (broken.streamed && how == Damage::Truncated) {
        EXPECT_EQ(p.mediaErrors(), std::vector<std::string>{});
        const std::vector<std::string> played = p.musicLog(), shown = p.videoLog();
        EXPECT_GE(linesNaming(played, name) + linesNaming(shown, name), 1) << "it was played";
        return;
    }
    EXPECT_EQ(linesNaming(p.mediaErrors(), name), 1) << testing::PrintToString(p.mediaErrors());
    EXPECT_EQ(p.mediaErrors().size(), 1u) << "no other file is named";
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfFile, BrokenMedia,
                         ::testing::Combine(::testing::ValuesIn(kBrokenFiles),
                                            ::testing::Values(Damage::Missing, Damage::Empty, Damage::Truncated)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).what) + "_" +
                                    damageName(std::get<1>(info.param));
                         });

// The help file: Apua says what is wrong with it in a message box, and the game goes on.
class BrokenHelp : public GameFixture, public ::testing::WithParamInterface<Damage> {};

TEST_P(BrokenHelp, ApuaSaysSoAndTheGameGoesOn) {
    fs::path help = programFolder_ / "vempu.HLP";
    damage(help, GetParam());
    startInRoom(1);
    queueAnswer(MsgAnswer::Ok);
    clickLabel(game().helpButton);
    ASSERT_EQ(h().messageBoxes().size(), 1u);
    EXPECT_NE(h().messageBoxes()[0].text.find("vempu.HLP"), std::string::npos) << h().messageBoxes()[0].text;
    EXPECT_TRUE(h().helpShown().empty());
    pressVerb(kKatso);
    leftClick(600, 360);
    EXPECT_TRUE(waitFor([&] { return saw("No hyi helvate! Se on mun paapa, vaik se näyttääki joulupukilt."); }))
        << "the game answers clicks again";
}

// (A help file cut short at a character's end is still text, and shown as it is.)
INSTANTIATE_TEST_SUITE_P(EveryDamage, BrokenHelp, ::testing::Values(Damage::Missing, Damage::Empty),
                         [](const auto& info) { return damageName(info.param); });

}  // namespace
}  // namespace kol::test
