#!/usr/bin/env bash
# Whole-process timing of the window start: from process start to the first painted Quick sheet
# of the example spring, against a minimal Qt program that shows one QMainWindow with a label.
# Both run on Qt's offscreen platform, side by side in one hyperfine run. Aim: at most 1.5.
# Usage: bench/window_start.sh [build folder] [runs]
set -euo pipefail
build="${1:-build/release}"
runs="${2:-30}"
bin="$(cd "$build/bin" && pwd)"
source_dir="$(pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$source_dir/data/examples/ring.z13" "$work/"
cd "$work"
export QT_QPA_PLATFORM=offscreen DOZA13_QUIT_AFTER_FIRST_PAINT=1 XDG_CONFIG_HOME="$work/config"
hyperfine -N --warmup 3 --runs "$runs" --export-json "$work/times.json" \
  "$bin/doza13 ring.z13" "$bin/minimal_qt_window" >/dev/null
/usr/bin/python3 - "$work/times.json" <<'PY'
import json, sys
results = json.load(open(sys.argv[1]))["results"]
program, baseline = (r["median"] for r in results)
print(f"doza13 ring.z13 to the first painted Quick sheet: median {program * 1000:.1f} ms")
print(f"minimal QMainWindow with a label:                 median {baseline * 1000:.1f} ms")
print(f"ratio {program / baseline:.2f}")
PY
