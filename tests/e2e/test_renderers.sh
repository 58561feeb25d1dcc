#!/bin/bash
# How the game's frames reach its window on a machine without a graphics card (Xvfb's OpenGL
# is Mesa's software rasteriser, as on a virtual machine or a cloud desktop). Started plainly,
# the game draws into the window's own pixels and keeps no OpenGL driver loaded. Every other
# path, asked for by name, shows Grandpa's house pixel for pixel too: OpenGL standing in for a
# graphics card (--renderer=gpu, and renderer = gpu in the settings file) and SDL's own
# software renderer (SDL_RENDER_DRIVER=software). The program's KOL_VIDEO_LOG lines say which
# presenter each window got.
#
#   test_renderers.sh GAME_DIR BUILD_DIR      (screenshots: BUILD_DIR/e2e-shots/renderers-*)
set -u
HERE=$(cd "$(dirname "$0")" && pwd)
GAME_DIR=$1 BUILD_DIR=$2
. "$HERE/xvfb.sh"
. "$HERE/story_helpers.sh"
export KOL_VIDEO_LOG=1

# presenters_are NAME: every window the program made got that presenter, and it made some.
presenters_are() {
  windows=$(grep '^video: ' "$GAME_LOG" | grep -v '^video: OpenGL renderer: ')
  [ -n "$windows" ] || fail "the program logged no presenter"
  if echo "$windows" | grep -v -- ": $1\$" >&2; then fail "a window did not get the presenter '$1'"; fi
}

# opengl_loaded: the program has Mesa's OpenGL driver (and its LLVM) mapped.
opengl_loaded() { grep -qE 'libLLVM|swrast_dri|libGLX_mesa' "/proc/$GAME_PID/maps"; }

# play_path NAME PRESENTER [SETTINGS_LINE]: into Grandpa's house as STORY_ARGS and the
# settings line (in [window]) say, the presenter checked; then Esc ends the game.
play_path() {
  begin_story_test "$GAME_DIR" "$BUILD_DIR" "renderers-$1"
  if [ -n "${3:-}" ]; then
    mkdir -p "$XDG_CONFIG_HOME/kolmurska"
    printf '[window]\n%s\n' "$3" >"$XDG_CONFIG_HOME/kolmurska/settings.ini"
  fi
  start_to_house "$GAME"
  presenters_are "$2"
  snap house
  if [ "$1" = plain ]; then
    grep -q '^video: OpenGL renderer: llvmpipe' "$GAME_LOG" || fail "the software rasteriser was not recognised"
  fi
  if [ "$2" = "window surface" ] && opengl_loaded; then fail "the OpenGL driver stayed loaded"; fi
  quit_with_esc
  check_log
  end_story_test
  trap - EXIT
}

play_path plain "window surface"
STORY_ARGS=--renderer=software play_path software "window surface"
STORY_ARGS=--renderer=gpu play_path gpu opengl
play_path gpu-setting opengl "renderer = gpu"
SDL_RENDER_DRIVER=software play_path sdl-software software
echo "renderers: all checks passed"
