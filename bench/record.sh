#!/bin/bash
# The performance record: runs every measurement once, prints it and writes bench/RESULTS.md
# with the machine it ran on.
#   - compose (RefreshScreen of a busy frame) and the animation tick, beside memcpy of the
#     bytes they move (kolmurska_bench, medians of 5 repetitions, processor time);
#   - the idle CPU of the game in Grandpa's house (bench/idle_cpu.sh);
#   - the start-up times (bench/startup.sh);
#   - the headless walkthrough's wall time and the peak memory over the whole playthrough
#     (kolmurska_walkthrough, when it is built).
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

idle_cpu() {
  IDLE_SETUP='sleep 2; xdotool windowfocus --sync $(window_named Kolmurska) key Return;
              sleep 6; for i in 1 2 3; do xdotool key space; sleep 2; done' \
    "$ROOT/bench/idle_cpu.sh" "$GAME_DIR/kolmurska"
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
  section "Compositor"
  echo "One RefreshScreen of a busy frame (background, hero, two sprites, a floor object, the"
  echo "panel with every icon, sunglasses, balloon) and one animation tick with the reading of its"
  echo "frame files, beside memcpy of as many bytes as the composing moves."
  echo
  compose_table | tee /dev/stderr
  measure "Idle CPU in Grandpa's house" idle_cpu
  measure "Start-up" "$ROOT/bench/startup.sh" "$GAME_DIR"
  measure "Headless walkthrough and peak memory" walkthrough
} >"$LOG"
cp "$LOG" "$OUT"
echo "written: $OUT" >&2
