#!/bin/bash
# The real window under Xvfb without a window manager (a bare X session, where the window is
# exactly where and as large as the program asks), as a person meets it: the caption, client
# size and place, real clicks
# and keys sent with xdotool, the questions drawn in the window answered with Return, Esc and a
# click, the help drawn in the window, SIGTERM. Screenshots go to <build>/e2e-shots/.
#
#   test_window.sh GAME_DIR BUILD_DIR [PROGRAM]
#
# PROGRAM defaults to the probe program built beside this script.
set -u
BUILD_DIR=$(cd "$2" && pwd)
PROGRAM=${3:-$BUILD_DIR/tests/e2e/kol_window_probe}
SHOTS=$BUILD_DIR/e2e-shots
CAPTION="Kolmurska - versio 0.9.2 beta."
. "$(dirname "$0")/xvfb.sh"
. "$(dirname "$0")/overlay_helpers.sh"

. "$(dirname "$0")/probe_harness.sh"

start_probe() {
  runs=$((runs + 1))
  LOG=$WORK/probe-$runs.log
  "$PROGRAM" --help "$WORK/vempu.HLP" --media "$WORK" >"$LOG" 2>&1 &
  probe_pid=$!
  WID=$(wait_for_window "$CAPTION") || { fail "the window '$CAPTION' did not appear"; exit 1; }
  expect "shown 15360 11520"
}

# pixel_at FILE X Y: the colour of a screenshot's pixel as "srgb(r,g,b)".
pixel_at() { convert "$1" -format "%[pixel:p{$2,$3}]" info: 2>/dev/null; }

# is_red "srgb(r,g,b)": true for a red that survived a lossy codec.
is_red() { awk -F'[(,)]' '{ exit !($2 >= 230 && $3 <= 30 && $4 <= 30) }' <<<"$1"; }

# answer_box KEY LINE: presses KEY once a box is shown inside the window and expects LINE.
answer_box() {
  wait_box "$WID" || { fail "no box in the window"; return; }
  xdotool windowfocus --sync "$WID" key "$1"
  expect "$2"
}

ffmpeg -loglevel error -f lavfi -i color=c=red:s=320x200:r=10 -f lavfi -i sine=f=440:d=2 -t 2 \
  -c:v mjpeg -q:v 3 -c:a pcm_s16le "$WORK/clip.avi" || fail "could not make the test clip"
printf '# Ohje\n\nOikealla napilla liikutaan.\n' >"$WORK/vempu.HLP"
for i in $(seq 80); do echo "Rivi $i: äiti ja öljy" >>"$WORK/vempu.HLP"; done
mkdir -p "$SHOTS"
KOL_WM=none start_xvfb 1024x768x24 || exit 1
start_probe

# The window: caption, client size, centred on the 1024 x 768 screen.
info=$(xwininfo -id "$WID")
grep -qF "\"$CAPTION\"" <<<"$info" || fail "caption: $info"
grep -q "Width: 794$" <<<"$info" || fail "client width is not 794"
grep -q "Height: 572$" <<<"$info" || fail "client height is not 572"
grep -q "Absolute upper-left X:  115$" <<<"$info" || fail "not centred across"
grep -q "Absolute upper-left Y:  98$" <<<"$info" || fail "not centred down"

# Clicks on the free area with each button, and on the label (which takes the press).
while read -r button game x y; do
  xdotool mousemove --window "$WID" "$x" "$y" click "$button"
  expect "mousedown $game $x $y"
  expect "mouseup $game $x $y"
done <<'CLICKS'
1 1 100 200
3 2 300 50
2 4 700 450
CLICKS
xdotool mousemove --window "$WID" 222 542 click 1
expect "labeldown OTA 1"
expect "labelup OTA 1"
grep -q "^mousedown 1 222 542$" "$LOG" && fail "a press on the label reached the form"

# Keys and the codes the game receives.
xdotool windowfocus --sync "$WID"
while read -r key code shift; do
  xdotool key "$key"
  expect "keydown $code $shift"
done <<'KEYS'
F2 113 0
F3 114 0
Return 13 0
space 32 0
a 65 0
shift+z 90 1
5 53 0
Left 37 0
Down 40 0
F10 121 0
u 85 0
u 85 0
KEYS

sleep 0.3
import -window root "$SHOTS/window.png"
[ "$(pixel_at "$SHOTS/window.png" 140 660)" = "srgb(128,0,0)" ] || fail "the bar is not shown at the window's bottom"

# A clip plays in its rectangle of the window, with its sound, and its wait ends.
xdotool windowfocus --sync "$WID" key v
expect "clip started 2000"
sleep 0.5
import -window root "$SHOTS/clip.png"
is_red "$(pixel_at "$SHOTS/clip.png" 379 272)" || fail "the clip's picture is not in its rectangle"
expect "clip played 2000"

# Questions inside the window: Return answers the first button, Esc and a click answer "Ei".
xdotool windowfocus --sync "$WID" key q
wait_box "$WID" && import -window root "$SHOTS/question.png"
answer_box Return "answer Yes"
xdotool windowfocus --sync "$WID" key q
answer_box Escape "answer No"
xdotool windowfocus --sync "$WID" key q
if wait_box "$WID"; then
  click_ei "$WID" "$BOX"
  expect "answer No"
else
  fail "no question for the click"
fi
grep -q "^mousedown" <(tail -n 3 "$LOG") && fail "the click on Ei reached the form"
xdotool windowfocus --sync "$WID" key i
answer_box Return "answer Ok"
wait_box_left "$WID" || fail "the notice stayed in the window"

# The help viewer scrolls and closes with Esc; a missing help file is refused with a notice.
xdotool windowfocus --sync "$WID" key h
if wait_box "$WID"; then
  import -window root "$SHOTS/help.png"
  xdotool windowfocus --sync "$WID" key Next
  wait_box_left "$WID" || fail "PageDown did not scroll the help"
  import -window root "$SHOTS/help-scrolled.png"
  xdotool windowfocus --sync "$WID" key Escape
  expect "help shown"
else
  fail "the help did not open in the window"
fi
rm "$WORK/vempu.HLP"
xdotool windowfocus --sync "$WID" key h
wait_box "$WID" && import -window root "$SHOTS/help-missing.png"
answer_box Return "help refused"

# SIGTERM ends the program cleanly, also while a question waits, and leaves no window behind.
kill -TERM "$probe_pid"
wait "$probe_pid"
rc=$?
[ "$rc" -eq 0 ] || fail "SIGTERM: exit code $rc"
expect "end 0"
start_probe
xdotool windowfocus --sync "$WID" key q
wait_box "$WID" || fail "no question before SIGTERM"
kill -TERM "$probe_pid"
wait "$probe_pid"
rc=$?
[ "$rc" -eq 0 ] || fail "SIGTERM during a question: exit code $rc"
expect "end 0"
probe_pid=""
sleep 0.5
left=$(xwininfo -root -children | grep -c '"Kolmurska' || true)
[ "$left" -eq 0 ] || fail "SIGTERM during a question left $left windows on the screen"

# A sanitizer build reports its findings in the logs.
grep -l -E "runtime error|ERROR: (Address|Leak)Sanitizer" "$WORK"/probe-*.log >/dev/null && fail "the sanitizers reported errors"

if [ "$failures" -ne 0 ]; then
  for log in "$WORK"/probe-*.log; do
    echo "--- $(basename "$log") ---" >&2
    cat "$log" >&2
  done
  exit 1
fi
echo "real window: all checks passed"
