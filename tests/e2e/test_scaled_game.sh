#!/bin/bash
# The game itself in a window resized to twice its size, under Xvfb: Katso on grandpa through
# the doubled picture gets the answer it gets at 1x (the status line, compared back at 1x),
# and a click on his rectangle's left edge, which is no part of him, gets none at 2x either
# (grandma's answer stays on the status line).
#
#   test_scaled_game.sh GAME_DIR BUILD_DIR      (screenshots: BUILD_DIR/e2e-shots/scaled-game)
set -u
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/xvfb.sh"
. "$HERE/story_helpers.sh"

# Room for a 2x window; the game still opens at 1x (twice its height is over 90 % of 1200).
STORY_SCREEN=1920x1200x24
begin_story_test "$1" "$2" scaled-game
start_to_house "$GAME"

# At 1x: Katso on grandpa; his answer's status line is kept. Then Katso on grandma, whose
# line stays on the status line until the next answer.
verb KATSO
before=$(status_hash)
click 600 360
wait_status_change "$before"
sleep 1
answer=$(status_hash)
snap answer-1x
click 480 300
wait_status_change "$answer"
sleep 1

# resize_to W H: the window system moves the window to the corner and resizes it.
resize_to() {
  xdotool windowmove "$GAME_WID" 0 0 windowsize "$GAME_WID" "$1" "$2"
  wait_until 10 "the window at $1 x $2" window_size_is "$1" "$2"
  sleep 0.5
}
window_size_is() { xwininfo -id "$GAME_WID" | grep -q "Width: $1$" && xwininfo -id "$GAME_WID" | grep -q "Height: $2$"; }
status_2x_hash() { window_hash 44 1012 840 32; }
status_is() { [ "$(status_hash)" = "$1" ]; }

resize_to 1588 1144
snap room-2x
# Grandpa's rectangle begins at column 520, and its edge is outside it: the two window
# columns of that logical column miss him.
quiet=$(status_2x_hash)
click 1040 720
click 1041 721
sleep 2
[ "$(status_2x_hash)" = "$quiet" ] || fail "a click on grandpa's left edge was answered at 2x"
click 1201 721
wait_until 10 "the answer at 2x" eval '[ "$(status_2x_hash)" != "$quiet" ]'
snap answer-2x
resize_to 794 572
wait_until 10 "the same answer as at 1x" status_is "$answer"
check_log
echo "scaled game: all checks passed"
