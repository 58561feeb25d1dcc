#!/bin/bash
# Start-up times of the real program in a real window under Xvfb, each the median of
# STARTUP_RUNS fresh starts (default 3):
#   launcher:    from exec to the launcher's window on screen and drawn      (goal: 300 ms)
#   first frame: from the key that ends the intro video to the first game
#                frame in the window (its top rows are Grandpa's house)      (goal: 200 ms)
# kolmurska_startup_probe watches the window (every 2 ms); it starts just before the program
# or the key, so each time also holds the start of that program or of xdotool.
#
#   bench/startup.sh [GAME_DIR [PROBE]]   (default: build/game, build/bench/kolmurska_startup_probe)
set -u
ROOT=$(cd "$(dirname "$0")/.." && pwd)
GAME_DIR=$(realpath "${1:-$ROOT/build/game}")
PROBE=$(realpath "${2:-$GAME_DIR/../bench/kolmurska_startup_probe}")
RUNS=${STARTUP_RUNS:-3}
. "$ROOT/tests/e2e/xvfb.sh"
. "$ROOT/tests/e2e/story_helpers.sh"

WORK=$(mktemp -d)
GAME=$WORK/game
SHOTS=$WORK/shots
GAME_PID="" GAME_LOG=""
mkdir -p "$SHOTS"
trap 'stop_game; stop_xvfb; rm -rf "$WORK"' EXIT
export LANG=C.UTF-8 SDL_AUDIODRIVER=dummy

stop_game() {
  [ -n "$GAME_PID" ] || return 0
  kill "$GAME_PID" 2>/dev/null
  wait "$GAME_PID" 2>/dev/null
  GAME_PID=""
}

# The foreword is gone (the whole window differs from it): the intro video plays.
WHOLE="0 0 794 572"
intro_playing() { clip_in_front && [ "$(window_hash $WHOLE)" != "$FOREWORD" ]; }

# One start: prints "LAUNCHER_MS FRAME_MS".
measure_once() {
  "$PROBE" launcher >"$WORK/launcher" &
  probe=$!
  start_game "$GAME"
  wait "$probe" || fail "the launcher did not show"
  answer_question Return "$(window_named "Pelin Laukaisia")"
  find_game_window
  skip_clip_until valikuvat/alku.bmp
  sleep 0.5
  FOREWORD=$(window_hash $WHOLE)
  press space
  wait_until 20 "the intro video" intro_playing
  sleep 1
  xdotool windowfocus --sync "$GAME_WID"
  "$PROBE" frame "$GAME_WID" "$HOUSE" >"$WORK/frame" &
  probe=$!
  xdotool key space
  wait "$probe" || fail "the first game frame did not come"
  echo "$(cat "$WORK/launcher") $(cat "$WORK/frame")"
  stop_game
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

[ -x "$PROBE" ] || { echo "no probe program $PROBE (build kolmurska_startup_probe)" >&2; exit 1; }
make_game_folder "$GAME_DIR" "$GAME" || fail "cannot make a game folder from $GAME_DIR"
HOUSE=$(find -L "$GAME/background" -maxdepth 1 -iname PapanTalo.bmp | head -n 1)
[ -n "$HOUSE" ] || fail "no picture background/PapanTalo.bmp in $GAME_DIR"
start_xvfb 1024x768x24 || fail "no Xvfb"
results=$WORK/results
for _ in $(seq "$RUNS"); do measure_once >>"$results"; done
launcher=$(cut -d' ' -f1 "$results" | median)
frame=$(cut -d' ' -f2 "$results" | median)
echo "launcher on screen after exec: $launcher ms (median of $RUNS: $(cut -d' ' -f1 "$results" | tr '\n' ' ')ms; goal 300 ms)"
echo "first game frame after the intro's last key: $frame ms (median of $RUNS: $(cut -d' ' -f2 "$results" | tr '\n' ' ')ms; goal 200 ms)"
