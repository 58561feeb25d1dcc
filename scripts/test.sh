#!/bin/sh
# Installs what is needed, builds the game and a sanitizer build of the tests, and runs
# every test: unit and headless scenarios (ASan + UBSan) and the real-window tests under Xvfb.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
export LANG=C.UTF-8
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$(pwd)/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# The normal build: the game folder with its generated media.
# (The options are given in full: scripts/play.sh turns the tests off in the same folder.)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOL_BUILD_TESTS=ON -DKOL_BUILD_BENCH=ON
cmake --build build

# The sanitizer build shares the generated media of the normal build.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKOL_SANITIZE=ON -DKOL_BUILD_TESTS=ON -DKOL_BUILD_BENCH=OFF \
  -DKOL_BUILD_MEDIA=OFF -DKOL_MEDIA_FROM="$(pwd)/build/game"
cmake --build build-asan

(cd build-asan && ctest --output-on-failure --no-tests=error -LE e2e -j2)
(cd build && ctest --output-on-failure --no-tests=error -L e2e)
