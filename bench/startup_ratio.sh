#!/usr/bin/env bash
# Whole-process timing: the program's batch path against a C++ program that does nothing.
# Prints the median of each and their ratio (aim: at most 3).
# Usage: bench/startup_ratio.sh [build folder] [runs]
set -euo pipefail
build="${1:-build/release}"
runs="${2:-200}"
program="$(cd "$build/bin" && pwd)/doza13"
baseline="$(cd "$build/bin" && pwd)/do_nothing"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
job=("$program" "/?")
if [ -f "$OLDPWD/data/examples/ring.z13" ] && [ "${BENCH_JOB:-report}" = report ]; then
  cp "$OLDPWD/data/examples/ring.z13" .
  job=("$program" ring.z13 /I /NOGUI)
fi
median() {
  local -a times=()
  for _ in $(seq "$runs"); do
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 || true
    end=$(date +%s%N)
    times+=($((end - start)))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'
}
job_ns=$(median "${job[@]}")
base_ns=$(median "$baseline")
awk -v j="$job_ns" -v b="$base_ns" -v cmd="${job[*]}" 'BEGIN {
  printf "job      %s: median %.3f ms\n", cmd, j / 1e6
  printf "baseline do_nothing: median %.3f ms\n", b / 1e6
  printf "ratio %.2f\n", j / b }'
