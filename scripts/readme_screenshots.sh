#!/bin/bash
# The README's pictures, taken from the real game under Xvfb: Grandpa's house with the name
# under the pointer, the same room with every hotspot shown (Space held), and a conversation
# with grandma. Written as small PNGs into docs/.
#
#   scripts/readme_screenshots.sh [GAME_DIR [OUT_DIR]]      (defaults: build/game, docs)
set -u
ROOT=$(cd "$(dirname "$0")/.." && pwd)
GAME_DIR=$(cd "${1:-$ROOT/build/game}" && pwd) || exit 1
OUT=$(mkdir -p "${2:-$ROOT/docs}" && cd "${2:-$ROOT/docs}" && pwd)
SCRATCH=$(mktemp -d)
. "$ROOT/tests/e2e/xvfb.sh"
. "$ROOT/tests/e2e/story_helpers.sh"

STORY_ZOOM=1 ZOOM=1
begin_story_test "$GAME_DIR" "$SCRATCH" readme
start_to_house "$GAME"

GRANDMA="483 299"
# keep NAME: the game window as docs/NAME.png, its colours reduced so the file stays small.
keep() {
  import -window "$GAME_WID" "$SHOTS/$1.png" 2>/dev/null || fail "no screenshot $1"
  convert "$SHOTS/$1.png" -colors 255 -strip "PNG8:$OUT/$1.png" || fail "cannot write $OUT/$1.png"
  echo "$OUT/$1.png"
}

verb KATSO
xdotool mousemove --window "$GAME_WID" $GRANDMA
sleep 0.5
keep screenshot-house

xdotool windowfocus --sync "$GAME_WID" keydown space
sleep 0.5
keep screenshot-hotspots
xdotool keyup space
sleep 0.3

talk_to $GRANDMA
xdotool mousemove --window "$GAME_WID" 120 60
sleep 0.5
keep screenshot-talk
say_goodbye

quit_with_esc
rm -rf "$SCRATCH"
