#!/usr/bin/env bash
# Set-up on Debian 12: installs every Debian package the project needs (only those missing, as root
# or through sudo) and configures the build presets given (default: "default").
# This is the one place that lists the packages.
set -euo pipefail

packages=(
    # toolchain
    g++ cmake ninja-build ccache pkg-config git
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev
    # libraries the game links
    zlib1g-dev liblua5.1-0-dev
    libogg-dev libvorbis-dev libtheora-dev libspeex-dev
    libsdl2-dev libsdl2-image-dev libepoxy-dev
    # data tools: bitmap fonts are drawn from this font with FreeType
    libfreetype-dev fonts-ipafont-gothic
    # software OpenGL and headless runs
    libgl1-mesa-dri libegl-mesa0 libegl1 xvfb xauth xdotool
    # outside encoders for sound test fixtures
    sox vorbis-tools
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
presets=("$@")
[ ${#presets[@]} -gt 0 ] || presets=(default)
for preset in "${presets[@]}"; do
    cmake --preset "$preset" >/dev/null
done
