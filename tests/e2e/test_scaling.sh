#!/bin/bash
# The real window scaled under Xvfb: it opens at the desktop's whole factor; clicks through
# the scaled picture land on the form's own pixels (a label's first column takes them, the
# column before does not); the 2x picture is the 1x one enlarged, pixel for pixel, except the
# texts, which are drawn sharper at the window's resolution; a resized window keeps the
# aspect with black bars that take no clicks; Alt+Enter and F11 switch fullscreen on a
# 1920 x 1080 screen and never reach the program; a question there is answered with Return.
# Screenshots go to <build>/e2e-shots/scaling/.
#
#   test_scaling.sh GAME_DIR BUILD_DIR [PROGRAM]
#
# PROGRAM defaults to the probe program built beside this script.
set -u
BUILD_DIR=$(cd "$2" && pwd)
PROGRAM=${3:-$BUILD_DIR/tests/e2e/kol_window_probe}
SHOTS=$BUILD_DIR/e2e-shots/scaling
CAPTION="Kolmurska - versio 0.9.2 beta."
. "$(dirname "$0")/xvfb.sh"

. "$(dirname "$0")/probe_harness.sh"
. "$(dirname "$0")/overlay_helpers.sh"

# start_probe [ARGS]: the probe on the current display; WID is its window.
start_probe() {
  runs=$((runs + 1))
  LOG=$WORK/probe-$runs.log
  "$PROGRAM" --media "$WORK" "$@" >"$LOG" 2>&1 &
  probe_pid=$!
  # Searched by name at any depth: a window manager reparents it.
  WID=$(timeout 20 xdotool search --sync --onlyvisible --name "^$CAPTION\$" | head -1)
  [ -n "$WID" ] || { fail "the window '$CAPTION' did not appear"; exit 1; }
  for _ in $(seq 200); do
    grep -q "^shown " "$LOG" && return 0
    sleep 0.1
  done
  fail "the probe did not show its form"
}

stop_probe() {
  kill -TERM "$probe_pid"
  wait "$probe_pid"
  probe_pid=""
}

# client_size: "W H" of the probe's window now.
client_size() { xwininfo -id "$WID" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }'; }

# wait_size W H: the window reaches that size (the program answers a resize by painting).
wait_size() {
  for _ in $(seq 100); do
    [ "$(client_size)" = "$1 $2" ] && { sleep 0.5; return 0; }
    sleep 0.1
  done
  fail "the window is $(client_size), not $1 $2"
  return 1
}

# resize_to W H: the window system resizes the window.
resize_to() {
  xdotool windowsize "$WID" "$1" "$2"
  wait_size "$1" "$2"
}

# click_at X Y: a left click at a point of the window.
click_at() { xdotool mousemove --window "$WID" "$1" "$2" click 1; }

# presses: how many presses the probe has logged.
presses() { grep -c -E "^(mouse|label)down" "$LOG"; }

shot() { import -window "$WID" "$SHOTS/$1.png"; }

# pixel_at FILE X Y: "srgb(r,g,b)".
pixel_at() { convert "$1" -format "%[pixel:p{$2,$3}]" info: 2>/dev/null; }

# differing FILE1 FILE2 W H X Y: how many pixels of that rectangle differ between the two.
differing() {
  convert "$1" -crop "$3x$4+$5+$6" +repage "$WORK/first.png"
  convert "$2" -crop "$3x$4+$5+$6" +repage "$WORK/second.png"
  compare -metric AE "$WORK/first.png" "$WORK/second.png" null: 2>&1 | awk '{ print int($1) }'
}

# off_block_pixels FILE W H X Y: pixels of the rectangle that differ from their 2 x 2 block's
# first pixel; an enlargement by two has none.
off_block_pixels() {
  convert "$1" -crop "$2x$3+$4+$5" +repage "$WORK/crop.png"
  convert "$WORK/crop.png" -sample 50% -sample 200% "$WORK/blocks.png"
  compare -metric AE "$WORK/crop.png" "$WORK/blocks.png" null: 2>&1 | awk '{ print int($1) }'
}

# edge_pixels FILE W H X Y: pixels of the rectangle on a sharp edge (the Laplacian of the grey
# picture above half of its range).
edge_pixels() {
  convert "$1" -crop "$2x$3+$4+$5" +repage -colorspace Gray -define convolve:scale='!' \
    -morphology Convolve Laplacian:0 -threshold 50% -format "%[fx:int(mean*w*h+0.5)]" info:
}

rm -rf "$SHOTS"
mkdir -p "$SHOTS"

# --- On a 1800 x 1300 screen the window opens at twice the size. ---
start_xvfb 1800x1300x24 || exit 1
start_probe
wait_size 1588 1144
grep "^renderer" "$LOG"
shot twice

# Clicks through the doubled picture: both pixels of a block are the form's pixel.
while read -r x y game; do
  click_at "$x" "$y"
  expect "mousedown 1 $game"
  expect "mouseup 1 $game"
done <<'CLICKS'
200 400 100 200
201 401 100 200
1587 999 793 499
CLICKS
# The label OTA begins at the form's column 216: window column 432 takes the press, 431 is the
# bar's, which takes presses for nobody.
before=$(presses)
click_at 431 1080
sleep 0.5
[ "$(presses)" -eq "$before" ] || fail "a press left of the label reached something: $(tail -n 2 "$LOG")"
click_at 432 1080
expect "labeldown OTA 1"

# The same window at 1:1, then the comparison: the picture is the 1x picture enlarged by two,
# pixel for pixel; the texts (in the bar's left part) are drawn at the doubled size instead.
resize_to 794 572
shot once
convert "$SHOTS/once.png" -sample 200% "$SHOTS/once-enlarged.png"
# The picture above the bar, and the bar right of its texts.
[ "$(differing "$SHOTS/twice.png" "$SHOTS/once-enlarged.png" 1588 1000 0 0)" = 0 ] ||
  fail "the 2x picture is not the 1x picture enlarged"
[ "$(differing "$SHOTS/twice.png" "$SHOTS/once-enlarged.png" 988 144 600 1000)" = 0 ] ||
  fail "the 2x bar is not the 1x bar enlarged"
# The texts' area: the enlargement is whole 2 x 2 blocks; the drawn text has finer edges.
enlarged_off=$(off_block_pixels "$SHOTS/once-enlarged.png" 600 144 0 1000)
drawn_off=$(off_block_pixels "$SHOTS/twice.png" 600 144 0 1000)
enlarged_edges=$(edge_pixels "$SHOTS/once-enlarged.png" 600 144 0 1000)
drawn_edges=$(edge_pixels "$SHOTS/twice.png" 600 144 0 1000)
echo "text area at 2x: pixels off their 2x2 block: enlarged $enlarged_off, drawn $drawn_off;" \
  "sharp-edge pixels: enlarged $enlarged_edges, drawn $drawn_edges"
[ "$enlarged_off" = 0 ] || fail "the enlargement is not whole blocks"
[ "$drawn_off" -gt 100 ] || fail "the 2x texts are an enlargement ($drawn_off pixels off the blocks)"
[ "$drawn_edges" -gt "$enlarged_edges" ] || fail "the 2x texts are not sharper ($drawn_edges <= $enlarged_edges edge pixels)"

# The same at 2x through OpenGL where the machine has it (Mesa's, under Xvfb): the same picture.
# Its driver's leak at unloading is not ours to report.
stop_probe
SDL_RENDER_DRIVER=opengl ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" start_probe
if grep -q "^renderer opengl$" "$LOG"; then
  resize_to 1588 1144
  shot twice-opengl
  # The texts' blending may round otherwise; the picture may not.
  [ "$(differing "$SHOTS/twice.png" "$SHOTS/twice-opengl.png" 1588 1000 0 0)" = 0 ] &&
    [ "$(differing "$SHOTS/twice.png" "$SHOTS/twice-opengl.png" 988 144 600 1000)" = 0 ] ||
    fail "OpenGL shows another picture at 2x than the software renderer"
else
  echo "no OpenGL renderer here: $(grep "^renderer" "$LOG")"
fi

# A wide window: the picture keeps its aspect (972 x 700 from column 214), bars at the sides.
resize_to 1400 700
shot wide
[ "$(pixel_at "$SHOTS/wide.png" 100 300)" = "srgb(0,0,0)" ] || fail "no black bar left of the picture"
[ "$(pixel_at "$SHOTS/wide.png" 1300 300)" = "srgb(0,0,0)" ] || fail "no black bar right of the picture"
[ "$(pixel_at "$SHOTS/wide.png" 214 300)" != "srgb(0,0,0)" ] || fail "the picture does not begin at column 214"
before=$(presses)
click_at 100 300
click_at 213 300
sleep 0.5
[ "$(presses)" -eq "$before" ] || fail "a click on a bar reached the form: $(tail -n 2 "$LOG")"
click_at 214 300
expect "mousedown 1 0 245"
click_at 700 350
expect "mousedown 1 397 286"
stop_probe
stop_xvfb

# --- Fullscreen on a 1920 x 1080 screen, under a window manager. ---
fresh_user_folders
start_xvfb 1920x1080x24 || exit 1
start_probe
wait_size 794 572
xdotool windowfocus --sync "$WID" key alt+Return
expect "fullscreen 1"
wait_size 1920 1080
shot fullscreen
# 1080 rows high: the picture is 1499 wide from column 210.
[ "$(pixel_at "$SHOTS/fullscreen.png" 100 540)" = "srgb(0,0,0)" ] || fail "no black bar in fullscreen"
[ "$(pixel_at "$SHOTS/fullscreen.png" 210 540)" != "srgb(0,0,0)" ] || fail "the picture does not begin at column 210"
before=$(presses)
click_at 209 540
sleep 0.5
[ "$(presses)" -eq "$before" ] || fail "a click on the fullscreen bar reached the form"
click_at 210 540
expect "mousedown 1 0 286"
click_at 960 540
expect "mousedown 1 397 286"
xdotool windowfocus --sync "$WID" key F11
expect "fullscreen 0"
wait_size 794 572
xdotool key F11
expect "fullscreen 1"
wait_size 1920 1080
xdotool key F11
expect "fullscreen 0"
wait_size 794 572
xdotool key a
expect "keydown 65 0"
grep -E "^key(down|up) (13|18|122) " "$LOG" && fail "Alt+Enter or F11 reached the program"
xdotool key F11
expect "fullscreen 1"
wait_size 1920 1080
# A question in fullscreen is drawn inside the fullscreen window; Return answers its first button.
xdotool windowfocus --sync "$WID" key q
if wait_box "$WID"; then
  shot fullscreen-question
  xdotool key Return
  expect "answer Yes"
else
  fail "no question inside the fullscreen window"
fi
stop_probe

# Started fullscreen, as the settings may ask.
start_probe --fullscreen
wait_size 1920 1080
stop_probe

grep -l -E "runtime error|ERROR: (Address|Leak)Sanitizer" "$WORK"/probe-*.log >/dev/null && fail "the sanitizers reported errors"

if [ "$failures" -ne 0 ]; then
  for log in "$WORK"/probe-*.log; do
    echo "--- $(basename "$log") ---" >&2
    cat "$log" >&2
  done
  exit 1
fi
echo "scaling: all checks passed"
