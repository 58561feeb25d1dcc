# Shell helpers for the real-window tests and the benchmarks; source this file.
#
# The game runs as a player starts it: nothing in the environment chooses its renderer (Xvfb
# has no graphics card, so the game finds Mesa's software OpenGL and draws into the window's
# own pixels, as on such a machine; a test of another path asks for it by name), a window
# manager runs as on a desktop, and the settings, saves and pictures go to folders of the
# test's own, made anew each time this file is sourced.
#
# start_xvfb [WxHxD]: starts Xvfb on a free display, exports DISPLAY, and starts openbox on it
# (KOL_WM=none: a bare X server, as in a kiosk or a plain remote X session; KOL_WM=PROGRAM:
# another window manager). stop_xvfb ends both and removes the test's own folders.
# start_bare_xvfb [WxHxD]: an X server alone, which resets whenever its last client leaves, as
# the display xvfb-run makes for one program does.

# ImageMagick's import asks for a click on a window when the one it is given is gone (the
# program ended): bounded, a test fails there instead of waiting for ever.
import() { timeout 20 import "$@"; }

# fresh_user_folders: HOME, XDG_CONFIG_HOME and XDG_DATA_HOME in a new empty folder.
fresh_user_folders() {
  KOL_TEST_HOME=$(mktemp -d)
  export HOME=$KOL_TEST_HOME XDG_CONFIG_HOME=$KOL_TEST_HOME/config XDG_DATA_HOME=$KOL_TEST_HOME/data
  unset XDG_PICTURES_DIR
}
fresh_user_folders

start_xvfb() {
  local screen="${1:-1024x768x24}" number
  number=$(mktemp)
  # Xvfb takes a free display itself and names it once it accepts connections: no race with
  # other X servers starting meanwhile.
  local noreset=-noreset
  [ -z "${XVFB_RESETS:-}" ] || noreset=""
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp $noreset 3>"$number" >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 100); do
    if [ -s "$number" ]; then
      export DISPLAY=":$(head -n 1 "$number")"
      rm -f "$number"
      start_window_manager
      return
    fi
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  rm -f "$number"
  kill "$XVFB_PID" 2>/dev/null
  XVFB_PID=""
  echo "Xvfb did not start" >&2
  return 1
}

start_bare_xvfb() { XVFB_RESETS=1 KOL_WM=none start_xvfb "$@"; }

WM_PID=""
# start_window_manager: the window manager KOL_WM names (openbox when unset; none for none),
# once it has taken the screen: until then a window would be mapped unmanaged.
start_window_manager() {
  [ "${KOL_WM:-openbox}" = none ] && return 0
  ${KOL_WM:-openbox} >/dev/null 2>&1 &
  WM_PID=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
    sleep 0.1
  done
  echo "the window manager ${KOL_WM:-openbox} did not start" >&2
  return 1
}

stop_xvfb() {
  if [ -n "$WM_PID" ]; then
    kill "$WM_PID" 2>/dev/null || true
    wait "$WM_PID" 2>/dev/null || true
    WM_PID=""
  fi
  [ -n "${KOL_TEST_HOME:-}" ] && rm -rf "$KOL_TEST_HOME"
  if [ -n "${XVFB_PID:-}" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=""
  fi
}

# window_named NAME: the id of a window whose title is exactly NAME, if any, at any depth (a
# window manager puts the program's windows inside its frames). (The window system's message
# boxes title themselves in UTF8_STRING, which xdotool search misses.)
window_named() {
  xwininfo -root -tree 2>/dev/null | awk -v want="\"$1\":" '
    { name = $0; sub(/^ *0x[0-9a-f]+ /, "", name); sub(/ \(.*$/, "", name); if (name == want) { print $1; exit } }'
}

# wait_for_window NAME: prints the id of the window titled NAME once it is mapped.
wait_for_window() {
  tries=0
  while :; do
    id=$(window_named "$1")
    if [ -n "$id" ] && xwininfo -id "$id" 2>/dev/null | grep -q "IsViewable"; then
      echo "$id"
      return 0
    fi
    tries=$((tries + 1))
    [ "$tries" -lt 100 ] || { echo "no window titled '$1'" >&2; return 1; }
    sleep 0.1
  done
}
