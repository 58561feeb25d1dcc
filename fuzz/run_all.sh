#!/bin/sh
# Runs every fuzz target (fuzz/fuzz_*.cpp) for N seconds each (default 60), one after the
# other, through run_fuzz.sh; prints one line per target and exits non-zero when any found
# something (its input is then kept under fuzz/regressions/<target>/).
#   fuzz/run_all.sh [SECONDS]
set -u
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
logs=${KOL_FUZZ_BUILD:-$root/build-fuzz}/logs
mkdir -p "$logs"
failed=0
for source in "$root"/fuzz/fuzz_*.cpp; do
  target=$(basename "$source" .cpp)
  if "$root/fuzz/run_fuzz.sh" "$target" "$seconds" >"$logs/$target.log" 2>&1; then
    runs=$(grep -o 'Done [0-9]* runs' "$logs/$target.log" | tail -n 1)
    echo "$target: no findings in ${seconds} s (${runs:-no run count})"
  else
    echo "$target: FOUND SOMETHING, see $logs/$target.log and fuzz/regressions/$target/"
    failed=1
  fi
done
exit $failed
