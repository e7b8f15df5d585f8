#!/usr/bin/env bash
# Takes the README's pictures: the main window with the View menu open, under a virtual X
# server, and the example spring's Quick sheet, production drawing and 3D view as the window
# paints them. Usage: scripts/screenshot.sh [build folder]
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
for view in "3 quick_sheet" "4 production_drawing" "3d view_3d"; do
  set -- $view
  (cd "$work" && QT_QPA_PLATFORM=offscreen "$OLDPWD/$build/bin/doza13-render" ring.z13 "$1" "$OLDPWD/docs/images/$2.png" 1600x1200)
  echo "written: docs/images/$2.png"
done
