# Shared by the window probe's scripts: a scratch folder, the probe's process cleaned up with
# the X server on exit, failures counted, and waiting for a line in the probe's log ($LOG).
# Source after xvfb.sh.
export LANG=C.UTF-8 SDL_AUDIODRIVER=dummy
# A sanitizer build of the program leaves the system libraries' own leaks alone.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan.supp"
WORK=$(mktemp -d)
runs=0
failures=0
probe_pid=""

cleanup() {
  [ -n "$probe_pid" ] && kill -9 "$probe_pid" 2>/dev/null
  stop_xvfb
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# expect LINE: waits up to 20 s (a sanitizer build on a busy machine is slow) for LINE to
# appear in the probe's log.
expect() {
  for _ in $(seq 200); do
    grep -qxF -- "$1" "$LOG" && return 0
    sleep 0.1
  done
  fail "expected the line '$1'"
}
