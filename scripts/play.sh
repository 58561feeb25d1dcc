#!/bin/sh
# Installs what is needed, builds the game into build/game and starts it.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOL_BUILD_TESTS=OFF -DKOL_BUILD_BENCH=OFF
cmake --build build
cd build/game
LANG=C.UTF-8 exec ./kolmurska
