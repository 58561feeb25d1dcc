/*
 * Builds folders in a temporary directory and checks mediaFolderProblem's message for each one. A
 * folder holding all six media subfolders gets an empty message. Any other folder gets its path
 * and the subfolders it lacks, with one missing name phrased in the singular. A path that does not
 * exist, or that is a file, gets its own message instead. The "game" case mixes letter case
 * (Animation, BACKGROUND) and still expects no problem.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "startup/media_folder_check.h"
#include "tests/support/temp_folder.h"

namespace kol {
namespace {

namespace fs = std::filesystem;

// The line a player gets for a folder given as the media folder: which folder, and what it lacks.
TEST(MediaFolderCheck, NamesTheFolderAndWhatItLacks) {
    test::TempFolder dir;
    // The base folder is created even with no names, so "empty" exists but has no subfolders.
    const auto makeFolders = [&](const std::string& base, std::initializer_list<const char*> names) {
        fs::create_directories(dir.path() / base);
        for (const char* name : names) fs::create_directories(dir.path() / base / name);
    };
    makeFolders("game", {"anim", "Animation", "BACKGROUND", "musics", "objects", "valikuvat"});
    makeFolders("empty", {});
    makeFolders("photos", {"2024", "kesä"});
    makeFolders("nomusic", {"anim", "animation", "background", "objects", "valikuvat"});
    makeFolders("halfway", {"anim", "animation", "background", "objects"});
    dir.write("notes.txt", "x");
    // The message lists all six names with commas and puts "ja" before the last one.
    const std::string all = "puuttuvat kansiot anim, animation, background, musics, objects ja valikuvat";
    const struct {
        const char* folder;
        std::string problem;  // after the folder's path
    } cases[] = {
        {"game", ""},
        {"empty", " ei ole pelin kuvia ja ääniä: siitä " + all},
        {"photos", " ei ole pelin kuvia ja ääniä: siitä " + all},
        {"nomusic", " ei ole pelin kuvia ja ääniä: siitä puuttuu kansio musics"},
        {"halfway", " ei ole pelin kuvia ja ääniä: siitä puuttuvat kansiot musics ja valikuvat"},
    };
    for (const auto& c : cases) {
        const fs::path folder = dir.path() / c.folder;
        // The expected message puts the folder's full path after "kansiossa", then the case's
        // tail.
        EXPECT_EQ(mediaFolderProblem(folder), c.problem.empty() ? "" : "kansiossa " + folder.string() + c.problem);
    }
    // notes.txt is a file, and it must be reported the same way as the path that does not exist.
    for (const char* absent : {"puuttuu", "notes.txt"})
        EXPECT_EQ(mediaFolderProblem(dir.path() / absent), "kansiota " + (dir.path() / absent).string() + " ei ole");
}

}  // namespace
}  // namespace kol
