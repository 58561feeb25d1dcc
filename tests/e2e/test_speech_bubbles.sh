#!/bin/bash
# What people say shows above them in the real window: grandma's answer in Grandpa's house
# (reached as a player starts the game), then, loaded from saved games, Sandra at the
# dentist's, Poke at the stage door, the men on the stairs and the crowd in the waiting hall.
# Each line's words are looked for just above the speaker's head, where nothing else changes,
# and a click on the picture takes them away with the line. A screenshot of each room.
#
#   test_speech_bubbles.sh GAME_DIR BUILD_DIR   (screenshots: BUILD_DIR/e2e-shots/speech-bubbles)
set -u
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/xvfb.sh"
. "$HERE/story_helpers.sh"
. "$HERE/player_helpers.sh"

begin_story_test "$1" "$2" speech-bubbles
start_to_house "$GAME"

# note_region X Y W H: what that part of the window shows before the line (the room, or the
# dialogue's balloon over it; nothing there moves).
note_region() { QUIET_HASH=$(window_hash "$@"); }
region_changed() { [ "$(window_hash "$@")" != "$QUIET_HASH" ]; }
region_quiet() { [ "$(window_hash "$@")" = "$QUIET_HASH" ]; }

# wait_words WHO X Y W H: waits until words are drawn in that part of the window, just above
# the speaker's head.
wait_words() {
  local who=$1
  shift
  wait_until 15 "$who's words above their head" region_changed "$@"
}

# cut_and_check_gone X Y W H: a click on the picture ends the line, and the words go with it.
cut_and_check_gone() {
  click $QUIET_SPOT
  wait_until 5 "the words gone after the click" region_quiet "$@"
}

# pick_line N: dialogue line N, pressed again if a busy machine let the press pass unseen.
pick_line() {
  local before
  before=$(status_hash)
  for _ in 1 2 3; do
    menu_line "$1"
    for _ in $(seq 10); do
      status_changed_from "$before" && return 0
      sleep 0.3
    done
  done
  fail "dialogue line $1 was never said"
}

# Grandpa's house: grandma's answer above her grey hair.
GRANDMA="400 160 170 30"
talk_to 483 300
note_region $GRANDMA
pick_line 1
wait_words grandma $GRANDMA
snap papan-talo
cut_and_check_gone $GRANDMA
cut_until_quiet() { cut_lines_until status_empty; }
cut_until_quiet
say_goodbye

# The dentist's: Sandra's answer above her head.
write_save 2
load_saved_room background/hammas.bmp
SANDRA="190 155 195 26"
talk_to 287 240
note_region $SANDRA
pick_line 2
wait_words Sandra $SANDRA
snap hammas-lekuri
cut_and_check_gone $SANDRA
sleep 1 # her answer was the last line; the bar keeps it
say_goodbye $SANDRAS_FAREWELL_Y

# The stage door: Poke's answer above his bald head.
write_save 3
load_saved_room background/enterbs.bmp
POKE="300 0 240 70"
talk_to 420 228
note_region $POKE
pick_line 1
wait_words Poke $POKE
snap bs-entertance
cut_until_quiet
say_goodbye

# The stairs: the second man (on the right, in the cap) speaks first.
write_save 7
load_saved_room background/portaat.bmp
SECOND_MAN="470 50 150 78" # right of where the first man's answer shows
verb PUHU
note_region $SECOND_MAN
click 460 235
wait_words "the second man" $SECOND_MAN
snap portaat
cut_and_check_gone $SECOND_MAN
cut_lines_until status_empty

# The waiting hall: the hero's shout above him, then the crowd's answer over them.
write_save 8
load_saved_room background/portit.bmp
CROWD="220 2 120 40" # beside the name line over the point clicked
verb PUHU
note_region $CROWD
click 150 80
wait_words "the crowd" $CROWD
snap odotus-sali
wait_shows background/portaat.bmp 15
echo "thrown out to the stairs"

quit_with_esc
