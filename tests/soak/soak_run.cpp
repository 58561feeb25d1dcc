/*
 * play builds a Run, which writes small media files into a temporary folder and starts a
 * SoakSession; go then alternates one player action with a pause of virtual time until the hours
 * are spent or something breaks. Checks hang on the platform's hooks: at each yield the game's
 * invariants are tested, and after each room entry the room's start; a liveness probe runs after a
 * random number of actions. A game that ends is replaced by a new one on another seed, its time
 * carried in earlierGames_ so the clock keeps rising.
 */
#include "tests/soak/soak_run.h"

#include <malloc.h>

#include <algorithm>
#include <memory>
#include <random>

#include "tests/soak/action_log.h"
#include "tests/soak/counted_rooms.h"
#include "tests/soak/invariants.h"
#include "tests/soak/liveness_probe.h"
#include "tests/soak/random_player.h"
#include "tests/soak/soak_session.h"
#include "tests/soak/tiny_media.h"
#include "tests/support/temp_folder.h"

#if defined(__SANITIZE_ADDRESS__)
#define KOL_SOAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KOL_SOAK_ASAN 1
#endif
#endif
#ifdef KOL_SOAK_ASAN
// From the sanitizer's allocator: live heap, not counting freed blocks held in quarantine.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace kol::soak {

namespace {

constexpr std::int64_t kHourMs = 3600 * 1000;
constexpr Limits kLimits{.maxStackBytes = 64 * 1024};
// The game must answer the probe within this much virtual time.
constexpr std::int64_t kAnswerBoundMs = 60 * 1000;
constexpr std::size_t kLoggedActions = 20;

// Sampled once per virtual hour: the sanitizer's live bytes under ASan, otherwise glibc's in-use
// bytes from mallinfo2.
std::size_t liveHeapBytes() {
#ifdef KOL_SOAK_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

// Summed over all rooms; a rise between two yields means a room was entered.
long roomsEntered() {
    long total = 0;
    for (long n : roomEntries()) total += n;
    return total;
}

void addBoxes(BoxCounts& total, const BoxCounts& game) {
    total.questions += game.questions;
    total.saves += game.saves;
    total.loads += game.loads;
}

// The games of one run, one after another, with the checks wired into each.
class Run {
public:
    explicit Run(const RunSettings& settings)
        : settings_(settings),
          log_(kLoggedActions),
          player_(settings.seed, folder_.path(), log_),
          probe_(kAnswerBoundMs),
          probeSpacing_(settings.seed ^ 0x9E3779B97F4A7C15ull) {
        writeTinyMedia(KOL_GAME_DIR, folder_.path());
        // Both read through session_, so notes are only valid once startGame has made one.
        log_.clock = [this] { return total(); };
        log_.room = [this] { return session_->game.s.CurrentRoom; };
        startGame();
    }

    ~Run() {
        if (session_) session_->platform.onYield = nullptr;  // the game is unwound without being looked at
    }

    Outcome go() {
        // Fractional hours work: 0.5 gives 1,800,000 ms.
        const auto end = std::int64_t(settings_.hours * double(kHourMs));
        long untilProbe = nextProbeGap();
        while (total() < end && out_.broken.empty()) {
            if (session_->platform.finished()) {
                startNextGame();
                continue;
            }
            player_.act(session_->game, session_->platform);
            session_->platform.runFor(player_.pause());
            if (--untilProbe == 0) {
                untilProbe = nextProbeGap();
                probe();
            }
            // Heap is sampled when the clock passes the next whole hour: the first sample once 1 h
            // is reached, the second at 2 h.
            if (total() >= std::int64_t(out_.heapByHour.size() + 1) * kHourMs)
                out_.heapByHour.push_back(liveHeapBytes());
        }
        endGame();
        out_.actions = player_.actions();
        out_.moments = player_.momentsReached();
        out_.probes = probe_.probes();
        return out_;
    }

private:
    std::int64_t total() const { return earlierGames_ + session_->platform.nowMs(); }

    long nextProbeGap() {
        const int mean = std::max(1, settings_.actionsPerProbe);
        // Uniform in 1..2·mean-1, so the average gap is the mean; for 10 actions, 1..19. The max
        // keeps the range valid when the setting is 0 or negative.
        return std::uniform_int_distribution<long>(1, 2 * mean - 1)(probeSpacing_);
    }

    // Keeps the first failure: what follows it may only be its consequence.
    void fail(const std::string& what) {
        if (!out_.broken.empty()) return;
        out_.broken = what + "\n  at " + clockText(total()) + " in room " +
                      std::to_string(session_->game.s.CurrentRoom) + "; the last actions:\n" + log_.recent();
    }

    void probe() {
        if (session_->platform.finished() || !out_.broken.empty()) return;
        const std::string failure = probe_.check(*session_);
        if (!failure.empty()) return fail(failure);
        log_.note("probe: " + probe_.lastAnswer());
    }

    // Every yield of the game is a pass of a room loop or of a wait inside one.
    void checkAtYield() {
        if (!out_.broken.empty()) return;
        const GameState& s = session_->game.s;
        if (std::string broken = brokenInvariant(s, roomLoopsRunning(), session_->platform.deepestYieldBytes(), kLimits);
            !broken.empty())
            return fail(broken);
        // Room starts are checked only on the first yield after the entry count changes.
        if (roomsEntered() == roomsSeen_) return;
        roomsSeen_ = roomsEntered();
        if (std::string broken = brokenRoomStart(session_->game); !broken.empty()) fail(broken);
    }

    void startGame() {
        // Each new game uses another seed: seed, seed + 2, seed + 4, and so on.
        session_ = std::make_unique<SoakSession>(folder_.path(), settings_.seed + std::uint64_t(out_.endings) * 2);
        session_->platform.onYield = [this] { checkAtYield(); };
        session_->platform.onSaved = [this] { player_.keepSave(); };
        session_->start();
    }

    void endGame() {
        // The deepest stack is kept as the maximum over all games of the run.
        out_.deepestStack = std::max(out_.deepestStack, session_->platform.deepestYieldBytes());
        addBoxes(out_.boxes, session_->platform.boxCounts());
        session_->platform.onYield = nullptr;
    }

    void startNextGame() {
        ++out_.endings;
        endGame();
        // Read before the session is replaced, since total() adds the old game's clock.
        earlierGames_ = total();
        log_.note("the game ended; a new one starts");
        startGame();
    }

    RunSettings settings_;
    test::TempFolder folder_;
    ActionLog log_;
    RandomPlayer player_;
    LivenessProbe probe_;
    std::mt19937_64 probeSpacing_;
    std::unique_ptr<SoakSession> session_;
    std::int64_t earlierGames_ = 0;
    long roomsSeen_ = 0;
    Outcome out_;
};

}  // namespace

Outcome play(const RunSettings& settings) { return Run(settings).go(); }

}  // namespace kol::soak
