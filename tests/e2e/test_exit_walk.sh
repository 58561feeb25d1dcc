#!/bin/bash
# A click on a door in the yard walks the hero to it before the next room shows: halfway he
# is still in the yard, nearer the door than where he stood; then the stage door's room
# shows. A right click during that walk changes his mind: he stays in the yard.
#
#   test_exit_walk.sh GAME_DIR BUILD_DIR   (screenshots: BUILD_DIR/e2e-shots/exit-walk)
set -u
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/xvfb.sh"
. "$HERE/story_helpers.sh"
. "$HERE/player_helpers.sh"

begin_story_test "$1" "$2" exit-walk
start_to_house "$GAME"
write_save 4
YARD=background/piha.bmp
ENTRANCE=background/enterbs.bmp

# Where the hero's figure shows in the yard: his legs, below the door and the dark spot's
# hotspot name, above the bar.
LEGS="0 400 794 90"
DOOR_X=419 DOOR_Y=200

# hero_left: the left edge of what is drawn over the yard's floor.
hero_left() {
  local left right
  read -r left right < <(figure_box $LEGS) || fail "no hero on the yard's floor"
  echo "$left"
}

# Into the yard from the saved game, the hero standing where the yard puts him.
enter_yard() {
  load_saved_room "$YARD"
  wait_still $LEGS
}

enter_yard
import -window "$GAME_WID" "$SHOTS/1-yard.png"
start=$(hero_left)
echo "in the yard the hero's figure starts at x $start"

# The door: he walks there first.
click $DOOR_X $DOOR_Y
sleep 0.5
import -window "$GAME_WID" "$SHOTS/2-walking-to-the-door.png"
shows "$YARD" || fail "the room changed before he reached the door"
halfway=$(hero_left)
echo "0.5 s after the click his figure starts at x $halfway"
[ "$halfway" -lt "$start" ] || fail "he did not walk toward the door (from $start to $halfway)"
wait_shows "$ENTRANCE" 20
ROOM_PICTURE=$ENTRANCE
import -window "$GAME_WID" "$SHOTS/3-stage-door-room.png"
echo "the stage door's room came after the walk"

# Back in the yard: the door clicked, then a right click on the floor to the right.
enter_yard
click $DOOR_X $DOOR_Y
sleep 0.5
click 700 450 3
wait_still $LEGS
sleep 2
import -window "$GAME_WID" "$SHOTS/4-changed-his-mind.png"
shows "$YARD" || fail "a right click during the walk did not keep him in the yard"
back=$(hero_left)
echo "after the right click he stands at x $back, in the yard"
[ "$back" -gt "$halfway" ] || fail "he did not turn back to the right ($back)"

quit_with_esc
check_log
echo "exit walk: all checks passed"
