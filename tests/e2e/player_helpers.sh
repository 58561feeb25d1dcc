# Helpers for the real-window tests that start in a room of their choice, from a saved game,
# and look at where the hero is drawn; source after story_helpers.sh.

# write_save ROOM [LINE=VALUE ...]: a saved game in the game's folder, as F2 writes it: a new
# game's flags with grandma greeted, in ROOM, with the given lines of the file changed (16 the
# coin, 13 sent to the library; line 3 holds the hero's place and is left as it is).
write_save() {
  local values=(0 "$1" 1 "70  230" 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0 0 0 0 0 0 1 1 0 0 1 0 0 1)
  shift
  for change in "$@"; do values[${change%%=*}]=${change#*=}; done
  for line in $(seq 1 31); do printf ' %s \r\n' "${values[$line]}"; done >"$GAME/savedgame.sav"
}

# load_saved_room PICTURE: F3 with "Kyllä", the notice closed, and the room with that
# background shown.
load_saved_room() {
  press F3
  answer_question Return
  answer_question Return
  ROOM_PICTURE=$1
  wait_shows "$ROOM_PICTURE"
}

# figure_box X Y W H: "LEFT RIGHT" of what the window shows over the room's background in that
# part of it (the hero, when nothing else moves there), in window columns.
figure_box() {
  local file
  file=$(find -L "$GAME/$(dirname "$ROOM_PICTURE")" -maxdepth 1 -iname "$(basename "$ROOM_PICTURE")" | head -1)
  import -window "$GAME_WID" "$WORK/window.png" 2>/dev/null || fail "no screenshot of the window"
  convert "$WORK/window.png" -alpha off -crop "$3x$4+$1+$2" +repage "$WORK/part.png"
  convert "$file" -alpha off -crop "$3x$4+$1+$2" +repage "$WORK/room.png"
  convert "$WORK/part.png" "$WORK/room.png" -compose difference -composite -colorspace gray -threshold 2% \
    -scale "$3x1!" -threshold 0 -depth 8 txt:- |
    awk -F'[,:]' -v x="$1" 'NR > 1 && !/#000000/ { if (first == "") first = $1; last = $1 }
      END { if (first == "") exit 1; print x + first, x + last }'
}

# ink_left MASK: the first column of a mask picture (under anim/) that is not white.
ink_left() {
  convert "$(find -L "$GAME/anim" -maxdepth 1 -iname "$1" | head -1)" -alpha off -colorspace gray -negate \
    -threshold 50% -scale "320x1!" -threshold 0 -depth 8 txt:- |
    awk -F'[,:]' 'NR > 1 && !/#000000/ { print $1; exit }'
}
