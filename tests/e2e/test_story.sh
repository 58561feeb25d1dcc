#!/bin/bash
# The whole story in a real window under Xvfb, from the launcher's question to the program's
# exit, with real clicks and keys (the music question answered "Kyllä", the clips cut short
# with a key); a screenshot of every room and of the map by night.
#
#   test_story.sh GAME_DIR BUILD_DIR       (screenshots: BUILD_DIR/e2e-shots/story)
set -u
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/xvfb.sh"
. "$HERE/story_helpers.sh"

begin_story_test "$1" "$2" story
start_to_house "$GAME"
play_chapter_one

# The yard's pass, the doorman's coin
go 446 490 background/piha.bmp
snap yard
before=$(status_hash)
verb OTA
click 241 307
wait_status_change "$before" 40
verb KATSO
go 419 210 background/enterbs.bmp
snap stage-door
talk_to 420 228
say_line 2
say_goodbye
go 400 480 background/piha.bmp
go 400 475 background/kartta.bmp

# The airport: the men's gossip, the photo booth, the photo into the pass
go 135 188 background/airport.bmp
snap airport
go 298 272 background/portaat.bmp
snap stairs
verb PUHU
click 460 235
sleep 0.5
cut_lines_until status_empty
click 50 400
wait_until 20 "the photo clip" clip_in_front
ROOM_PICTURE=background/portaat.bmp
skip_clip_until "$ROOM_PICTURE"
combine vaarapassi valokuva

# Through the gate into the cave: the stone and the camera
go 50 60 background/portit.bmp
snap waiting-hall
click 700 120
wait_until 20 "the airport clip" clip_in_front
ROOM_PICTURE=background/luola.bmp
skip_clip_until "$ROOM_PICTURE"
snap cave
verb OTA
click 505 435
wait_still 400 150 394 350
use_item_on 80 105 kivi
wait_until 10 "the camera knocked down" is_room_there 30 80 100 50
snap cave-without-camera

# The archive: the decaf, the sleeping nerd, the CD and the night
go 218 170 background/arkisto.bmp
snap archive
combine vempu kahvi
verb OTA
click 403 353
wait_still 420 150 374 350
snap archive-nerd-asleep
before=$(status_hash)
verb KATSO
click 512 196
wait_status_change "$before"

# Back by night, past the doorman with the right pass
go 780 250 background/luola.bmp
go 600 485 background/portit.bmp
go 745 400 background/portaat.bmp
go 480 485 background/airport.bmp
go 400 485 background/yökartta.bmp
snap map-by-night
go 446 490 background/piha.bmp
go 419 210 background/enterbs.bmp
talk_to 420 228
menu_line 3
ROOM_PICTURE=background/nauhahuone.bmp
cut_lines_until shows "$ROOM_PICTURE"
snap backstage

# The CD in the tape player: the closing video, the credits, the end
use_item_on 600 350 cd
wait_until 20 "the closing video" clip_in_front
snap closing-video
skip_clip_until background/credits.bmp
end_with_credits credits
check_log
echo "story: all checks passed"
