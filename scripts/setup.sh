#!/usr/bin/env bash
# Installs the Debian packages the project needs (quiet when all are there) and builds.
# Usage: scripts/setup.sh [preset]   (default preset: release)
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build pkg-config
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libgl-dev fonts-dejavu-core fonts-liberation2
  python3 python3-ezdxf python3-html5lib hyperfine
  poppler-utils shared-mime-info
  xvfb xauth
  libocct-data-exchange-dev
  shapelib
  libxlsxwriter-dev libzip-dev libexpat1-dev python3-openpyxl gnumeric
)

scripts/install-packages.sh "${packages[@]}"

preset="${1:-release}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
