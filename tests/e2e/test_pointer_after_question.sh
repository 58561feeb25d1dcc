#!/bin/bash
# The pointer after a question answered with the mouse: in the dentist's reception, with the
# pointer on the door out, F2 is answered with clicks on "Kyllä" and then "OK"; a click where
# the OK button was, without moving the pointer, is a click there (on the counter), not on the
# door: the game stays in the reception.
#
#   test_pointer_after_question.sh GAME_DIR BUILD_DIR   (screenshots: BUILD_DIR/e2e-shots/pointer-after-question)
set -u
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/xvfb.sh"
. "$HERE/story_helpers.sh"
. "$HERE/player_helpers.sh"

# click_button WID FRAME WHICH: a click on the box's first button (kylla) or on its middle (ok).
click_button() {
  local l t r b x y width
  read -r l t r b <<<"$2"
  y=$((b - 2 - 12 - 4))
  import -window "$1" "$WORK/overlay.png" 2>/dev/null
  width=$(identify -format '%w' "$WORK/overlay.png")
  case $3 in
    ok) x=$((width / 2)) ;;
    kylla) x=$(strip_colours "$WORK/overlay.png" 0 "$y" "$width" 1 | awk -v m=$((width / 2)) '
             { c[$1] = $2 }
             END { for (x = m; x > 0 && c[x] != "FFFFFF"; x--) ; print x - 10 }') ;;
  esac
  xdotool mousemove --window "$1" "$x" "$y" click 1
  echo "$x $y"
}

begin_story_test "$1" "$2" pointer-after-question
start_to_house "$GAME"
write_save 2
load_saved_room background/hammas.bmp

xdotool mousemove --window "$GAME_WID" 763 343
sleep 1
snap pointer-on-the-door

press F2
wait_box "$GAME_WID" || fail "F2 showed no question"
snap save-question
click_button "$GAME_WID" "$BOX" kylla >/dev/null
wait_box_left "$GAME_WID" || fail "a click on Kyllä did not answer the question"
wait_box "$GAME_WID" || fail "no notice after saving"
snap saved-notice
read -r x y < <(click_button "$GAME_WID" "$BOX" ok)
wait_box_left "$GAME_WID" || fail "a click on OK did not close the notice"
[ -f "$GAME/savedgame.sav" ] || fail "Kyllä saved nothing"
sleep 0.5
echo "OK was at $x, $y; a click there again"
xdotool click 1
sleep 2
snap after-the-click
shows "$ROOM_PICTURE" || fail "the click on the counter took the hero out of the door"

quit_with_esc
check_log
echo "pointer after a question: all checks passed"
