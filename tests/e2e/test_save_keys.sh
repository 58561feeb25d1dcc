#!/bin/bash
# The keyboard's saved game in a real window under Xvfb: F3 before any save shows the failure
# notice and the game goes on; F2 answered with Return writes savedgame.sav; F3 then loads it;
# Esc ends the program through the credits.
#
#   test_save_keys.sh GAME_DIR BUILD_DIR       (screenshots: BUILD_DIR/e2e-shots/save-keys)
set -u
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/xvfb.sh"
. "$HERE/story_helpers.sh"

# box_height: the height of the message box now open.
box_height() {
  box=$(wait_for_window "$BOX_CAPTION") || fail "no message box"
  xwininfo -id "$box" | awk '/Height:/ { print $2 }'
}

begin_story_test "$1" "$2" save-keys
start_to_house "$GAME"
SAVE=$GAME/savedgame.sav

# F3 with nothing saved: the question, then the two-line failure notice; the house goes on.
press F3
answer_question Return
failure_height=$(box_height)
snap load-failure
answer_question Return
[ -e "$SAVE" ] && fail "a failed load left a saved game"
kill -0 "$GAME_PID" 2>/dev/null || fail "the program ended after the failed load"
wait_shows "$ROOM_PICTURE"
talk_to 480 300
say_line 1
say_goodbye

# F2 answered with Return: the notice, and the file in the program's folder.
press F2
answer_question Return
saved_height=$(box_height)
snap saved
answer_question Return
[ "$failure_height" -gt "$saved_height" ] ||
  fail "the failure notice ($failure_height px) is not taller than the one-line notice ($saved_height px)"
[ -f "$SAVE" ] || fail "F2 wrote no savedgame.sav"
lines=$(wc -l <"$SAVE")
[ "$lines" -eq 31 ] || fail "savedgame.sav has $lines lines, not 31"
[ "$(head -c 21 "$SAVE")" = "$(printf ' 1 \r\n 1 \r\n 70  230 \r\n')" ] ||
  fail "savedgame.sav does not begin with the house, the day and the hero's place: $(head -3 "$SAVE" | od -c | head -3)"
[ "$(sed -n 31p "$SAVE")" = $' 1 \r' ] || fail "savedgame.sav does not record the greeting of grandma"

# F3 now loads it back into the house.
press F3
answer_question Return
snap loaded
answer_question Return
wait_shows "$ROOM_PICTURE"
kill -0 "$GAME_PID" 2>/dev/null || fail "the program ended after loading"

quit_with_esc
check_log
echo "save keys: all checks passed"
