#!/usr/bin/env bash
# Whole-process timing: the batch report and both CAD drawings against a C++ program that does
# nothing, in one hyperfine run (interleaved per command, medians of many runs on a noisy machine).
# Prints each median and its ratio to the do-nothing program (aims: /I at most 1.5, /CAD at most 2).
# A second run removes the output files before each start: replacing an existing file costs the
# file system (ext4) far more than writing a new one, and this tells the two apart.
# Usage: bench/startup_ratio.sh [build folder] [runs]
set -euo pipefail
build="${1:-build/release}"
runs="${2:-300}"
program="$(cd "$build/bin" && pwd)/doza13"
baseline="$(cd "$build/bin" && pwd)/do_nothing"
source="$(pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$source/data/examples/ring.z13" "$work/"
cd "$work"
measure() {
    local title="$1"
    shift
    hyperfine -N --style none --warmup 30 --runs "$runs" --export-json "$work/times.json" "$@" \
      "$baseline" \
      "$program ring.z13 /I /NOGUI" \
      "$program ring.z13 /CAD1:4" \
      "$program ring.z13 /CAD2:4" >/dev/null 2>"$work/hyperfine.err" \
      || { cat "$work/hyperfine.err" >&2; exit 1; }
    /usr/bin/python3 - "$work/times.json" "$title" <<'PY'
import json, sys
results = json.load(open(sys.argv[1]))["results"]
base = results[0]["median"]
print(sys.argv[2])
print(f"do_nothing: median {base * 1e3:.3f} ms")
for r in results[1:]:
    name = r["command"].split("/doza13 ", 1)[1]
    print(f"{name:20s} median {r['median'] * 1e3:.3f} ms  ratio {r['median'] / base:.2f}")
PY
}
measure "Output files replaced (each run writes over the previous run's file):"
measure "Output files new (removed before each run):" --prepare "rm -f ring.txt ring.dxf ring.igs"
