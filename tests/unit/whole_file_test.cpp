// Writing a file whole through a temporary one, and reading small files back, watched call by
// call and with the faults a disk or another program can make.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "platform/files/atomic_write.h"
#include "platform/files/whole_file.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/watched_file_ops.h"

namespace kol {
namespace {

using test::WatchedCalls;

class SavedGameFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("kol_save_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

TEST_F(SavedGameFiles, ReplacesTheOldFileWholeAndLeavesNoTemporary) {
    auto file = dir / "savedgame.sav";
    ASSERT_TRUE(writeFileAtomically(file, "old"));
    ASSERT_TRUE(writeFileAtomically(file, "new contents"));
    EXPECT_EQ(readSmallFile(file).value_or(""), "new contents");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
}

TEST_F(SavedGameFiles, AnUnwritableFolderFailsAndKeepsTheOldSave) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    auto file = dir / "savedgame.sav";
    ASSERT_TRUE(writeFileAtomically(file, "old"));
    std::filesystem::permissions(dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_FALSE(writeFileAtomically(file, "new"));
    EXPECT_EQ(readSmallFile(file).value_or(""), "old");
}

// A disk that fills up half way through the write: the file size limit stops the write as
// a full disk would, for root too.
TEST_F(SavedGameFiles, AWriteCutShortFailsAndKeepsTheOldSave) {
    auto file = dir / "savedgame.sav";
    ASSERT_TRUE(writeFileAtomically(file, "old"));
    bool written = true;
    {
        const test::FileSizeLimit full(5);
        ASSERT_TRUE(full.set());
        written = writeFileAtomically(file, std::string(64, 'x'));
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(readSmallFile(file).value_or(""), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1) << "no temporary file is left";
}

TEST_F(SavedGameFiles, AFolderThatCannotHoldFilesFails) {
    std::ofstream(dir / "plainfile") << "x";
    EXPECT_FALSE(writeFileAtomically(dir / "plainfile" / "savedgame.sav", "new"));
    EXPECT_FALSE(writeFileAtomically(dir / "missing" / "savedgame.sav", "new"));
}

TEST_F(SavedGameFiles, AMissingFileReadsAsNothing) { EXPECT_FALSE(readSmallFile(dir / "savedgame.sav")); }

// Opening a pipe for reading waits for a writer: the reader must refuse it without blocking.
TEST_F(SavedGameFiles, APipeOrAFolderInItsPlaceReadsAsNothingWithoutWaiting) {
    ASSERT_EQ(::mkfifo((dir / "savedgame.sav").c_str(), 0644), 0);
    EXPECT_FALSE(readSmallFile(dir / "savedgame.sav"));
    std::filesystem::create_directory(dir / "folder.sav");
    EXPECT_FALSE(readSmallFile(dir / "folder.sav"));
}

// Something planted in the folder where the write puts its temporary file: a link to another
// of the player's files (or to a name that does not exist yet) must never be written through,
// and another running game's temporary file is not ours to overwrite.
struct PlantedCase {
    const char* name;
    bool atGuessedName;  // planted at the very name the write picks, else at "savedgame.sav.tmp"
    bool link;           // a symbolic link to `target`, else a file of its own
    bool targetExists;
};

std::ostream& operator<<(std::ostream& os, const PlantedCase& c) { return os << c.name; }

class SavedGamePlanted : public SavedGameFiles, public ::testing::WithParamInterface<PlantedCase> {};

TEST_P(SavedGamePlanted, IsLeftAsItWasAndTheSaveIsAFileOfItsOwn) {
    const PlantedCase& c = GetParam();
    const auto file = dir / "savedgame.sav";
    const auto target = dir / "muu_tiedosto";
    if (c.targetExists) std::ofstream(target) << "pelaajan oma";
    auto plant = [&](const std::filesystem::path& at) {
        if (c.link) {
            std::filesystem::create_symlink(target, at);
        } else {
            std::ofstream(at) << "toisen pelin kesken";
        }
    };
    WatchedCalls watched;
    std::filesystem::path plantedAt = dir / "savedgame.sav.tmp";
    if (c.atGuessedName) {
        watched.beforeOpen = [&](const char* path) {
            if (watched.opened.size() > 1) return;  // only the first name is guessed
            plantedAt = path;
            plant(plantedAt);
        };
    } else {
        plant(plantedAt);
    }

    ASSERT_TRUE(writeFileAtomically(file, "new contents", watched.ops()));

    EXPECT_EQ(readSmallFile(target), c.targetExists ? std::optional<std::string>("pelaajan oma") : std::nullopt);
    EXPECT_FALSE(std::filesystem::is_symlink(file));
    EXPECT_EQ(readSmallFile(file).value_or(""), "new contents");
    if (c.link) {
        EXPECT_TRUE(std::filesystem::is_symlink(plantedAt)) << "what was planted stays";
    } else {
        EXPECT_EQ(readSmallFile(plantedAt).value_or(""), "toisen pelin kesken");
    }
    if (c.atGuessedName) {
        ASSERT_EQ(watched.opened.size(), 2u) << "the taken name was passed over";
        EXPECT_NE(watched.opened[0], watched.opened[1]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SavedGamePlanted,
    ::testing::Values(PlantedCase{"LinkAtTheOldName", false, true, true},
                      PlantedCase{"LinkToNothingAtTheOldName", false, true, false},
                      PlantedCase{"LinkAtTheGuessedName", true, true, true},
                      PlantedCase{"LinkToNothingAtTheGuessedName", true, true, false},
                      PlantedCase{"AnotherGamesFileAtTheGuessedName", true, false, false}),
    [](const ::testing::TestParamInfo<PlantedCase>& info) { return std::string(info.param.name); });

struct SyncCase {
    const char* name;
    const char* failing;
    int error;
    std::vector<std::string> calls;
    bool saved;
};

std::ostream& operator<<(std::ostream& os, const SyncCase& c) { return os << c.name; }

const std::string kOpen = "open savedgame.sav.tmp-XXXXXX", kRename = "rename savedgame.sav.tmp-XXXXXX savedgame.sav",
                  kUnlink = "unlink savedgame.sav.tmp-XXXXXX";

class SavedGameSync : public SavedGameFiles, public ::testing::WithParamInterface<SyncCase> {};

// The new bytes are on the disk before they take the old file's name; any failure on the way
// leaves the old file and no temporary one.
TEST_P(SavedGameSync, WritesSyncsClosesThenRenames) {
    const SyncCase& c = GetParam();
    const auto file = dir / "savedgame.sav";
    std::ofstream(file) << "old";
    WatchedCalls watched;
    watched.failing = c.failing;
    watched.error = c.error;
    EXPECT_EQ(writeFileAtomically(file, "new contents", watched.ops()), c.saved);
    EXPECT_EQ(watched.calls, c.calls);
    EXPECT_EQ(readSmallFile(file).value_or(""), c.saved ? "new contents" : "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1) << "no temporary file is left";
}

INSTANTIATE_TEST_SUITE_P(
    Calls, SavedGameSync,
    ::testing::Values(
        SyncCase{"AllGoWell", "", 0, {kOpen, "write", "fsync", "close", kRename}, true},
        SyncCase{"WriteInterrupted", "write", EINTR, {kOpen, "write", "write", "fsync", "close", kRename}, true},
        SyncCase{"OpenFails", kOpen.c_str(), EACCES, {kOpen}, false},
        SyncCase{"NameTakenTriesAnother", kOpen.c_str(), EEXIST, {kOpen, kOpen, "write", "fsync", "close", kRename}, true},
        SyncCase{"WriteFails", "write", ENOSPC, {kOpen, "write", "close", kUnlink}, false},
        SyncCase{"SyncFails", "fsync", EIO, {kOpen, "write", "fsync", "close", kUnlink}, false},
        SyncCase{"CloseFails", "close", EIO, {kOpen, "write", "fsync", "close", kUnlink}, false},
        SyncCase{"RenameFails", kRename.c_str(), EXDEV, {kOpen, "write", "fsync", "close", kRename, kUnlink}, false}),
    [](const ::testing::TestParamInfo<SyncCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kol
