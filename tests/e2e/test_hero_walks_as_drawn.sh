#!/bin/bash
# Near a room's right edge the hero's figure is drawn left of where his place says, so that
# all of him stays in the window; his walks go by the figure the player sees. In the
# dentist's reception (loaded from a saved game, as a player comes back to it): a right click
# 34 pixels right of the drawn figure's walking point never takes him left, and a click at
# x 760 takes him to the right as far as he may go, his figure whole in the window.
#
#   test_hero_walks_as_drawn.sh GAME_DIR BUILD_DIR   (screenshots: BUILD_DIR/e2e-shots/hero-walks-as-drawn)
set -u
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/xvfb.sh"
. "$HERE/story_helpers.sh"
. "$HERE/player_helpers.sh"

begin_story_test "$1" "$2" hero-walks-as-drawn
start_to_house "$GAME"
write_save 2
load_saved_room background/hammas.bmp

# The hero stands right of the counter; Sandra (left of x 340) and the bar stay out of it.
FLOOR="340 215 454 280"
# His walking point: 80 pixels right of his block's left edge, which lies the standing
# picture's first inked column left of the figure's first column.
OFFSET=$(ink_left m0.bmp)
[ -n "$OFFSET" ] || fail "no ink in anim/m0.bmp"
walking_point() {
  local left right
  read -r left right < <(figure_box $FLOOR) || fail "no hero on the floor"
  [ "$right" -le 793 ] || fail "the figure reaches past the window: $left..$right"
  echo $((left - OFFSET + 80))
}
# The farthest right a figure may be drawn whole: his block's left edge at 794 - 156.
RIGHTMOST=$((794 - 156 + 80))

wait_still $FLOOR
import -window "$GAME_WID" "$SHOTS/entry.png"
start=$(walking_point)
echo "on entering, the drawn walking point is at $start"

click $((start + 34)) 490 3
wait_still $FLOOR
import -window "$GAME_WID" "$SHOTS/after-click-34-right.png"
after=$(walking_point)
echo "after a right click at $((start + 34)): $after"
[ "$after" -ge "$start" ] || fail "a click right of the figure took him $((start - after)) pixels left"
[ $(((after - start - 34) ** 2)) -le 400 ] || [ "$after" -eq "$RIGHTMOST" ] ||
  fail "he stopped at $after, not within 20 pixels of the click at $((start + 34))"

click 760 490 3
wait_still $FLOOR
import -window "$GAME_WID" "$SHOTS/after-click-760.png"
far=$(walking_point)
echo "after a right click at 760: $far"
[ $(((far - 760) ** 2)) -le 400 ] || [ "$far" -eq "$RIGHTMOST" ] ||
  fail "he stopped at $far, $((760 - far)) pixels short of the click at 760 and not at the edge"

quit_with_esc
check_log
echo "hero walks as drawn: all checks passed"
