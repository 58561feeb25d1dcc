#!/bin/bash
# The keyboard's saved game and the help in a real window under Xvfb. The questions, notices
# and help are drawn inside the game's window: F2 answered with Esc or a click on "Ei" saves
# nothing; F3 before any save shows the failure notice and the game goes on; F2 answered with
# Return writes savedgame.sav; F3 then loads it; Apua shows the help, which scrolls and closes
# with Esc; Esc ends the program through the credits.
#
#   test_save_keys.sh GAME_DIR BUILD_DIR       (screenshots: BUILD_DIR/e2e-shots/save-keys)
set -u
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/xvfb.sh"
. "$HERE/story_helpers.sh"

# box_height: the height of the box now shown in the game's window.
box_height() {
  wait_box "$GAME_WID" || fail "no box in the window"
  read -r _ top _ bottom <<<"$BOX"
  echo $((bottom - top + 1))
}

# no_save_after WHAT: no box comes back and no saved game appears.
no_save_after() {
  sleep 1
  box_in "$GAME_WID" >/dev/null && fail "$1: a box is shown"
  [ -e "$SAVE" ] && fail "$1 saved the game"
  return 0
}

begin_story_test "$1" "$2" save-keys
start_to_house "$GAME"
SAVE=$GAME/savedgame.sav

# F2's question inside the window, above the bar; Esc answers "Ei", and so does a click on it.
press F2
wait_box "$GAME_WID" || fail "F2 showed no question in the window"
snap save-question
read -r left top right bottom <<<"$BOX"
[ "$left" -gt 0 ] && [ "$top" -gt 0 ] && [ "$right" -lt 793 ] && [ "$bottom" -lt 500 ] ||
  fail "the question is not inside the picture: $BOX"
xdotool windowfocus --sync "$GAME_WID" key Escape
wait_box_left "$GAME_WID" || fail "Esc did not answer the question"
no_save_after "Esc"
press F2
wait_box "$GAME_WID" || fail "F2 showed no question the second time"
click_ei "$GAME_WID" "$BOX"
wait_box_left "$GAME_WID" || fail "a click on Ei did not answer the question"
no_save_after "A click on Ei"
wait_shows "$ROOM_PICTURE"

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

# Apua shows the help inside the window over the room; PageDown scrolls it; Esc closes it.
click 745 552
wait_box "$GAME_WID" || fail "Apua showed no help in the window"
snap help
read -r _ top _ bottom <<<"$BOX"
[ "$top" -eq 8 ] && [ "$bottom" -eq 563 ] || fail "the help does not fill the window: $BOX"
press Next
wait_box_left "$GAME_WID" || fail "PageDown did not scroll the help"
wait_box "$GAME_WID" || fail "the help closed on PageDown"
snap help-scrolled
press Escape
wait_box_left "$GAME_WID" || fail "Esc did not close the help"
wait_shows "$ROOM_PICTURE"

quit_with_esc
check_log
echo "save keys: all checks passed"
