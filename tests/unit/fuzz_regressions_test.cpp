// Every input a fuzzer ever kept (fuzz/regressions/<target>/) goes again through that
// target's own entry point and checks, so a fixed finding stays fixed in the normal tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

// The targets' sources are taken in whole; each entry point gets a name of its own here.
#define LLVMFuzzerTestOneInput fuzzSaveOne
#include "fuzz/fuzz_save.cpp"
#undef LLVMFuzzerTestOneInput
// Each target's source defines the same entry point name. Renaming it before each include lets all
// of them sit in one program.
#define LLVMFuzzerTestOneInput fuzzMediaPathOne
#include "fuzz/fuzz_media_path.cpp"
#undef LLVMFuzzerTestOneInput
#define LLVMFuzzerTestOneInput fuzzHelpOne
#include "fuzz/fuzz_help.cpp"
#undef LLVMFuzzerTestOneInput
#define LLVMFuzzerTestOneInput fuzzBmpOne
#include "fuzz/fuzz_bmp.cpp"
#undef LLVMFuzzerTestOneInput
#define LLVMFuzzerTestOneInput fuzzClipOne
#include "fuzz/fuzz_clip.cpp"
#undef LLVMFuzzerTestOneInput
#define LLVMFuzzerTestOneInput fuzzWavOne
// fuzz_wav also defines an initializer, renamed the same way so openAudio can call it.
#define LLVMFuzzerInitialize fuzzWavInitialize
#include "fuzz/fuzz_wav.cpp"
#undef LLVMFuzzerInitialize
#undef LLVMFuzzerTestOneInput

namespace kol {
namespace {

namespace fs = std::filesystem;

using EntryPoint = int (*)(const std::uint8_t*, std::size_t);

// A target's entry point and a setup to run before its kept inputs are replayed.
struct Target {
    EntryPoint run;
    void (*prepare)();
};

void noPreparation() {}
// Runs the wav target's initializer only once per process, through a static local. Its result is
// not checked here.
void openAudio() {
    static const bool opened = [] { return fuzzWavInitialize(nullptr, nullptr) == 0; }();
    (void)opened;
}

// The keys must match both the fuzz_*.cpp source names and the regressions folder names, as the
// first test checks.
const std::map<std::string, Target>& targets() {
    static const std::map<std::string, Target> all = {
        {"fuzz_save", {fuzzSaveOne, noPreparation}},   {"fuzz_media_path", {fuzzMediaPathOne, noPreparation}},
        {"fuzz_help", {fuzzHelpOne, noPreparation}},   {"fuzz_bmp", {fuzzBmpOne, noPreparation}},
        {"fuzz_clip", {fuzzClipOne, noPreparation}},   {"fuzz_wav", {fuzzWavOne, openAudio}},
    };
    return all;
}

const fs::path kFuzzFolder = fs::path(KOL_SOURCE_DIR) / "fuzz";

std::vector<std::uint8_t> readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Returns the names of entries that start with prefix and end with suffix, with the suffix
// removed. With both empty, it returns every entry's name.
std::set<std::string> namesIn(const fs::path& folder, const std::string& prefix, const std::string& suffix) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && name.ends_with(suffix)) names.insert(name.substr(0, name.size() - suffix.size()));
    }
    return names;
}

// Every fuzz_*.cpp source needs an entry in targets(), and every folder under regressions must
// belong to one.
TEST(FuzzRegressions, EveryTargetAndEveryKeptFolderHasAReplay) {
    for (const std::string& target : namesIn(kFuzzFolder, "fuzz_", ".cpp"))
        EXPECT_TRUE(targets().count(target)) << target << " is not replayed here";
    for (const std::string& folder : namesIn(kFuzzFolder / "regressions", "", ""))
        EXPECT_TRUE(targets().count(folder)) << "fuzz/regressions/" << folder << " belongs to no target";
}

// Targets with no regressions folder are skipped. Each kept file must make its target return 0,
// and an exception is recorded as a failure naming the file, so the remaining inputs still run.
TEST(FuzzRegressions, KeptInputsPassTheirTargetsChecks) {
    for (const auto& [name, target] : targets()) {
        const fs::path folder = kFuzzFolder / "regressions" / name;
        if (!fs::is_directory(folder)) continue;
        target.prepare();
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::vector<std::uint8_t> bytes = readBytes(entry.path());
            try {
                EXPECT_EQ(target.run(bytes.data(), bytes.size()), 0) << entry.path();
            } catch (const std::exception& e) {
                ADD_FAILURE() << entry.path() << ": " << e.what();
            }
        }
    }
}

}  // namespace
}  // namespace kol
