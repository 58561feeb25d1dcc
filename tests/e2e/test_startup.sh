#!/bin/bash
# Starting the game as a player may meet it:
# - a --data folder that is empty or holds something else, or a program folder without the
#   media, is told in one line before any window opens, as a missing folder is;
# - on a display started for the game alone (the server resets when its last client leaves,
#   as under xvfb-run), every start gets its window: opening the display must not close a
#   connection and make the server reset just as the game connects again;
# - on a display that takes the connection and never answers (a stopped X server), SIGTERM
#   and SIGINT end the waiting program at once, and without them it gives up with a line of
#   its own instead of waiting for ever.
#
#   test_startup.sh GAME_DIR BUILD_DIR
set -u
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/xvfb.sh"

GAME_DIR=$(cd "$1" && pwd)
WORK=$(mktemp -d)
GAME_PID=""
end_test() {
  [ -n "$GAME_PID" ] && kill -9 "$GAME_PID" 2>/dev/null
  [ -n "${XVFB_PID:-}" ] && kill -CONT "$XVFB_PID" 2>/dev/null
  stop_xvfb
  rm -rf "$WORK"
}
trap end_test EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# As a player runs it (xvfb.sh): no renderer forced, a home of its own for each X server.
export LANG=C.UTF-8 SDL_AUDIODRIVER=dummy
GAME=$GAME_DIR/kolmurska
# next_xvfb: the X server ended, and the next one gets a fresh home.
next_xvfb() {
  stop_xvfb
  fresh_user_folders
}

# run_game SECONDS ARGS...: runs the program, ended with SIGKILL after SECONDS; RC, OUT, ERR.
run_game() {
  local seconds=$1
  shift
  timeout -s KILL "$seconds" "$GAME" "$@" >"$WORK/out" 2>"$WORK/err"
  RC=$?
  OUT=$(cat "$WORK/out")
  ERR=$(cat "$WORK/err")
}

# --- folders without the media, told before any window --------------------------------------
start_xvfb || fail "no Xvfb"
mkdir -p "$WORK/empty" "$WORK/photos/2024" "$WORK/photos/kesä" "$WORK/halfway/anim" "$WORK/halfway/Background"
echo "kuvia" >"$WORK/photos/lue.txt"
MISSING_ALL="puuttuvat kansiot anim, animation, background, musics, objects ja valikuvat"
# expect_one_line RC LINE ARGS...: the program, given ARGS, ends with RC and LINE alone on stderr.
expect_one_line() {
  local rc=$1 line=$2
  shift 2
  run_game 10 "$@"
  [ "$RC" -eq "$rc" ] || fail "$* ended with $RC, not $rc; stderr: $ERR"
  [ "$ERR" = "kolmurska: $line" ] || fail "$* wrote to stderr: $ERR"
  [ -z "$OUT" ] || fail "$* wrote to stdout: $OUT"
}
expect_one_line 2 "kansiota $WORK/none ei ole" --data="$WORK/none"
expect_one_line 2 "kansiossa $WORK/empty ei ole pelin kuvia ja ääniä: siitä $MISSING_ALL" --data="$WORK/empty"
expect_one_line 2 "kansiossa $WORK/photos ei ole pelin kuvia ja ääniä: siitä $MISSING_ALL" --data="$WORK/photos"
expect_one_line 2 "kansiossa $WORK/halfway ei ole pelin kuvia ja ääniä: siitä puuttuvat kansiot animation, musics, objects ja valikuvat" \
  --data="$WORK/halfway"
# The program alone in a folder, nothing installed beside it.
mkdir -p "$WORK/alone"
cp "$GAME" "$WORK/alone/"
GAME=$WORK/alone/kolmurska
expect_one_line 1 "kansiossa $WORK/alone ei ole pelin kuvia ja ääniä: siitä $MISSING_ALL"
GAME=$GAME_DIR/kolmurska
next_xvfb

# --- a display for the game alone -----------------------------------------------------------
# Each start gets a server of its own (as xvfb-run gives), is the only client, and is ended
# once it has reached its sound, which comes after the display has been opened.
export KOL_SOUND_LOG=1
started() { grep -q '^sound: ' "$WORK/log"; }
runs=0
SECONDS=0
# Without the fix about one start in five failed; a loaded machine makes fewer starts in time.
while [ "$runs" -lt 20 ] && [ "$SECONDS" -lt 40 ]; do
  start_bare_xvfb || fail "no Xvfb"
  "$GAME" >"$WORK/log" 2>&1 &
  GAME_PID=$!
  for _ in $(seq 100); do
    started || ! kill -0 "$GAME_PID" 2>/dev/null || { sleep 0.1; continue; }
    break
  done
  started || fail "start $((runs + 1)) on a display of its own did not open the game: $(cat "$WORK/log")"
  kill -9 "$GAME_PID"
  wait "$GAME_PID" 2>/dev/null
  GAME_PID=""
  next_xvfb
  runs=$((runs + 1))
done
[ "$runs" -ge 8 ] || fail "only $runs starts in $SECONDS s"
unset KOL_SOUND_LOG

# --- a display that never answers -----------------------------------------------------------
start_bare_xvfb || fail "no Xvfb"
kill -STOP "$XVFB_PID"
game_ended() { ! kill -0 "$GAME_PID" 2>/dev/null; }
# ends_on SIGNAL: the program, waiting for the display, ends within 2 s of SIGNAL.
ends_on() {
  # A program started in the background of a script has SIGINT ignored; a player's has not.
  env --default-signal=INT "$GAME" >"$WORK/log" 2>&1 &
  GAME_PID=$!
  sleep 1
  game_ended && fail "the program did not wait for the stopped display: $(cat "$WORK/log")"
  kill -"$1" "$GAME_PID"
  for _ in $(seq 20); do
    game_ended && break
    sleep 0.1
  done
  game_ended || fail "SIG$1 did not end the program waiting for the display"
  wait "$GAME_PID" 2>/dev/null
  GAME_PID=""
}
ends_on TERM
ends_on INT
# Nothing sent: it gives up by itself and says why.
run_game 30
[ "$RC" -eq 1 ] || fail "waiting for the stopped display ended with $RC: $ERR"
[ "$ERR" = "kolmurska: näyttö $DISPLAY ei vastannut 10 sekunnissa, joten pelin ikkunaa ei voi avata" ] ||
  fail "waiting for the stopped display, stderr was: $ERR"

echo "startup: all checks passed"
