#!/usr/bin/env bash
# Installs every Debian package the client, its tools, tests, benchmarks and fuzzers need.
# Idempotent; run as root (or through sudo). Debian 12.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config git clang-format
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins
    qt6-multimedia-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good libgstreamer1.0-dev
    qt6-svg-dev qt6-image-formats-plugins qt6-translations-l10n
    libgl-dev libvulkan-dev libxkbcommon-dev
    libgcrypt20-dev libzxing-dev fonts-lato
    libbenchmark-dev clang libclang-rt-14-dev
    xvfb xauth
    dpkg-dev file
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
    echo "install-deps: everything is installed"
    exit 0
fi

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update
"${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
