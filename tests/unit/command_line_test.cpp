// The command line: good argument lists and what they choose, bad ones and what is said.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "startup/command_line.h"

namespace kol {
namespace {

using Args = std::vector<std::string>;
using Action = CommandLine::Action;

// The expected settings are what the parsed line gives when applied over defaults. An empty
// dataFolder means no --data was given.
struct GoodCase {
    Args args;
    Action action;
    ShellSettings expected;  // over the defaults
    std::string dataFolder;
};

// Returns default settings changed by one function. The captureless lambdas in the cases convert
// to this function pointer.
ShellSettings with(void (*change)(ShellSettings&)) {
    ShellSettings s;
    change(s);
    return s;
}

// Later options override earlier ones: "--fullscreen --window" ends at the defaults and the last
// --volume wins. A value may itself contain '=', since only the first one splits name from value.
// An unknown option after --help gives no error, though one before it does.
TEST(CommandLine, ReadsGoodArgumentLists) {
    const ShellSettings defaults;
    const std::vector<GoodCase> cases = {
        {{}, Action::Play, defaults, ""},
        {{"--fullscreen"}, Action::Play, with([](ShellSettings& s) { s.fullscreen = true; }), ""},
        {{"--fullscreen", "--window"}, Action::Play, defaults, ""},
        {{"--scale=integer"}, Action::Play, with([](ShellSettings& s) { s.scale = ScaleMode::Integer; }), ""},
        {{"--scale=stretch", "--filter=linear"}, Action::Play,
         with([](ShellSettings& s) { s.scale = ScaleMode::Stretch, s.filter = ScaleFilter::Linear; }), ""},
        {{"--mute", "--volume=0"}, Action::Play, with([](ShellSettings& s) { s.muted = true, s.volume = 0; }), ""},
        {{"--volume=100", "--volume=35"}, Action::Play, with([](ShellSettings& s) { s.volume = 35; }), ""},
        {{"--renderer=software"}, Action::Play, with([](ShellSettings& s) { s.renderer = RendererChoice::Software; }), ""},
        {{"--renderer=gpu", "--renderer=auto"}, Action::Play, defaults, ""},
        {{"--subtitles=bar"}, Action::Play, with([](ShellSettings& s) { s.subtitles = Subtitles::Bar; }), ""},
        {{"--subtitles=bar", "--subtitles=speaker"}, Action::Play, defaults, ""},
        {{"--data=/srv/peli/media"}, Action::Play, defaults, "/srv/peli/media"},
        {{"--data=kansio=outo"}, Action::Play, defaults, "kansio=outo"},
        {{"--help"}, Action::ShowHelp, defaults, ""},
        {{"--version"}, Action::ShowVersion, defaults, ""},
        {{"--help", "--bogus"}, Action::ShowHelp, defaults, ""},
    };
    for (const GoodCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const ParsedCommandLine parsed = parseCommandLine(c.args);
        ASSERT_EQ(parsed.error, "");
        EXPECT_EQ(parsed.line.action, c.action);
        EXPECT_EQ(parsed.line.dataFolder, c.dataFolder);
        // Applies the parsed choices over fresh defaults and compares field by field against the
        // case.
        const ShellSettings got = parsed.line.over(ShellSettings{});
        EXPECT_EQ(got.fullscreen, c.expected.fullscreen);
        EXPECT_EQ(got.scale, c.expected.scale);
        EXPECT_EQ(got.filter, c.expected.filter);
        EXPECT_EQ(got.renderer, c.expected.renderer);
        EXPECT_EQ(got.muted, c.expected.muted);
        EXPECT_EQ(got.volume, c.expected.volume);
        EXPECT_EQ(got.subtitles, c.expected.subtitles);
    }
}

// Each bad list yields its exact message text. Values are case-sensitive ("FIT" is refused),
// --volume takes only a whole number from 0 to 100, and flags such as --mute and --version refuse
// a value.
TEST(CommandLine, SaysWhatIsWrongWithBadArgumentLists) {
    const std::vector<std::pair<Args, std::string>> cases = {
        {{"--fulscreen"}, "tuntematon valinta \"--fulscreen\""},
        {{"-f"}, "tuntematon valinta \"-f\""},
        {{"tallennus.sav"}, "ylimääräinen argumentti \"tallennus.sav\""},
        {{"--scale"}, "valinta --scale tarvitsee arvon, esimerkiksi --scale=fit"},
        {{"--scale=huge"}, "valinnan --scale arvo \"huge\" ei kelpaa (fit, integer tai stretch)"},
        {{"--scale=FIT"}, "valinnan --scale arvo \"FIT\" ei kelpaa (fit, integer tai stretch)"},
        {{"--filter=bilinear"}, "valinnan --filter arvo \"bilinear\" ei kelpaa (nearest tai linear)"},
        {{"--renderer=vulkan"}, "valinnan --renderer arvo \"vulkan\" ei kelpaa (auto, gpu tai software)"},
        {{"--renderer"}, "valinta --renderer tarvitsee arvon, esimerkiksi --renderer=auto"},
        {{"--volume=101"}, "valinnan --volume arvo \"101\" ei kelpaa (kokonaisluku 0–100)"},
        {{"--volume=-1"}, "valinnan --volume arvo \"-1\" ei kelpaa (kokonaisluku 0–100)"},
        {{"--volume=50%"}, "valinnan --volume arvo \"50%\" ei kelpaa (kokonaisluku 0–100)"},
        {{"--volume="}, "valinnan --volume arvo \"\" ei kelpaa (kokonaisluku 0–100)"},
        {{"--volume"}, "valinta --volume tarvitsee arvon, esimerkiksi --volume=70"},
        {{"--subtitles=above"}, "valinnan --subtitles arvo \"above\" ei kelpaa (speaker tai bar)"},
        {{"--subtitles"}, "valinta --subtitles tarvitsee arvon, esimerkiksi --subtitles=speaker"},
        {{"--data="}, "valinnan --data arvo \"\" ei kelpaa (kansion nimi)"},
        {{"--mute=yes"}, "valinta --mute ei ota arvoa"},
        {{"--window", "--version=2"}, "valinta --version ei ota arvoa"},
        {{"--mute", "--bogus", "--help"}, "tuntematon valinta \"--bogus\""},
    };
    for (const auto& [args, message] : cases) {
        SCOPED_TRACE(::testing::PrintToString(args));
        const ParsedCommandLine parsed = parseCommandLine(args);
        EXPECT_EQ(parsed.error, message);
        // A list with any error keeps the default action and leaves the optional choices unset,
        // even when a valid option such as --mute came first.
        EXPECT_EQ(parsed.line.action, Action::Play) << "nothing is chosen from a bad list";
        EXPECT_FALSE(parsed.line.muted.has_value());
    }
}

// Fields the command line does not name keep their stored values; muted stays true because --mute
// was not given. Only volume and filter are replaced.
TEST(CommandLine, OnlyTheChoicesMadeReplaceTheStoredOnes) {
    ShellSettings stored;
    stored.fullscreen = true;
    stored.scale = ScaleMode::Integer;
    stored.muted = true;
    stored.volume = 40;
    const ShellSettings run = parseCommandLine({"--volume=80", "--filter=linear"}).line.over(stored);
    EXPECT_TRUE(run.fullscreen);
    EXPECT_EQ(run.scale, ScaleMode::Integer);
    EXPECT_TRUE(run.muted);
    EXPECT_EQ(run.volume, 80);
    EXPECT_EQ(run.filter, ScaleFilter::Linear);
}

// Each option must appear in the help with its spelling of the allowed values. The version text
// must match exactly, including its trailing newline.
TEST(CommandLine, HelpNamesEveryOptionAndVersionTheNumber) {
    const std::string help = helpText();
    for (const char* option : {"--fullscreen", "--window", "--scale=fit|integer|stretch", "--filter=nearest|linear",
                               "--renderer=auto|gpu|software", "--mute", "--volume=0..100", "--subtitles=speaker|bar", "--data=KANSIO", "--help", "--version"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    EXPECT_EQ(versionText(), "Kolmurska 0.9.2 beta\n");
}

}  // namespace
}  // namespace kol
