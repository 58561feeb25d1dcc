#!/bin/sh
# Installs every Debian package the build, the game, the tools and the tests need.
set -eu
PACKAGES="
  build-essential cmake ninja-build pkg-config git
  clang-14 libclang-rt-14-dev
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libx11-dev
  libavformat-dev libavcodec-dev libavutil-dev libswscale-dev libswresample-dev
  libcairo2-dev zlib1g-dev
  fonts-freefont-ttf
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool x11-utils xfonts-base imagemagick openbox libgl1 libgl1-mesa-dri
  ffmpeg sox
  appstream desktop-file-utils dpkg-dev file lintian man-db
"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
fi
