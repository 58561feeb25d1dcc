#!/bin/bash
# CPU use of a program left idle in a real window: starts it under Xvfb, lets it settle, then
# prints its CPU time over IDLE_SECONDS (default 30) in % of one core, from the utime and
# stime of /proc/<pid>/stat. Goal: at most 1 %.
#
#   bench/idle_cpu.sh [PROGRAM [ARGS...]]      (default: build/game/kolmurska)
#
# IDLE_SCREEN is the Xvfb screen (default 1024x768x24); e.g. the game full screen at 4K:
#   IDLE_SCREEN=3840x2160x24 bench/idle_cpu.sh build/game/kolmurska --fullscreen
#
# IDLE_SETUP, if set, is shell code run once the program has started (DISPLAY set, the
# helpers of tests/e2e/xvfb.sh at hand) to bring it where it should idle; for the game, past
# the launcher's question and the clips into the first room:
#   IDLE_SETUP='sleep 2; xdotool windowfocus --sync "$(window_named "Pelin Laukaisia")" key Return;
#               sleep 6; for i in 1 2 3; do xdotool key space; sleep 2; done'
set -u
ROOT=$(cd "$(dirname "$0")/.." && pwd)
SECONDS_IDLE=${IDLE_SECONDS:-30}
SETTLE=${IDLE_SETTLE_SECONDS:-3}
if [ $# -eq 0 ]; then set -- "$ROOT/build/game/kolmurska"; fi
program=$(realpath "$1") || exit 1
shift
set -- "$program" "$@"
. "$ROOT/tests/e2e/xvfb.sh"

export LANG=C.UTF-8 SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
start_xvfb "${IDLE_SCREEN:-1024x768x24}" || exit 1
(cd "$(dirname "$1")" && exec "$@" >/dev/null 2>&1) &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; stop_xvfb' EXIT

# utime + stime of the process, in clock ticks.
cpu_ticks() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$pid/stat"; }

[ -n "${IDLE_SETUP:-}" ] && (eval "$IDLE_SETUP")
sleep "$SETTLE"
kill -0 "$pid" 2>/dev/null || { echo "the program ended before the measurement" >&2; exit 1; }
start=$(cpu_ticks)
sleep "$SECONDS_IDLE"
kill -0 "$pid" 2>/dev/null || { echo "the program ended during the measurement" >&2; exit 1; }
end=$(cpu_ticks)
hz=$(getconf CLK_TCK)
awk -v t="$((end - start))" -v hz="$hz" -v s="$SECONDS_IDLE" -v prog="$(basename "$1")" \
  'BEGIN { printf "%s idle for %d s: %.2f %% of one core\n", prog, s, 100 * t / hz / s }'
