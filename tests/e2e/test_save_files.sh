#!/bin/bash
# The player's files in a real window under Xvfb, the game run as a player runs it:
# - links planted where a save or the settings could once be written through (the old fixed
#   temporary names) are not followed: F2 and M leave the linked files as they were and write
#   savedgame.sav and settings.ini as files of their own;
# - F12 puts the screenshot in the pictures folder the desktop's user-dirs.dirs names (~/Kuvat);
# - a game folder marked as installed holds no saves even when it can be written (as root):
#   F2 saves into $XDG_DATA_HOME/kolmurska, and F3 loads from there, passing over a save in
#   the installed folder.
#
#   test_save_files.sh GAME_DIR BUILD_DIR       (screenshots: BUILD_DIR/e2e-shots/save-files)
set -u
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/xvfb.sh"
. "$HERE/story_helpers.sh"

begin_story_test "$1" "$2" save-files
# Screenshots go where the desktop's own list of folders says, not to a variable's folder.
unset XDG_PICTURES_DIR
mkdir -p "$HOME/Pictures" "$XDG_CONFIG_HOME"
printf '# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR="$HOME/Työpöytä"\nXDG_PICTURES_DIR="$HOME/Kuvat"\n' \
  >"$XDG_CONFIG_HOME/user-dirs.dirs"

SAVE=$GAME/savedgame.sav
SETTINGS=$XDG_CONFIG_HOME/kolmurska/settings.ini
# plant_link AT: a link at AT to a file of the player's own, whose text must stay.
PLAYERS_TEXT="pelaajan oma tiedosto"
plant_link() {
  target=$WORK/own-$(basename "$1")
  echo "$PLAYERS_TEXT" >"$target"
  mkdir -p "$(dirname "$1")"
  ln -s "$target" "$1"
}
untouched() { [ "$(cat "$WORK/own-$(basename "$1")")" = "$PLAYERS_TEXT" ] && [ -L "$1" ]; }
# a_file_of_its_own FILE: a plain file, not a link.
a_file_of_its_own() { [ -f "$1" ] && [ ! -L "$1" ]; }
# box_height: the height of the box now shown in the game's window.
box_height() {
  wait_box "$GAME_WID" || fail "no box in the window"
  read -r _ top _ bottom <<<"$BOX"
  echo $((bottom - top + 1))
}
# save_with_f2 SHOT: F2, "Kyllä", the notice (its height in NOTICE_HEIGHT).
save_with_f2() {
  press F2
  answer_question Return
  NOTICE_HEIGHT=$(box_height)
  snap "$1"
  answer_question Return
}
screenshot_in() { compgen -G "$1/kolmurska-*.png" >/dev/null; }

# --- links at the old temporary names ----------------------------------------------------------
plant_link "$SAVE.tmp"
plant_link "$SETTINGS.tmp"
start_to_house "$GAME"
save_with_f2 saved
untouched "$SAVE.tmp" || fail "F2 wrote through the link at savedgame.sav.tmp"
a_file_of_its_own "$SAVE" || fail "savedgame.sav is not a file of its own: $(ls -l "$SAVE" 2>&1)"
[ "$(wc -l <"$SAVE")" -eq 31 ] || fail "savedgame.sav has $(wc -l <"$SAVE") lines, not 31"
[ "$(head -c 4 "$SAVE")" = "$(printf ' 1 \r')" ] || fail "the saved game is not in the house"
[ -z "$(find "$GAME" -maxdepth 1 -name 'savedgame.sav.tmp-*')" ] || fail "a temporary file was left"

press m
wait_until 10 "settings.ini" a_file_of_its_own "$SETTINGS"
untouched "$SETTINGS.tmp" || fail "M wrote through the link at settings.ini.tmp"
grep -qx "muted = yes" "$SETTINGS" || fail "M was not kept: $(cat "$SETTINGS")"

# --- F12 into the desktop's pictures folder ----------------------------------------------------
press F12
wait_until 10 "the screenshot in ~/Kuvat" screenshot_in "$HOME/Kuvat"
screenshot_in "$HOME/Pictures" && fail "the screenshot went to ~/Pictures as well"
shot=$(ls "$HOME"/Kuvat/kolmurska-*.png | head -1)
[ "$(identify -format '%m %w %h' "$shot")" = "PNG 794 572" ] || fail "the screenshot is $(identify "$shot")"
quit_with_esc
check_log

# --- an installed game folder ------------------------------------------------------------------
# The mark the install leaves; the folder stays writable, as /usr/share is to root. A broken
# save there, newer than any other, as an old version run as root might have left: it is
# neither written over nor read.
cp "$HERE/../../dist/INSTALLED" "$GAME/INSTALLED"
printf 'rikki\r\n' >"$SAVE"
touch -d '+1 hour' "$SAVE"
GAME_SAVE_SUM=$(md5sum <"$SAVE") # (the story helpers have a $before of their own)
USER_SAVE=$XDG_DATA_HOME/kolmurska/savedgame.sav
start_to_house "$GAME"
talk_to 480 300
say_line 1
say_goodbye
save_with_f2 saved-installed
a_file_of_its_own "$USER_SAVE" || fail "F2 wrote no $USER_SAVE"
[ "$(md5sum <"$SAVE")" = "$GAME_SAVE_SUM" ] || fail "F2 wrote into the installed folder"
[ "$(sed -n 31p "$USER_SAVE")" = $' 1 \r' ] || fail "the user's save does not record the greeting of grandma"
press F3
answer_question Return
# "Pelitilanne ladattu." is one line like the save's notice; the failure notice has two.
[ "$(box_height)" -eq "$NOTICE_HEIGHT" ] || fail "F3 did not load the save from $USER_SAVE"
snap loaded-installed
answer_question Return
wait_shows "$ROOM_PICTURE"
quit_with_esc
check_log
echo "save files: all checks passed"
