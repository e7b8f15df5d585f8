#!/usr/bin/env bash
# Takes the README's picture of the main window with the View menu open, under a virtual X
# server. Usage: scripts/screenshot.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/release}"
[ -x "$build/bin/doza13-screenshot" ] || scripts/setup.sh "$(basename "$build")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp data/examples/ring.z13 "$work/"
out="$(pwd)/docs/images/main_window.png"
(cd "$work" && xvfb-run -a -s "-screen 0 1280x860x24" "$OLDPWD/$build/bin/doza13-screenshot" ring.z13 mi_view "$out")
echo "written: $out"
