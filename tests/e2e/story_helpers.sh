# Shell helpers for the real-window story tests; source after xvfb.sh, with WORK (a scratch
# folder), GAME (the game's scratch folder) and SHOTS (where screenshots go) set. The first
# failure ends the script.
#
# The game runs from a scratch copy of its folder (the program copied, the media linked), so
# that a saved game stays there. What the window shows is compared with the game's own
# pictures: a room is on screen when the window's top rows equal its background's.
#
# For a run at another size (the performance record plays the story full screen at 4K):
# STORY_ARGS are extra program arguments, STORY_WRAPPER a command the program runs under
# (e.g. /usr/bin/time), and STORY_ZOOM the whole factor the window shows the game at, the
# picture centred (coordinates and pictures below stay the game's own, 794 x 572).

. "$(dirname "${BASH_SOURCE[0]}")/overlay_helpers.sh"

fail() {
  echo "FAIL: $*" >&2
  if [ -n "${GAME_LOG:-}" ] && [ -s "$GAME_LOG" ]; then
    echo "--- the program's output ---" >&2
    cat "$GAME_LOG" >&2
  fi
  import -window root "$SHOTS/failure.png" 2>/dev/null && echo "screen at the failure: $SHOTS/failure.png" >&2
  exit 1
}

# begin_story_test GAME_DIR BUILD_DIR NAME: a scratch game folder, the screenshots' folder
# <build>/e2e-shots/NAME, a fresh Xvfb (1024 x 768, or STORY_SCREEN); everything is cleaned up
# on exit.
begin_story_test() {
  fresh_user_folders
  WORK=$(mktemp -d)
  GAME=$WORK/game
  SHOTS=$(cd "$2" && pwd)/e2e-shots/$3
  GAME_PID="" GAME_LOG=""
  trap end_story_test EXIT
  export LANG=C.UTF-8 SDL_AUDIODRIVER=dummy
  # The player's own settings, saves and pictures stay out of the test, and the test's out of them.
  export XDG_CONFIG_HOME=$WORK/config XDG_DATA_HOME=$WORK/data XDG_PICTURES_DIR=$WORK/pictures
  # A sanitizer build of the program leaves the system libraries' own leaks alone.
  export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan.supp"
  rm -rf "$SHOTS"
  mkdir -p "$SHOTS"
  make_game_folder "$1" "$GAME" || fail "cannot make a game folder from $1"
  start_xvfb "${STORY_SCREEN:-1024x768x24}" || fail "no Xvfb or window manager"
}

end_story_test() {
  [ -n "$GAME_PID" ] && kill -9 "$GAME_PID" 2>/dev/null
  stop_xvfb
  rm -rf "$WORK"
}

GAME_CAPTION="Kolmurska - versio 0.9.2 beta."
CLIP_CAPTION="Kolmurska - versio 0.9.2 beta.  Elokuva osuus"

# make_game_folder GAME_DIR DEST: the program copied into DEST, the media linked.
make_game_folder() {
  mkdir -p "$2" && cp "$1/kolmurska" "$2/" || return 1
  for entry in anim animation background musics objects valikuvat vempu.HLP; do
    ln -s "$(realpath "$1/$entry")" "$2/$entry" || return 1
  done
}

# start_game FOLDER: runs the program there; GAME_PID and GAME_LOG are set.
start_game() {
  GAME_LOG=$WORK/game.log
  # shellcheck disable=SC2086 # the two lists are split into words on purpose
  (cd "$1" && exec ${STORY_WRAPPER:-} ./kolmurska ${STORY_ARGS:-}) >"$GAME_LOG" 2>&1 &
  GAME_PID=$!
}

# story_window NAME: the id of a window titled exactly NAME, looked for in the whole tree (a
# window manager puts the program's windows inside its frames); waits until it is mapped (up
# to 30 s: a program under a memory profiler starts slowly).
story_window() {
  local id
  for _ in $(seq 300); do
    id=$(xwininfo -root -tree 2>/dev/null | awk -v want="\"$1\":" '
      { name = $0; sub(/^ *0x[0-9a-f]+ /, "", name); sub(/ \(.*$/, "", name); if (name == want) { print $1; exit } }')
    if [ -n "$id" ] && xwininfo -id "$id" 2>/dev/null | grep -q "IsViewable"; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  echo "no window titled '$1'" >&2
  return 1
}

# The one window that shows the clips and the game in turn (its caption follows); its id is
# found once, when the first clip starts.
GAME_WID=""
find_game_window() {
  for _ in 1 2 3; do
    GAME_WID=$(story_window "$CLIP_CAPTION" 2>/dev/null) && { find_picture_origin; return 0; }
  done
  fail "no window titled '$CLIP_CAPTION'"
}

# The game's picture in the window: ZOOM times its size, its corner at ORIGIN_X, ORIGIN_Y.
ZOOM=${STORY_ZOOM:-1} ORIGIN_X=0 ORIGIN_Y=0
find_picture_origin() {
  [ "$ZOOM" -eq 1 ] && return 0
  read -r width height < <(xwininfo -id "$GAME_WID" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')
  ORIGIN_X=$(((width - 794 * ZOOM) / 2)) ORIGIN_Y=$(((height - 572 * ZOOM) / 2))
}

# region_hash FILE X Y W H: a hash of a rectangle of a picture's pixels.
region_hash() {
  convert "$1" -alpha off -crop "$4x$5+$2+$3" +repage -depth 8 rgb:- 2>/dev/null | md5sum
}

# window_hash X Y W H: the same of the game window as it is now.
window_hash() {
  import -window "$GAME_WID" -crop "$(($3 * ZOOM))x$(($4 * ZOOM))+$((ORIGIN_X + $1 * ZOOM))+$((ORIGIN_Y + $2 * ZOOM))" \
    +repage -depth 8 rgb:- 2>/dev/null | unzoom "$3" "$4" | md5sum
}

# unzoom W H: raw RGB pixels of a zoomed W x H region brought back to W x H (one of each
# ZOOM x ZOOM block).
unzoom() {
  if [ "$ZOOM" -eq 1 ]; then cat; return; fi
  convert -size "$(($1 * ZOOM))x$(($2 * ZOOM))" -depth 8 rgb:- -sample "$1x$2!" -depth 8 rgb:- 2>/dev/null
}

# picture_hash PICTURE X Y W H: sets PICTURE_HASH to the region_hash of one of the game's
# pictures, given by its path under the game folder with letters in any case (as the game
# finds it). Each is computed once.
declare -A PICTURE_HASHES
picture_hash() {
  key="$*"
  if [ -z "${PICTURE_HASHES[$key]:-}" ]; then
    file=$(find -L "$GAME/$(dirname "$1")" -maxdepth 1 -iname "$(basename "$1")" | head -1)
    [ -n "$file" ] || fail "no picture $1 in the game folder"
    shift
    PICTURE_HASHES[$key]=$(region_hash "$file" "$@")
  fi
  PICTURE_HASH=${PICTURE_HASHES[$key]}
}

# window_is PICTURE X Y W H: that part of the window is that part of the picture.
window_is() {
  picture_hash "$@"
  shift
  [ "$(window_hash "$@")" = "$PICTURE_HASH" ]
}

# shows PICTURE: the window's top rows are the picture's.
TOP="0 0 794 6"
shows() { window_is "$1" $TOP; }

# wait_until SECONDS WHAT COMMAND...: polls COMMAND until it succeeds; fails naming WHAT.
wait_until() {
  limit=$1 what=$2
  shift 2
  end=$((SECONDS + limit))
  until "$@"; do
    if [ "$SECONDS" -ge "$end" ]; then
      fail "$what did not come"
      return 1
    fi
    sleep 0.1
  done
}

# wait_shows PICTURE [SECONDS]: waits for the window to show a room's background.
wait_shows() { wait_until "${2:-30}" "the picture $1" shows "$1"; }

# Input to the game window: clicks at client coordinates, keys.
click() {
  xdotool mousemove --window "$GAME_WID" $((ORIGIN_X + $1 * ZOOM + ZOOM / 2)) $((ORIGIN_Y + $2 * ZOOM + ZOOM / 2)) click "${3:-1}"
  sleep 0.1
}
press() { xdotool windowfocus --sync "$GAME_WID" key "$1"; }

# Verb labels and the inventory button in the bottom bar.
verb() {
  case $1 in
    OTA) click 228 544 ;;
    KATSO) click 300 544 ;;
    KAYTA) click 386 544 ;;
    PUHU) click 462 542 ;;
    TAVARAT) click 540 542 ;;
  esac
}

# At the dentist's the third line wraps in two and the farewell stands one line lower.
SANDRAS_FAREWELL_Y=119

# Dialogue menu line N.
menu_line() { click 40 $((26 + 26 * ($1 - 1))); }

# The middle of an item's cell in the inventory panel.
item() {
  case $1 in
    vempu) click 278 195 ;;
    purkka) click 422 162 ;;
    vaarapassi) click 325 275 ;;
    valokuva) click 375 300 ;;
    kivi) click 465 265 ;;
    cd) click 425 275 ;;
    kahvi) click 260 331 ;;
  esac
}

# The status line, and waits on it: it is empty when the bar's text area is the bar's picture.
STATUS="22 506 420 16"
status_hash() { window_hash $STATUS; }
status_empty() {
  picture_hash background/palkki.bmp 22 6 420 16
  [ "$(status_hash)" = "$PICTURE_HASH" ]
}
status_changed_from() { [ "$(status_hash)" != "$1" ]; }

# differs_from_room X Y W H: that part of the window is not the room's background (something
# is drawn over it).
differs_from_room() { ! window_is "$ROOM_PICTURE" "$@"; }
is_room_there() { ! differs_from_room "$@"; }

# The inventory panel is up: a corner of it, where no figure stands.
PANEL="420 110 100 16"
wait_panel() { wait_until 10 "the inventory panel" differs_from_room $PANEL; }

wait_status_change() {
  wait_until "${2:-30}" "a new status line" status_changed_from "$1"
}

# wait_still X Y W H: that part of the window stays the same for over a second (a walk and
# a pick-up gesture are over).
wait_still() {
  end=$((SECONDS + 40))
  last="" same=0
  while [ "$same" -lt 3 ]; do
    [ "$SECONDS" -lt "$end" ] || fail "the hero did not come to rest"
    now=$(window_hash "$@")
    if [ "$now" = "$last" ]; then same=$((same + 1)); else same=0; fi
    last=$now
    sleep 0.4
  done
}

# combine A B: TAVARAT, then the two items; waits for the comment.
combine() {
  verb TAVARAT
  wait_panel
  before=$(status_hash)
  item "$1"
  wait_status_change "$before"
  sleep 1 # the new line's flash is over
  before=$(status_hash)
  item "$2"
  wait_status_change "$before"
}

# use_item_on X Y ITEM: Käytä on the point, then the item in the panel.
use_item_on() {
  verb KAYTA
  click "$1" "$2"
  wait_panel
  item "$3"
}

# cut_lines_until COMMAND...: clicks on a quiet spot of the picture, which cuts the spoken
# line short (as an impatient player does), until COMMAND succeeds. The spot is no hotspot
# or exit in any room where people talk.
QUIET_SPOT="400 450"
cut_lines_until() {
  end=$((SECONDS + 40))
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || fail "the talk did not end"
    click $QUIET_SPOT
  done
}

# say_line N: picks dialogue line N and listens to the exchange until it is over.
say_line() {
  before=$(status_hash)
  menu_line "$1"
  wait_status_change "$before" 10
  cut_lines_until status_empty
}

# say_goodbye [Y]: the farewell, line 4 (at Y where a long line above it wrapped and pushed it
# down), closes the menu and its balloon.
say_goodbye() {
  if [ $# -gt 0 ]; then click 40 "$1"; else menu_line 4; fi
  wait_shows "$ROOM_PICTURE"
}

# talk_to X Y: Puhu on the point opens the menu (its balloon covers the top rows).
talk_to() {
  verb PUHU
  click "$1" "$2"
  wait_until 10 "the dialogue menu" menu_shown
}
menu_shown() { differs_from_room 16 20 60 13; }

# go X Y PICTURE: a click that leads into the room with this background.
go() {
  click "$1" "$2"
  ROOM_PICTURE=$3
  wait_shows "$3"
}

# snap NAME: a screenshot of the whole screen.
snap() { import -window root "$SHOTS/$1.png" 2>/dev/null || fail "no screenshot $1"; }

# answer_question KEY [WID]: presses KEY once a question or notice is shown inside the window
# (the game's by default), and waits for it to go.
answer_question() {
  wid=${2:-$GAME_WID}
  wait_box "$wid" || { fail "no question in the window"; return 1; }
  xdotool windowfocus --sync "$wid" key "$1"
  wait_box_left "$wid" || fail "the question stayed after $1"
}

# skip_clip_until PICTURE: keys end the playing clip(s) until the picture is shown.
skip_clip_until() {
  end=$((SECONDS + 30))
  until shows "$1"; do
    [ "$SECONDS" -lt "$end" ] || { fail "the picture $1 after the clip did not come"; return 1; }
    press space
    sleep 0.5
  done
}

# answer_zoomed_launcher KEY: the launcher opened at a zoom, where the question's one-pixel
# lines are thicker than wait_box expects: the key is pressed until the launcher (its window
# id in $launcher) is hidden.
answer_zoomed_launcher() {
  end=$((SECONDS + 20))
  while xwininfo -id "$launcher" 2>/dev/null | grep -q IsViewable; do
    [ "$SECONDS" -lt "$end" ] || { fail "the launcher stayed after $1"; return 1; }
    xdotool windowfocus --sync "$launcher" key "$1" 2>/dev/null
    sleep 1
  done
}

# start_to_house GAME_FOLDER: the launcher's question answered "Kyllä", the clips skipped,
# the foreword seen, into Grandpa's house.
start_to_house() {
  start_game "$1"
  launcher=$(story_window "Pelin Laukaisia") || { fail "no launcher"; return 1; }
  if [ "$ZOOM" -eq 1 ]; then answer_question Return "$launcher"; else answer_zoomed_launcher Return; fi
  find_game_window
  skip_clip_until valikuvat/alku.bmp
  snap foreword
  ROOM_PICTURE=background/PapanTalo.bmp
  skip_clip_until "$ROOM_PICTURE"
}

# wait_game_end SECONDS: the program ends by itself; its exit code is checked.
wait_game_end() {
  end=$((SECONDS + $1))
  while kill -0 "$GAME_PID" 2>/dev/null; do
    [ "$SECONDS" -lt "$end" ] || { fail "the program did not end"; return 1; }
    sleep 0.2
  done
  wait "$GAME_PID"
  rc=$?
  GAME_PID=""
  [ "$rc" -eq 0 ] || fail "exit code $rc"
}

# check_log: the program's output holds no sanitizer report or media error.
check_log() {
  if grep -E "runtime error|ERROR: (Address|Leak)Sanitizer|kolmurska:" "$GAME_LOG" >/dev/null; then
    fail "the program reported errors"
    cat "$GAME_LOG" >&2
  fi
}

# clip_in_front: the window shows a clip (its caption is the clips').
clip_in_front() { [ "$(xdotool getwindowname "$GAME_WID")" = "$CLIP_CAPTION" ]; }

# play_chapter_one: from Grandpa's house to the map once grandpa has his teeth: grandma
# greeted and her coffee taken, the gum chewed into a mould, the dentist's teeth, the library
# clip, and the house no longer on the map. Screenshots of the house, the map and the dentist's.
play_chapter_one() {
  snap house
  talk_to 480 300
  say_line 1
  say_line 2
  say_goodbye
  combine vempu purkka
  go 70 300 background/kartta.bmp
  snap map
  go 326 247 background/hammas.bmp
  snap dentist
  talk_to 286 238
  say_line 3
  say_goodbye $SANDRAS_FAREWELL_Y
  go 763 343 background/kartta.bmp
  go 468 336 background/PapanTalo.bmp
  talk_to 600 360
  menu_line 1
  cut_lines_until clip_in_front
  snap library-clip
  ROOM_PICTURE=background/kartta.bmp
  skip_clip_until "$ROOM_PICTURE"
  click 468 336
  sleep 1
  shows "$ROOM_PICTURE" || fail "the house still leads somewhere from the map"
  snap map-without-house
}

# end_with_credits NAME: the credits picture is shown; a key ends the program with exit code 0.
end_with_credits() {
  ROOM_PICTURE=background/credits.bmp
  wait_shows "$ROOM_PICTURE"
  snap "$1"
  press space
  wait_game_end 20
}

# quit_with_esc: Esc, "Kyllä" to the question, then the credits and a key.
quit_with_esc() {
  press Escape
  answer_question Return
  end_with_credits credits-after-esc
}
