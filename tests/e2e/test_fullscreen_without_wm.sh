#!/bin/bash
# Fullscreen on an X server where no window manager runs (a kiosk, a bare remote X session):
# nobody answers the request, so the game covers the screen with its window itself. With
# fullscreen = yes in the settings file the game starts over the whole 1800 x 1300 screen with
# its whole picture (twice its size, centred: the integer scale); F11 brings the window back
# to its own size, the whole picture in it, and F11 again covers the screen once more. Never
# a picture laid out for the screen inside a window of the old size.
#
#   test_fullscreen_without_wm.sh GAME_DIR BUILD_DIR  (screenshots: BUILD_DIR/e2e-shots/fullscreen-without-wm)
set -u
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/xvfb.sh"
KOL_WM=none STORY_SCREEN=1800x1300x24 STORY_ZOOM=2
. "$HERE/story_helpers.sh"

window_size() { xwininfo -id "$GAME_WID" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }'; }
window_size_is() { [ "$(window_size)" = "$1 $2" ]; }

# house_shown_at W H: the window has that size and shows the whole room: its top rows, and
# the bar's right part (the flowers between TAVARAT and Apua).
house_shown_at() {
  wait_until 10 "the window at $1 x $2" window_size_is "$1" "$2"
  find_picture_origin
  wait_shows "$ROOM_PICTURE" 10
  picture_hash background/palkki.bmp 600 25 110 40
  [ "$(window_hash 600 525 110 40)" = "$PICTURE_HASH" ] || fail "the bar's right part is not shown"
}

begin_story_test "$1" "$2" fullscreen-without-wm
mkdir -p "$XDG_CONFIG_HOME/kolmurska"
printf '[window]\nfullscreen = yes\nscale = integer\n' >"$XDG_CONFIG_HOME/kolmurska/settings.ini"
start_to_house "$GAME"
house_shown_at 1800 1300
snap fullscreen
press F11
house_shown_at 1588 1144
snap window
press F11
house_shown_at 1800 1300
snap fullscreen-again
# Esc and "Kyllä" (the question's lines are too thick at this zoom for answer_question to see).
press Escape
sleep 1
press Return
end_with_credits credits
check_log
echo "fullscreen without a window manager: all checks passed"
