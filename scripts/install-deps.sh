#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Kolva need.
# Does nothing when every package is already there; uses sudo when not root.
set -euo pipefail

packages=(
  # toolchain and test frameworks
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # platform layer
  libsdl2-dev libx11-dev libxrender-dev libfreetype-dev libfontconfig-dev libsqlite3-dev libsodium-dev
  libpugixml-dev libpng-dev libjpeg-dev zlib1g-dev sqlite3
  # art and sound built from our sources
  librsvg2-dev libcairo2-dev
  # benchmark-only comparisons
  libpixman-1-dev libbz2-dev
  # the start-up benchmark's private X server
  xvfb
  # free fonts standing in for the device's faces
  fontconfig fonts-liberation fonts-liberation2 fonts-comic-neue fonts-urw-base35 fonts-texgyre fonts-dejavu-core
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
