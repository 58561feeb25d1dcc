#!/bin/bash
# The inventory panel in a real window under Xvfb, with a saved game's things in it: the pointer
# resting on the coin names it beside the pointer; KATSO on the coin and then on the coffee
# makes the hero say what each is while the panel stays open; a question asked over the panel
# covers it without the name line, SELVÄ staying as it was; SELVÄ closes the panel.
#
#   test_panel_items.sh GAME_DIR BUILD_DIR      (screenshots: BUILD_DIR/e2e-shots/panel-items)
set -u
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/xvfb.sh"
. "$HERE/story_helpers.sh"
. "$HERE/player_helpers.sh"
. "$HERE/name_line_helpers.sh"

name_line_finder "$2"
begin_story_test "$1" "$2" panel-items
start_to_house "$GAME"
# The gum of a new game, and the coin, the teeth, the stranger's pass, the photo, the CD, the
# stone and the coffee.
write_save 1 14=1 16=1 19=1 21=1 23=1 26=1 27=1
load_saved_room background/PapanTalo.bmp

COIN="403 185"
COFFEE="260 331"
# Where the name line goes above a pointer on the coin.
REGION="253 125 300 80"
# "SELVÄ" on its plate at the panel's foot.
SELVA="356 414 64 32"

verb KATSO
verb TAVARAT
wait_panel
sleep 0.5 # SELVÄ comes with the panel's next frame
point_at $QUIET_SPOT
open=$(shot panel-open)
"$FINDER" "kolikko" "$(crop_of "$open")" >/dev/null && fail "the coin is named before the pointer comes"

point_at $COIN
hover=$(shot hover-coin)
found=$("$FINDER" "kolikko" "$(crop_of "$hover")") || fail "no \"kolikko\" beside the pointer on the coin ($hover)"
echo "kolikko: $found in the crop $REGION"
"$FINDER" "KATSO kolikko" "$(crop_of "$hover")" >/dev/null && fail "an item's name comes without the verb"

before=$(status_hash)
click $COIN
wait_status_change "$before"
sleep 1 # the new line's flash is over
shot katso-coin >/dev/null
differs_from_room $PANEL || fail "the panel closed when KATSO looked at the coin"
coin_line=$(status_hash)

click $COFFEE
wait_status_change "$coin_line"
sleep 1
shot katso-coffee >/dev/null
differs_from_room $PANEL || fail "the panel closed when KATSO looked at the coffee"

# A question over the panel, the pointer back on the coin: no name line over the question, and
# SELVÄ as it was before the question.
point_at $COIN
selva_before=$(window_hash $SELVA)
press F2
wait_box "$GAME_WID" || fail "no save question"
question=$(shot question-over-panel)
"$FINDER" "kolikko" "$(crop_of "$question")" >/dev/null && fail "the name line shows over the question"
[ "$(window_hash $SELVA)" = "$selva_before" ] || fail "SELVÄ changed under the question ($question)"
xdotool windowfocus --sync "$GAME_WID" key Escape
wait_box_left "$GAME_WID" || fail "the question stayed after Esc"
point_at $QUIET_SPOT
point_at $COIN
"$FINDER" "kolikko" "$(crop_of "$(shot after-question)")" >/dev/null || fail "the coin is not named after the question"

read -r x y w h <<<"$SELVA"
click $((x + w / 2)) $((y + h / 2))
wait_shows "$ROOM_PICTURE"
quit_with_esc
check_log
echo "panel items: all checks passed"
