#!/bin/bash
# The first chapter in a real window under Xvfb, with real clicks and keys: the launcher's
# question, the clips, grandma's greeting and coffee, the gum chewed with TAVARAT, the
# dentist's teeth, grandpa's library clip, and the map without the house; then Esc ends it.
#
#   test_chapter_one.sh GAME_DIR BUILD_DIR       (screenshots: BUILD_DIR/e2e-shots/chapter-one)
set -u
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/xvfb.sh"
. "$HERE/story_helpers.sh"

begin_story_test "$1" "$2" chapter-one
start_to_house "$GAME"
play_chapter_one
quit_with_esc
check_log
echo "chapter one: all checks passed"
