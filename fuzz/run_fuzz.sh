#!/bin/sh
# Builds the fuzz targets with clang-14 in build-fuzz (or $KOL_FUZZ_BUILD) and runs one of them.
#   fuzz/run_fuzz.sh <target> <seconds>     e.g. fuzz/run_fuzz.sh fuzz_clip 60
# Inputs that crash are kept under fuzz/regressions/<target>/ (commit them); every run first
# replays the ones already kept there. The working corpus lives in build-fuzz/corpus/<target>.
set -eu
[ $# -eq 2 ] || { echo "usage: $0 <target> <seconds>" >&2; exit 2; }
target=$1
seconds=$2
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KOL_FUZZ_BUILD:-$root/build-fuzz}
regressions=$root/fuzz/regressions/$target
corpus=$build/corpus/$target
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer"

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
    -DKOL_FUZZ=ON -DKOL_BUILD_TESTS=OFF -DKOL_BUILD_BENCH=OFF -DKOL_BUILD_MEDIA=OFF
fi
ninja -C "$build" -j2 "$target"
binary=$(find "$build" -type f -name "$target" -perm -u+x | head -n 1)
[ -n "$binary" ] || { echo "no binary for $target" >&2; exit 1; }

mkdir -p "$regressions" "$corpus"
seed() {  # a few small, valid inputs to start from
  command -v "$1" >/dev/null 2>&1 || return 0
  cd "$corpus" && shift && "$@" >/dev/null 2>&1 || true
}
if [ -z "$(ls -A "$corpus")" ]; then
  case $target in
    fuzz_clip)
      seed ffmpeg ffmpeg -nostdin -y -f lavfi -i color=c=red:s=32x24:r=5:d=0.4 -f lavfi -i sine=d=0.4:r=8000 \
        -c:v cinepak -c:a pcm_s16le -shortest seed_cinepak.avi
      seed ffmpeg ffmpeg -nostdin -y -f lavfi -i testsrc=s=32x24:r=5:d=0.4 -f lavfi -i sine=d=0.4:r=8000 \
        -c:v msvideo1 -c:a adpcm_ms -shortest seed_msvideo1.avi ;;
    fuzz_wav)
      for enc in "-b 8 -e unsigned-integer" "-b 16 -e signed-integer" "-e ima-adpcm" "-e ms-adpcm" "-e floating-point -b 32"; do
        name=seed_$(echo "$enc" | tr -c 'a-z0-9' '_').wav
        seed sox sox -n -r 8000 -c 1 $enc "$name" synth 0.05 sine 440
      done ;;
  esac
fi

if [ -n "$(ls -A "$regressions")" ]; then
  "$binary" -runs=0 "$regressions"/*
fi
cd "$root"
exec "$binary" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$regressions/" "$corpus"
