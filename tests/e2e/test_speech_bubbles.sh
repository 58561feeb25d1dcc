#!/bin/bash
# What people say shows above them in the real window: grandma's answer in Grandpa's house
# (reached as a player starts the game), then, loaded from saved games, Sandra at the
# dentist's, Poke at the stage door, the men on the stairs and the crowd in the waiting hall.
# Each line's words are looked for in the speaker's colour just above the speaker's head, and
# a click on the picture takes them away with the line. A screenshot of each room.
#
#   test_speech_bubbles.sh GAME_DIR BUILD_DIR   (screenshots: BUILD_DIR/e2e-shots/speech-bubbles)
set -u
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/xvfb.sh"
. "$HERE/story_helpers.sh"
. "$HERE/player_helpers.sh"

begin_story_test "$1" "$2" speech-bubbles
start_to_house "$GAME"

# colour_count X Y W H R,G,B: how many pixels of that part of the window are that colour.
colour_count() {
  import -window "$GAME_WID" -crop "$3x$4+$1+$2" +repage "$WORK/part.png" 2>/dev/null || fail "no screenshot"
  convert "$WORK/part.png" -alpha off -fill black +opaque "rgb($5)" -fill white -opaque "rgb($5)" \
    -colorspace gray -format "%[fx:int(mean*w*h+0.5)]" info:
}

# wait_words WHO X Y W H R,G,B: waits until that part of the window shows many more pixels of
# the speaker's colour than before the line (the words and nothing else are drawn in it).
wait_words() {
  local who=$1
  shift
  local before
  before=$(colour_count "$@")
  words_there() { [ "$(colour_count "$@")" -gt $((before + 40)) ]; }
  wait_until 15 "$who's words above their head" words_there "$@"
}

# words_gone X Y W H R,G,B: no more of the colour there than the room itself shows.
words_gone() { [ "$(colour_count "$@")" -le "$BACKGROUND_COUNT" ]; }

# cut_and_check_gone X Y W H R,G,B: a click on the picture ends the line, and the words go.
cut_and_check_gone() {
  click $QUIET_SPOT
  BACKGROUND_COUNT=$(convert "$(find -L "$GAME/$(dirname "$ROOM_PICTURE")" -maxdepth 1 -iname "$(basename "$ROOM_PICTURE")")" \
    -alpha off -crop "$3x$4+$1+$2" +repage -fill black +opaque "rgb($5)" -fill white -opaque "rgb($5)" \
    -colorspace gray -format "%[fx:int(mean*w*h+0.5)]" info:)
  wait_until 5 "the words gone after the click" words_gone "$@"
}

# Grandpa's house: grandma's answer in pink above her grey hair.
GRANDMA="380 110 210 90 255,165,205"
talk_to 483 300
menu_line 1
wait_words grandma $GRANDMA
snap papan-talo
echo "grandma's answer shown above her"
cut_until_quiet() { cut_lines_until status_empty; }
cut_until_quiet
say_goodbye

# The dentist's: Sandra's answer in green above her head.
write_save 2
load_saved_room background/hammas.bmp
SANDRA="150 90 280 100 150,240,150"
talk_to 287 240
menu_line 2
wait_words Sandra $SANDRA
snap hammas-lekuri
cut_and_check_gone $SANDRA
cut_until_quiet
say_goodbye

# The stage door: Poke's answer in orange above his bald head.
write_save 3
load_saved_room background/enterbs.bmp
POKE="290 0 260 80 255,180,80"
talk_to 420 228
menu_line 1
wait_words Poke $POKE
snap bs-entertance
cut_until_quiet
say_goodbye

# The stairs: the second man (on the right, in the cap) speaks first, in yellow.
write_save 7
load_saved_room background/portaat.bmp
SECOND_MAN="370 40 260 110 255,232,110"
verb PUHU
click 460 235
wait_words "the second man" $SECOND_MAN
snap portaat
cut_and_check_gone $SECOND_MAN
cut_lines_until status_empty

# The waiting hall: the hero's shout above him, then the crowd's answer in lilac over them.
write_save 8
load_saved_room background/portit.bmp
CROWD="0 0 420 80 215,175,255"
verb PUHU
click 150 80
wait_words "the crowd" $CROWD
snap odotus-sali
wait_shows background/portaat.bmp 15
echo "thrown out to the stairs"

quit_with_esc
