#!/bin/bash
# The pointer's name line in a real window under Xvfb: in Grandpa's house with KATSO chosen,
# the pointer resting on grandma shows "KATSO mummo" beside it. The screenshot's region around
# the pointer is searched for the name on its dark plate as the game draws it; before the
# pointer comes, and for another name, it must not be found. Holding Space outlines the spots
# over the picture.
#
#   test_pointer_names.sh GAME_DIR BUILD_DIR      (screenshots: BUILD_DIR/e2e-shots/pointer-names)
set -u
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/xvfb.sh"
. "$HERE/story_helpers.sh"
. "$HERE/name_line_helpers.sh"

name_line_finder "$2"
begin_story_test "$1" "$2" pointer-names
start_to_house "$GAME"

# Grandma's middle, and the crop around it where the line goes (above the pointer).
GRANDMA="483 299"
REGION="333 240 300 80"

verb KATSO
point_at $QUIET_SPOT
before=$(crop_of "$(shot before-pointer)")
"$FINDER" "KATSO mummo" "$before" >/dev/null && fail "the name is there before the pointer rests on grandma"

point_at $GRANDMA
after=$(crop_of "$(shot katso-mummo)")
found=$("$FINDER" "KATSO mummo" "$after") || fail "no \"KATSO mummo\" beside the pointer on grandma ($SHOTS/katso-mummo.png)"
echo "KATSO mummo: $found in the crop $REGION"
"$FINDER" "KATSO pappa" "$after" >/dev/null && fail "the crop shows grandpa's name for grandma"
cmp -s "$before" "$after" && fail "the region did not change when the pointer came"

# Space held: the outlines and names over the picture; released: gone.
xdotool windowfocus --sync "$GAME_WID" keydown space
sleep 0.5
revealed=$(shot space-held)
xdotool keyup space
sleep 0.5
released=$(shot space-released)
# A column just inside grandma's left edge (448, 203 .. 396), where her outline's light line runs.
strip() { convert "$1" -crop "1x170+449+215" +repage -depth 8 rgb:- | md5sum; }
[ "$(strip "$revealed")" != "$(strip "$released")" ] || fail "Space did not outline grandma"

quit_with_esc
check_log
echo "pointer names: all checks passed"
