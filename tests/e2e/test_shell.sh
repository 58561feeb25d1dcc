#!/bin/bash
# The shell around the game, as a player meets it: --help and --version with no display, a
# usage error, no display at all; in a real window under Xvfb, M, - and + change the mixer's
# volume (read back through the program's KOL_SOUND_LOG lines), show a notice over the picture
# for about two seconds and are kept in settings.ini, while a command-line choice holds for its
# run only; F12 writes a PNG of the game's screen.
#
#   test_shell.sh GAME_DIR BUILD_DIR       (screenshots: BUILD_DIR/e2e-shots/shell)
set -u
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/xvfb.sh"
. "$HERE/story_helpers.sh"

begin_story_test "$1" "$2" shell
SETTINGS=$XDG_CONFIG_HOME/kolmurska/settings.ini

# run_without_display ARGS...: runs the program with no display named; RC, OUT and ERR are set.
run_without_display() {
  (cd "$GAME" && env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 ./kolmurska "$@") >"$WORK/out" 2>"$WORK/err"
  RC=$?
  OUT=$(cat "$WORK/out")
  ERR=$(cat "$WORK/err")
}

run_without_display --help
[ "$RC" -eq 0 ] || fail "--help ended with $RC: $ERR"
grep -q "^Käyttö: kolmurska \[VALINNAT\]$" <<<"$OUT" || fail "--help printed: $OUT"
grep -q -- "--volume=0..100" <<<"$OUT" || fail "--help does not name --volume"
[ -z "$ERR" ] || fail "--help wrote to stderr: $ERR"

run_without_display --version
[ "$RC" -eq 0 ] && [ "$OUT" = "Kolmurska 0.9.2 beta" ] || fail "--version: $RC '$OUT' '$ERR'"

run_without_display --scale=huge
[ "$RC" -eq 2 ] || fail "a bad --scale ended with $RC"
[ -z "$OUT" ] || fail "a usage error wrote to stdout: $OUT"
grep -qF 'kolmurska: valinnan --scale arvo "huge" ei kelpaa' <<<"$ERR" || fail "the usage error says: $ERR"

NO_DISPLAY_LINE="kolmurska: näyttöä ei löydy, joten pelin ikkunaa ei voi avata (onko DISPLAY asetettu?)"
run_without_display
[ "$RC" -eq 1 ] || fail "with no display the program ended with $RC"
[ "$ERR" = "$NO_DISPLAY_LINE" ] || fail "with no display stderr was: $ERR"
n=250
while [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
(cd "$GAME" && DISPLAY=":$n" timeout 60 ./kolmurska) >/dev/null 2>"$WORK/err"
RC=$?
[ "$RC" -eq 1 ] && [ "$(cat "$WORK/err")" = "$NO_DISPLAY_LINE" ] ||
  fail "with a display no one serves: $RC $(cat "$WORK/err")"

export KOL_SOUND_LOG=1
# mixer_volume: the last mixer volume the program reported.
mixer_volume() { grep '^sound: mixer volume ' "$GAME_LOG" | tail -1 | awk '{ print $4 }'; }
volume_is() { [ "$(mixer_volume)" = "$1" ]; }
wait_volume() { wait_until 20 "the mixer volume $1" volume_is "$1"; }
setting_is() { grep -qx "$1 = $2" "$SETTINGS"; }
screenshot_made() { compgen -G "$XDG_PICTURES_DIR/kolmurska-*.png" >/dev/null; }
game_ended() { ! kill -0 "$GAME_PID" 2>/dev/null; }
# stop_game: SIGTERM ends the program.
stop_game() {
  kill -TERM "$GAME_PID"
  wait_until 20 "the end after SIGTERM" game_ended
  wait "$GAME_PID"
  GAME_PID=""
}

# The stored 70 % and the command line's 40 % for one run, which leaves the file alone.
mkdir -p "$(dirname "$SETTINGS")"
printf '[sound]\nvolume = 70\n' >"$SETTINGS"
start_game "$GAME"
wait_volume 90
stop_game
(cd "$GAME" && exec ./kolmurska --volume=40) >"$GAME_LOG" 2>&1 &
GAME_PID=$!
wait_volume 51
stop_game
[ "$(cat "$SETTINGS")" = "$(printf '[sound]\nvolume = 70')" ] || fail "the command line changed the file: $(cat "$SETTINGS")"

# The keys in the game's window.
NOTICE="700 14 60 12"
start_to_house "$GAME"
wait_volume 90
press m
wait_volume 0
wait_until 5 "the notice" differs_from_room $NOTICE
snap muted
setting_is muted yes || fail "M was not kept: $(cat "$SETTINGS")"
wait_until 10 "the notice to go" is_room_there $NOTICE
press m
wait_volume 90
press minus
wait_volume 77
setting_is volume 60 && setting_is muted no || fail "- was not kept: $(cat "$SETTINGS")"
press plus
wait_volume 90
setting_is volume 70 || fail "+ was not kept: $(cat "$SETTINGS")"
press KP_Subtract
wait_volume 77

# F12: a PNG of the game's own screen in the pictures folder, and a notice.
wait_until 10 "the notice to go" is_room_there $NOTICE
press F12
wait_until 10 "the screenshot" screenshot_made
shot=$(ls "$XDG_PICTURES_DIR"/kolmurska-*.png | head -1)
[ "$(identify -format '%m %w %h' "$shot")" = "PNG 794 572" ] || fail "the screenshot is $(identify "$shot")"
picture_hash "$ROOM_PICTURE" 0 0 794 6
[ "$(region_hash "$shot" 0 0 794 6)" = "$PICTURE_HASH" ] || fail "the screenshot does not show the room"
picture_hash "$ROOM_PICTURE" $NOTICE
[ "$(region_hash "$shot" $NOTICE)" = "$PICTURE_HASH" ] || fail "the notice is in the screenshot"
wait_until 5 "the screenshot's notice" differs_from_room $NOTICE
snap screenshot-notice

quit_with_esc
check_log
echo "shell: all checks passed"
