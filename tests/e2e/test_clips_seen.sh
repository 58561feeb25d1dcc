#!/bin/bash
# The clips as a player sees them: the launcher is its title picture to the very edge (no
# strip of the window's blue beside it), the studio's logo plays in the middle of the black
# window, the intro on the foreword's television beside the story card, and a chapter's clip
# (the photo booth on the airport stairs) as large as the window takes it, in the middle,
# without the story card.
#
#   test_clips_seen.sh GAME_DIR BUILD_DIR     (screenshots: BUILD_DIR/e2e-shots/clips-seen)
set -u
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/xvfb.sh"
. "$HERE/story_helpers.sh"
. "$HERE/player_helpers.sh"

begin_story_test "$1" "$2" clips-seen

# window_shot NAME: the game's window alone, as $WORK/NAME.png.
window_shot() { import -window "$GAME_WID" "$WORK/$1.png" 2>/dev/null || fail "no picture of the window"; }

# brightest PNG X Y W H: the largest channel value (0 … 255) in that part of the picture.
brightest() {
  convert "$1" -alpha off -crop "$4x$5+$2+$3" +repage -depth 8 -separate -append -format '%[fx:int(255*maxima)]' info: 2>/dev/null
}

# black_outside PNG X Y W H: the picture is black everywhere outside that rectangle (window
# pixels) and not black inside it.
black_outside() {
  local png=$1 x=$2 y=$3 w=$4 h=$5 width height
  read -r width height < <(identify -format '%w %h' "$png")
  [ "$(brightest "$png" "$x" "$y" "$w" "$h")" -gt 0 ] || { echo "nothing shows inside" >&2; return 1; }
  for band in "0 0 $width $y" "0 $((y + h)) $width $((height - y - h))" "0 0 $x $height" "$((x + w)) 0 $((width - x - w)) $height"; do
    read -r bx by bw bh <<<"$band"
    if [ "$bw" -le 0 ] || [ "$bh" -le 0 ]; then continue; fi
    [ "$(brightest "$png" "$bx" "$by" "$bw" "$bh")" -eq 0 ] || { echo "not black: $band" >&2; return 1; }
  done
}

# clip_shot NAME X Y W H: once the clip shows something inside that rectangle (a loaded
# machine may take a while to draw its first frame), the window's picture as $WORK/NAME.png.
clip_shot() {
  local name=$1
  shift
  for _ in $(seq 100); do
    window_shot "$name"
    [ "$(brightest "$WORK/$name.png" "$@")" -gt 0 ] && break
    sleep 0.1
  done
  snap "$name"
}

# --- the launcher -------------------------------------------------------------------------------
start_game "$GAME"
launcher=$(story_window "Pelin Laukaisia") || fail "no launcher"
wait_box "$launcher" || fail "no music question over the launcher"
read -r _ box_top _ box_bottom <<<"$BOX"
snap launcher
import -window "$launcher" "$WORK/launcher.png" 2>/dev/null || fail "no picture of the launcher"
read -r width height < <(identify -format '%w %h' "$WORK/launcher.png")
[ $((width * 200)) -eq $((height * 320)) ] || fail "the launcher is ${width}x$height, not the title picture's shape"
# Its edges above and below the question are the title picture: no pixel of the window's blue.
for rows in "0 $box_top" "$((box_bottom + 1)) $((height - box_bottom - 1))"; do
  read -r from count <<<"$rows"
  [ "$count" -gt 0 ] || continue
  for column in 0 1 2 $((width - 3)) $((width - 2)) $((width - 1)); do
    strip_colours "$WORK/launcher.png" "$column" "$from" 1 "$count" | grep -q " 000080$" &&
      fail "a stripe of the window's blue in column $column of the launcher"
  done
done
answer_question Return "$launcher"

# --- the studio's logo, in the middle ----------------------------------------------------------
find_game_window
sleep 1.5
clip_shot logo $(((794 - 320) / 2)) $(((572 - 200) / 2)) 320 200
clip_in_front || fail "the logo clip is over before its picture was taken"
black_outside "$WORK/logo.png" $(((794 - 320) / 2)) $(((572 - 200) / 2)) 320 200 ||
  fail "the logo is not alone in the middle of the window"

# --- the intro on the television, the story card beside it --------------------------------------
skip_clip_until valikuvat/alku.bmp
press space
sleep 1.5
snap intro
clip_in_front || fail "the intro clip did not come"
window_is valikuvat/alku.bmp 540 0 254 572 || fail "the story card is not beside the intro"
window_is valikuvat/alku.bmp 104 74 320 200 && fail "the intro does not play on the television"
ROOM_PICTURE=background/PapanTalo.bmp
skip_clip_until "$ROOM_PICTURE"

# --- the photo booth's clip, large and alone ---------------------------------------------------
write_save 7 16=1 # the stairs, the coin in the pocket
load_saved_room background/portaat.bmp
click 50 300
for _ in $(seq 100); do clip_in_front && break; sleep 0.1; done
clip_in_front || fail "the photo clip did not come"
sleep 1.5
clip_shot photo-clip 0 38 794 496
clip_in_front || fail "the photo clip is over before its picture was taken"
black_outside "$WORK/photo-clip.png" 0 38 794 496 || fail "the photo clip is not large and alone in the middle"
press Return
wait_until 5 "the stairs after the clip" shows "$ROOM_PICTURE"

quit_with_esc
check_log
echo "clips seen: all checks passed"
