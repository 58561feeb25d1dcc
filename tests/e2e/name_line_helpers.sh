# Shell helpers for the real-window tests that look for the pointer's name line; source after
# story_helpers.sh, with the game's window at 1x. The line is searched for in a region of the
# window's screenshot (REGION="X Y W H", where the line goes for the pointer used), drawn on its
# dark plate as the game draws it.

# The finder program, built beside the tests.
name_line_finder() {
  FINDER=$(cd "$1" && pwd)/tests/e2e/kol_caption_finder
  [ -x "$FINDER" ] || { echo "no $FINDER" >&2; exit 1; }
  # The caption is looked for as drawn at the window's own size.
  STORY_ZOOM=1 ZOOM=1
}

# crop_of SHOT: the region of a window screenshot as a PPM file, printed.
crop_of() {
  read -r x y w h <<<"$REGION"
  convert "$1" -crop "${w}x${h}+${x}+${y}" +repage -depth 8 "ppm:$1.ppm" || fail "cannot crop $1"
  echo "$1.ppm"
}

# shot NAME: a screenshot of the game's window, its file printed.
shot() { import -window "$GAME_WID" "$SHOTS/$1.png" 2>/dev/null || fail "no screenshot $1"; echo "$SHOTS/$1.png"; }

# point_at X Y: the pointer rests there.
point_at() { xdotool mousemove --window "$GAME_WID" "$1" "$2"; sleep 0.5; }
