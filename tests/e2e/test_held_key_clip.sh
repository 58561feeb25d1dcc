#!/bin/bash
# A key held down when a chapter clip starts does not end it: on the airport stairs, with
# Space held (it shows the hotspots) the photo booth is clicked; the clip plays on while the
# key repeats and after it is let go, and a new press of a key ends it, back on the stairs.
#
#   test_held_key_clip.sh GAME_DIR BUILD_DIR     (screenshots: BUILD_DIR/e2e-shots/held-key-clip)
set -u
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/xvfb.sh"
. "$HERE/story_helpers.sh"
. "$HERE/player_helpers.sh"

begin_story_test "$1" "$2" held-key-clip
start_to_house "$GAME"
write_save 7 16=1 # the stairs, the coin in the pocket
load_saved_room background/portaat.bmp

xdotool windowfocus --sync "$GAME_WID" keydown space
sleep 1
snap space-held
before=$(status_hash)
click 50 300
for _ in $(seq 100); do clip_in_front && break; sleep 0.1; done
if ! clip_in_front; then
  # Gone unseen, or never come: without the coin, the booth asks for money.
  xdotool keyup space
  click 50 300
  sleep 1
  status_changed_from "$before" && fail "the held Space's repeats ended the photo clip unseen (the coin is spent)"
  fail "the photo clip did not come"
fi
sleep 3 # the held Space repeats meanwhile
snap clip-while-space-held
clip_in_front || fail "the held Space's repeats ended the clip"
xdotool keyup space
sleep 0.5
clip_in_front || fail "letting Space go ended the clip"
snap clip-after-release

press Return
wait_until 5 "the stairs after the clip" shows "$ROOM_PICTURE"
clip_in_front && fail "a new key press did not end the clip"
sleep 1
snap back-on-the-stairs
# Space was let go while the clip played: the stairs show no outlines now.
shows "$ROOM_PICTURE" || fail "the stairs' top rows are not the room's picture"
window_is "$ROOM_PICTURE" 0 176 99 40 || fail "the photo booth is still outlined after Space was let go"

quit_with_esc
check_log
echo "held key over a clip: all checks passed"
