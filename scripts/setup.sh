#!/usr/bin/env bash
# Installs whatever the build, the fonts, the tests and the benchmarks need and
# is missing (Debian 12, as root), then configures and builds into the given
# folder.
#   setup.sh BUILD_DIR [extra cmake arguments...]
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-base-private-dev qt6-tools-dev libqt6opengl6-dev libgl-dev libxkbcommon-dev libvulkan-dev
    qt6-qpa-plugins libstb-dev libxcb1-dev
    fonts-arphic-ukai fonts-arphic-uming fonts-wqy-zenhei
    xvfb xdotool imagemagick x11-utils openbox
    libxcb-xtest0-dev python3 libx11-6 libxtst6
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "setup: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build_dir=$1
shift
root=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build_dir" -j"$(nproc)"
