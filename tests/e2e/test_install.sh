#!/bin/bash
# The game installed like any other program: `cmake --install` into a scratch prefix puts the
# program, its media, the desktop entry, the icons, the AppStream metadata, the manual page, the
# copyright and the changelog in their places, and the entry, the metadata and the manual page
# validate. The installed program, started from another folder with its games/ and
# share/games/kolmurska/ read-only, finds its media, plays into Grandpa's house and saves with
# F2 into $XDG_DATA_HOME/kolmurska. `cpack -G DEB` makes a package holding it all, which lintian
# passes without errors.
#
#   test_install.sh GAME_DIR BUILD_DIR       (screenshots: BUILD_DIR/e2e-shots/install)
set -u
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/xvfb.sh"
. "$HERE/story_helpers.sh"

APP_ID=fi.kolmurska.Kolmurska
MEDIA_FOLDERS="anim animation background musics objects valikuvat"
ICON_SIZES="48 64 128 256"
BUILD=$(cd "$2" && pwd)

begin_story_test "$1" "$2" install
PREFIX=$WORK/prefix
# As cmake/install_dirs.cmake puts them.
BIN_DIR=games
DATA_DIR=share/games/kolmurska
DATA=$PREFIX/$DATA_DIR
PROGRAM=$PREFIX/$BIN_DIR/kolmurska
# The player's home: the only place the game may write to.
PLAYER_HOME=$WORK/home
export XDG_DATA_HOME=$PLAYER_HOME/data XDG_CONFIG_HOME=$PLAYER_HOME/config

# The read-only tree is made writable again before the scratch folder goes.
end_install_test() {
  chmod -R u+w "$WORK" 2>/dev/null
  end_story_test
}
trap end_install_test EXIT

# --- the installed tree ---------------------------------------------------------------------
cmake --install "$BUILD" --prefix "$PREFIX" >"$WORK/install.log" 2>&1 ||
  { cat "$WORK/install.log" >&2; fail "cmake --install failed"; }

[ -x "$PROGRAM" ] || fail "no $BIN_DIR/kolmurska"
for folder in $MEDIA_FOLDERS; do
  [ -d "$DATA/$folder" ] && [ ! -L "$DATA/$folder" ] || fail "$DATA_DIR/$folder is not a folder"
  want=$(find -L "$1/$folder" -type f | wc -l)
  have=$(find "$DATA/$folder" -type f | wc -l)
  [ "$want" -gt 0 ] && [ "$have" -eq "$want" ] || fail "$DATA_DIR/$folder has $have files, the game folder $want"
done
[ -s "$DATA/vempu.HLP" ] || fail "no help file in $DATA_DIR"
[ -f "$DATA/INSTALLED" ] || fail "$DATA_DIR has no INSTALLED mark (the game would keep saves there)"
[ -z "$(find "$DATA" -maxdepth 1 -iname 'savedgame.sav')" ] || fail "a saved game was installed"

DESKTOP=$PREFIX/share/applications/$APP_ID.desktop
METAINFO=$PREFIX/share/metainfo/$APP_ID.metainfo.xml
desktop-file-validate "$DESKTOP" || fail "the desktop entry does not validate"
grep -qx "Categories=Game;AdventureGame;" "$DESKTOP" || fail "the desktop entry is not in Game;AdventureGame;"
grep -qx "Exec=kolmurska" "$DESKTOP" || fail "the desktop entry does not start kolmurska"
grep -qx "Icon=$APP_ID" "$DESKTOP" || fail "the desktop entry does not name the installed icon"
grep -q "^Comment\[fi\]=." "$DESKTOP" || fail "the desktop entry has no Finnish comment"
appstreamcli validate --no-net --strict "$METAINFO" || fail "the AppStream metadata does not validate"

for size in $ICON_SIZES; do
  icon=$PREFIX/share/icons/hicolor/${size}x${size}/apps/$APP_ID.png
  [ "$(identify -format '%m %wx%h' "$icon" 2>/dev/null)" = "PNG ${size}x${size}" ] ||
    fail "no ${size}x${size} PNG icon at $icon"
  # The badge is round: the corners are transparent and the middle is not.
  [ "$(convert "$icon" -format '%[fx:p{0,0}.a] %[fx:p{w/2,h/2}.a]' info:)" = "0 1" ] ||
    fail "the ${size}x${size} icon is not a round badge on a transparent square"
done

MANUAL=$PREFIX/share/man/man6/kolmurska.6.gz
[ -s "$MANUAL" ] || fail "no manual page share/man/man6/kolmurska.6.gz"
manual_warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$MANUAL" 2>&1 >/dev/null)
[ -z "$manual_warnings" ] || fail "the manual page has warnings: $manual_warnings"
# Every option of --help is in the manual page.
manual_text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$MANUAL" 2>/dev/null)
for option in $("$PROGRAM" --help | grep -o -- '--[a-z]*' | sort -u); do
  grep -q -- "$option" <<<"$manual_text" || fail "the manual page does not name $option"
done
[ -s "$PREFIX/share/doc/kolmurska/copyright" ] || fail "no share/doc/kolmurska/copyright"
gzip -t "$PREFIX/share/doc/kolmurska/changelog.gz" || fail "no share/doc/kolmurska/changelog.gz"

# --- the installed program, its own files read-only -----------------------------------------
chmod -R a-w "$DATA" "$PREFIX/$BIN_DIR"
mkdir -p "$PLAYER_HOME"
# root may write anywhere whatever the modes: then the game runs as an unprivileged user.
RUN_AS=()
if [ "$(id -u)" -eq 0 ]; then
  chmod a+rx "$WORK"
  chown -R nobody: "$PLAYER_HOME"
  RUN_AS=(setpriv --reuid=nobody --regid=nogroup --clear-groups --reset-env --)
fi

# The program from its installed path, in the player's home (not where the media are).
start_game() {
  GAME_LOG=$WORK/game.log
  (cd "$PLAYER_HOME" && exec "${RUN_AS[@]}" env HOME="$PLAYER_HOME" DISPLAY="$DISPLAY" LANG="$LANG" \
    SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$XDG_DATA_HOME" XDG_CONFIG_HOME="$XDG_CONFIG_HOME" \
    ${ASAN_OPTIONS:+ASAN_OPTIONS="$ASAN_OPTIONS"} ${LSAN_OPTIONS:+LSAN_OPTIONS="$LSAN_OPTIONS"} \
    "$PROGRAM") >"$GAME_LOG" 2>&1 &
  GAME_PID=$!
}
# The pictures the window is compared with are the installed ones.
GAME=$DATA
start_to_house "$PREFIX/$BIN_DIR"
snap house

SAVE=$XDG_DATA_HOME/kolmurska/savedgame.sav
press F2
answer_question Return
snap saved
answer_question Return
[ -f "$SAVE" ] || fail "F2 wrote no $SAVE"
[ "$(wc -l <"$SAVE")" -eq 31 ] || fail "the saved game has $(wc -l <"$SAVE") lines, not 31"
[ "$(head -c 4 "$SAVE")" = "$(printf ' 1 \r')" ] || fail "the saved game is not in the house"

quit_with_esc
check_log

# --- the Debian package ---------------------------------------------------------------------
cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$WORK/package" >"$WORK/cpack.log" 2>&1 ||
  { cat "$WORK/cpack.log" >&2; fail "cpack -G DEB failed"; }
DEB=$(find "$WORK/package" -maxdepth 1 -name 'kolmurska_*.deb')
[ -f "$DEB" ] || fail "cpack made no kolmurska_*.deb"
dpkg-deb --contents "$DEB" | awk '{ print $NF }' >"$WORK/contents"
in_package() { grep -qx "./usr/$1" "$WORK/contents" || fail "the package has no /usr/$1"; }
in_package "$BIN_DIR/kolmurska"
for folder in $MEDIA_FOLDERS; do in_package "$DATA_DIR/$folder/"; done
in_package "$DATA_DIR/background/kartta.bmp"
in_package "$DATA_DIR/vempu.HLP"
in_package share/man/man6/kolmurska.6.gz
in_package share/doc/kolmurska/copyright
in_package share/doc/kolmurska/changelog.gz
in_package "$DATA_DIR/INSTALLED"
in_package "share/applications/$APP_ID.desktop"
in_package "share/metainfo/$APP_ID.metainfo.xml"
for size in $ICON_SIZES; do in_package "share/icons/hicolor/${size}x${size}/apps/$APP_ID.png"; done
[ "$(dpkg-deb -f "$DEB" Package)" = kolmurska ] || fail "the package is not named kolmurska"
[ "$(dpkg-deb -f "$DEB" Section)" = games ] || fail "the package is not in the games section"
dpkg-deb -f "$DEB" Depends | grep -q "libsdl2-2.0-0" ||
  fail "the package's dependencies were not found from the program's libraries: $(dpkg-deb -f "$DEB" Depends)"
# Errors and warnings fail, and so does a program built without the hardening (told only as
# information); the rest is shown. (lintian says it would rather not run as root.)
lintian --fail-on error,warning --display-info "$DEB" 2>&1 | grep -v "running with root privileges" >"$WORK/lintian.log"
lintian_rc=${PIPESTATUS[0]}
cat "$WORK/lintian.log"
[ "$lintian_rc" -eq 0 ] || fail "lintian found errors or warnings in the package (exit $lintian_rc)"
! grep -q " hardening-" "$WORK/lintian.log" || fail "the program is not built hardened: $(grep " hardening-" "$WORK/lintian.log")"

echo "install: all checks passed"
