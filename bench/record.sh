#!/bin/bash
# The performance record: runs every measurement once, prints it and writes bench/RESULTS.md
# with the machine it ran on.
#   - compose (RefreshScreen of a busy frame) and the animation tick, beside memcpy of the
#     bytes they move (kolmurska_bench, medians of 5 repetitions, processor time);
#   - presenting a changed frame without a graphics card at 1:1, 2x and 4K (every pixel
#     changed, and one figure), beside memcpy of the output frame (kolmurska_present_bench,
#     medians of 5 repetitions, processor time);
#   - the idle CPU of the game in Grandpa's house, in its window and full screen at 4K
#     (bench/idle_cpu.sh);
#   - the start-up times (bench/startup.sh);
#   - the headless walkthrough's wall time and the peak memory over the whole playthrough
#     (kolmurska_walkthrough, when it is built);
#   - the peak memory of the whole story played full screen at 4K under Xvfb, with the real
#     clicks and keys of tests/e2e/test_story.sh.
#
# The machine may be busy with other work while this runs: the figures are only as quiet as it.
#
#   bench/record.sh [BUILD_DIR]      (default: build; a RelWithDebInfo build with benchmarks)
set -u
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(realpath "${1:-$ROOT/build}")
GAME_DIR=$BUILD/game
OUT=$ROOT/bench/RESULTS.md
LOG=$(mktemp)
trap 'rm -f "$LOG"' EXIT

section() { printf '\n## %s\n\n' "$1"; }

# Medians of the compositor's benchmarks in a table, and compose / memcpy of the same bytes.
compose_table() {
  "$BUILD/bench/kolmurska_bench" --benchmark_filter='RefreshScreen|Animoi|Memcpy' --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true 2>/dev/null | awk '
      $1 ~ /_median$/ { name = $1; sub(/_median$/, "", name); real[name] = $2; cpu[name] = $4; order[++n] = name }
      END {
        goal["BM_RefreshScreen"] = "≤ 1000 µs and ≤ 4 × memcpy"
        goal["BM_Animoi"] = "≤ 2000 µs"
        goal["BM_MemcpyComposedBytes"] = "the yardstick"
        print "| benchmark | processor time (µs) | wall time (µs) | goal |"
        print "|---|---|---|---|"
        for (i = 1; i <= n; i++) {
          base = order[i]; sub(/\/.*/, "", base)
          printf "| %s | %s | %s | %s |\n", order[i], cpu[order[i]], real[order[i]], goal[base]
        }
        print ""
        for (panel = 1; panel >= 0; panel--) {
          compose = cpu["BM_RefreshScreen/panel:" panel]; copy = cpu["BM_MemcpyComposedBytes/panel:" panel]
          if (copy > 0) printf "- RefreshScreen with the panel %s: %.2f × memcpy of the same bytes\n", panel ? "open" : "closed", compose / copy
        }
      }'
}

# Medians of presenting a frame (every pixel changed, one figure changed) and of memcpy of the
# window's frame, and the ratio of a whole new frame to memcpy, by size.
present_table() {
  "$BUILD/bench/kolmurska_present_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    2>/dev/null | awk '
      $1 ~ /_median$/ {
        name = $1; sub(/_median$/, "", name); n_parts = split(name, part, "/")
        if (part[1] == "BM_PresentFrame") {
          w = part[2]; h = part[3]; sub(/.*:/, "", w); sub(/.*:/, "", h); size = w " × " h
          if (part[4] ~ /:1$/) { whole[size] = $4; order[++n] = size } else figure[size] = $4
        } else copy[part[2] " × " part[3]] = $4
      }
      END {
        print "| window | every pixel changed (µs) | one figure changed (µs) | memcpy of the output frame (µs) | every pixel / memcpy | goal |"
        print "|---|---|---|---|---|---|"
        for (i = 1; i <= n; i++) {
          size = order[i]
          ratio = copy[size] > 0 ? sprintf("%.2f", whole[size] / copy[size]) : "?"
          printf "| %s | %s | %s | %s | %s | ≤ 2 × memcpy |\n", size, whole[size], figure[size], copy[size], ratio
        }
      }'
}

# idle_cpu [ARGS...]: the game idle in Grandpa's house (IDLE_SCREEN: the Xvfb screen).
idle_cpu() {
  IDLE_SETUP='sleep 2; xdotool windowfocus --sync "$(window_named "Pelin Laukaisia")" key Return;
              sleep 6; for i in 1 2 3; do xdotool key space; sleep 2; done' \
    "$ROOT/bench/idle_cpu.sh" "$GAME_DIR/kolmurska" "$@"
}

idle_cpu_fullscreen_4k() { IDLE_SCREEN=3840x2160x24 idle_cpu --fullscreen; }

# The whole story full screen at 4K: the game's picture three times its size (the largest
# whole factor, so that the story's checks still see the game's own pixels), under openbox (the
# story's helpers start it for a fullscreen run: fullscreen is the window manager's job); the
# program runs under /usr/bin/time for its maximum resident set, and under bench/peak_memory.sh
# for what that set is made of.
story_peak_memory_4k() {
  local scratch started
  scratch=$(mktemp -d)
  started=$SECONDS
  if STORY_SCREEN=3840x2160x24 STORY_ARGS="--fullscreen --scale=integer" STORY_ZOOM=3 \
    STORY_WRAPPER="/usr/bin/time -f %M -o $scratch/max-rss $ROOT/bench/peak_memory.sh $scratch/parts" \
    "$ROOT/tests/e2e/test_story.sh" "$GAME_DIR" "$scratch" >"$scratch/story.log" 2>&1; then
    tail -n 1 "$scratch/max-rss" | awk -v s="$((SECONDS - started))" '{
      printf "the whole story, full screen at 3840 × 2160 (--fullscreen --scale=integer), played in %d s\n", s
      printf "peak memory (max RSS): %d KiB = %.1f MB (goal ≤ 100 MB)\n", $1, $1 * 1024 / 1e6 }'
    awk '{ printf "the largest sample, %.1f MB: the process'"'"'s own pages %.1f MB, the program'"'"'s and libraries'"'"' files %.1f MB, shared memory (the window'"'"'s image) %.1f MB\n", $2 * 1024 / 1e6, $4 * 1024 / 1e6, $6 * 1024 / 1e6, $8 * 1024 / 1e6 }' "$scratch/parts"
  else
    echo "not measured: the story did not play through"
    tail -n 5 "$scratch/story.log"
  fi
  rm -rf "$scratch"
}

walkthrough() {
  local program=$BUILD/bench/kolmurska_walkthrough
  if [ -x "$program" ]; then
    "$program" "$GAME_DIR" 3
  else
    echo "not measured: $program is not built"
  fi
}

# measure TITLE COMMAND...: a section with the command's output, also shown as it comes.
measure() {
  local title=$1
  shift
  echo "== $title" >&2
  section "$title"
  echo '```'
  "$@" 2>&1 | tee /dev/stderr
  echo '```'
}

{
  echo "# Performance record"
  echo
  echo "Written by bench/record.sh on $(date -u '+%Y-%m-%d %H:%M UTC'), build $(basename "$BUILD")," \
    "commit $(git -C "$ROOT" rev-parse --short HEAD)."
  echo
  echo "- processor: $(lscpu | sed -n 's/^Model name: *//p' | head -n 1)"
  echo "- cores: $(nproc) ($(lscpu | sed -n 's/^CPU(s): *//p') CPUs listed)"
  echo "- load average when the run began: $(cut -d' ' -f1-3 /proc/loadavg)"
  echo "- kernel: $(uname -r)"
  echo
  echo "The machine was shared with other builds and test runs while this ran: the figures are noisy."
  section "Compositor"
  echo "One RefreshScreen of a busy frame (background, hero, two sprites, a floor object, the"
  echo "panel with every icon, sunglasses, balloon) and one animation tick with the reading of its"
  echo "frame files, beside memcpy of as many bytes as the composing moves."
  echo
  compose_table | tee /dev/stderr
  section "Presenting a frame"
  echo "A changed frame of the game's 794 × 572 picture presented without a graphics card (dummy"
  echo "video driver): scaled into the window's own pixels, only the tiles that changed, the bar's"
  echo "texts drawn at the window's resolution; every pixel changed (a new room) and one figure's"
  echo "frame changed (an animation tick), beside memcpy of the window's whole frame."
  echo
  present_table | tee /dev/stderr
  measure "Idle CPU in Grandpa's house" idle_cpu
  measure "Idle CPU in Grandpa's house, full screen at 3840 × 2160" idle_cpu_fullscreen_4k
  measure "Start-up" "$ROOT/bench/startup.sh" "$GAME_DIR"
  measure "Headless walkthrough and peak memory" walkthrough
  measure "Peak memory of the whole story, full screen at 3840 × 2160" story_peak_memory_4k
} >"$LOG"
cp "$LOG" "$OUT"
echo "written: $OUT" >&2
