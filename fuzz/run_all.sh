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

# seed TARGET: a few small valid inputs for a target whose corpus is still empty (run_fuzz.sh
# seeds the clip and WAV targets itself).
seed() {
  corpus=${KOL_FUZZ_BUILD:-$root/build-fuzz}/corpus/$1
  mkdir -p "$corpus"
  [ -z "$(ls -A "$corpus")" ] || return 0
  case $1 in
    fuzz_save)
      { printf ' 1 \r\n 1 \r\n 70  230 \r\n'; for _ in $(seq 2); do printf ' 1 \r\n'; done; printf '\r\n'
        for _ in $(seq 25); do printf ' 0 \r\n'; done; } >"$corpus/house.sav" ;;
    fuzz_bmp)
      for form in "rgb24 bmp3 -type truecolor" "palette8 bmp3 -type palette" "mono bmp3 -type bilevel" \
        "rle8 bmp3 -type palette -compress RLE" "os2 bmp2 -type palette" "argb32 bmp -type truecolormatte"; do
        set -- $form
        name=$1 format=$2
        shift 2
        convert -size 5x3 gradient:red-blue "$@" "$format:$corpus/$name.bmp" 2>/dev/null || true
      done ;;
    fuzz_help)
      printf '\110# Kolmurska\r\nOikealla napilla liikutaan, vasemmalla valitaan. Äänet ja kuvat.\n\n' >"$corpus/help.txt" ;;
    fuzz_media_path)
      for path in 'anim\0.bmp' 'BACKGROUND\YÖKARTTA.BMP' 'a b/c..d' '..\salainen.txt' 'C:\anim\0.bmp'; do
        printf '%s' "$path" >"$corpus/$(printf '%s' "$path" | md5sum | cut -c1-8)"
      done ;;
  esac
}

failed=0
for source in "$root"/fuzz/fuzz_*.cpp; do
  target=$(basename "$source" .cpp)
  seed "$target"
  if "$root/fuzz/run_fuzz.sh" "$target" "$seconds" >"$logs/$target.log" 2>&1; then
    runs=$(grep -o 'Done [0-9]* runs' "$logs/$target.log" | tail -n 1)
    echo "$target: no findings in ${seconds} s (${runs:-no run count})"
  else
    echo "$target: FOUND SOMETHING, see $logs/$target.log and fuzz/regressions/$target/"
    failed=1
  fi
done
exit $failed
