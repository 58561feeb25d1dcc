# Shell helpers for the real-window tests and the idle benchmark; source this file.
# start_xvfb [WxHxD]: starts Xvfb on a free display and exports DISPLAY; stop_xvfb ends it.

# Xvfb has no graphics card: its OpenGL is Mesa's software rasterizer, whose driver leaks a
# little when unloaded (LeakSanitizer reports it). Programs under Xvfb use SDL's software
# renderer, as a machine without a card does, unless a test asks for another.
export SDL_RENDER_DRIVER="${SDL_RENDER_DRIVER:-software}"

start_xvfb() {
  screen="${1:-1024x768x24}"
  n=90
  while [ "$n" -lt 190 ]; do
    if [ ! -e "/tmp/.X${n}-lock" ] && [ ! -e "/tmp/.X11-unix/X${n}" ] && try_xvfb "$n" "$screen"; then
      export DISPLAY=":${n}"
      return 0
    fi
    n=$((n + 1))
  done
  echo "no free X display for Xvfb" >&2
  return 1
}

# try_xvfb N SCREEN: starts Xvfb on :N and waits for its socket; fails if it dies first
# (another program took the display meanwhile).
try_xvfb() {
  Xvfb ":$1" -screen 0 "$2" -nolisten tcp -noreset >/dev/null 2>&1 &
  XVFB_PID=$!
  tries=0
  while [ ! -e "/tmp/.X11-unix/X$1" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$XVFB_PID" 2>/dev/null; then
      kill "$XVFB_PID" 2>/dev/null || true
      XVFB_PID=""
      return 1
    fi
    sleep 0.1
  done
}

stop_xvfb() {
  if [ -n "${XVFB_PID:-}" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=""
  fi
}

# window_named NAME: the id of a top-level window whose title is exactly NAME, if any. (The
# window system's message boxes title themselves in UTF8_STRING, which xdotool search misses.)
window_named() {
  xwininfo -root -children 2>/dev/null | awk -v want="\"$1\":" '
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
