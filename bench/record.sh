#!/bin/bash
# The performance record: runs every measurement once, prints it and writes bench/RESULTS.md
# with the machine it ran on.
#   - compose (RefreshScreen of a busy frame) and the animation tick, beside memcpy of the
#     bytes they move (kolmurska_bench, medians of 5 repetitions, processor time);
#   - presenting a changed frame without a graphics card at 1:1, 2x and 4K (every pixel
#     changed, and one figure), beside memcpy of the output frame (kolmurska_present_bench,
#     medians of 5 repetitions, processor time);
#   - the idle CPU of the game in Grandpa's house, in its window and full screen at 4K
#     (bench/idle_cpu.sh), as a player starts it and with each renderer a machine without a
#     graphics card can take;
#   - the start-up times (bench/startup.sh);
#   - the headless walkthrough's wall time and the peak memory over the whole playthrough
#     (kolmurska_walkthrough, when it is built);
#   - the peak memory of the whole story played in a 1x window and full screen at 4K under
#     Xvfb, with the real clicks and keys of tests/e2e/test_story.sh, by renderer.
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

# The ways a machine without a graphics card can draw (Xvfb's OpenGL is Mesa's software
# rasteriser), each asked for by name, beside the default a player gets: the renderer option
# of each row ("" = none, as a player starts the game).
RENDERERS=("" --renderer=software --renderer=gpu)
renderer_name() { case $1 in "") echo "default (auto)" ;; --renderer=software) echo "window's own pixels (software)" ;; *) echo "OpenGL on Mesa's llvmpipe (gpu)" ;; esac; }

# idle_percent [ARGS...]: the game idle in Grandpa's house (IDLE_SCREEN: the Xvfb screen), in
# % of one core.
idle_percent() {
  IDLE_SETUP='sleep 2; xdotool windowfocus --sync "$(window_named "Pelin Laukaisia")" key Return;
              sleep 6; for i in 1 2 3; do xdotool key space; sleep 2; done' \
    "$ROOT/bench/idle_cpu.sh" "$GAME_DIR/kolmurska" "$@" 2>&1 | sed -n 's/.*: \([0-9.]*\) % of one core$/\1/p'
}

idle_table() {
  echo "| renderer | in its window (1024 × 768 screen) | full screen at 3840 × 2160 | goal |"
  echo "|---|---|---|---|"
  for option in "${RENDERERS[@]}"; do
    window=$(idle_percent $option)
    full=$(IDLE_SCREEN=3840x2160x24 idle_percent $option --fullscreen)
    printf '| %s | %s %% | %s %% | %s |\n' "$(renderer_name "$option")" "${window:-?}" "${full:-?}" \
      "$([ -z "$option" ] && echo "≤ 1 %" || echo "")"
  done
}

# story_memory SCREEN ZOOM ARGS...: the whole story under Xvfb with the real clicks and keys
# of tests/e2e/test_story.sh, under /usr/bin/time for the maximum resident set and under
# bench/peak_memory.sh for what that set is made of. ZOOM is the whole factor the picture is
# shown at (so that the story's checks still see the game's own pixels).
story_memory() {
  local screen=$1 zoom=$2 scratch started
  shift 2
  scratch=$(mktemp -d)
  started=$SECONDS
  if STORY_SCREEN=$screen STORY_ARGS="$*" STORY_ZOOM=$zoom \
    STORY_WRAPPER="/usr/bin/time -f %M -o $scratch/max-rss $ROOT/bench/peak_memory.sh $scratch/parts" \
    "$ROOT/tests/e2e/test_story.sh" "$GAME_DIR" "$scratch" >"$scratch/story.log" 2>&1; then
    tail -n 1 "$scratch/max-rss" | awk -v s="$((SECONDS - started))" -v args="$*" -v screen="$screen" '{
      printf "the whole story on a %s screen (%s), played in %d s\n", screen, args == "" ? "no options" : args, s
      printf "peak memory (max RSS): %d KiB = %.1f MB\n", $1, $1 * 1024 / 1e6 }'
    awk '{ printf "the largest sample, %.1f MB: the process'"'"'s own pages %.1f MB, the program'"'"'s and libraries'"'"' files %.1f MB, shared memory (the window'"'"'s image) %.1f MB\n", $2 * 1024 / 1e6, $4 * 1024 / 1e6, $6 * 1024 / 1e6, $8 * 1024 / 1e6 }' "$scratch/parts"
  else
    echo "not measured: the story did not play through"
    tail -n 5 "$scratch/story.log"
  fi
  rm -rf "$scratch"
}

# Each renderer: the story in a 1x window (goal: max RSS ≤ 100 MB) and full screen at 4K,
# three times the picture (goal: the process's own pages ≤ 64 MB).
story_memory_by_renderer() {
  for option in "${RENDERERS[@]}"; do
    echo "--- $(renderer_name "$option")"
    story_memory 1024x768x24 1 $option
    story_memory 3840x2160x24 3 --fullscreen --scale=integer $option
  done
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
  section "Idle CPU in Grandpa's house"
  echo "The game left idle in its first room for 30 s under Xvfb, in % of one core, by renderer."
  echo
  idle_table | tee /dev/stderr
  measure "Start-up" "$ROOT/bench/startup.sh" "$GAME_DIR"
  measure "Headless walkthrough and peak memory" walkthrough
  measure "Peak memory of the whole story, by renderer: 1× window (goal ≤ 100 MB) and full screen at 3840 × 2160 (goal: own pages ≤ 64 MB)" story_memory_by_renderer
} >"$LOG"
cp "$LOG" "$OUT"
echo "written: $OUT" >&2
