#!/usr/bin/env bash
# Installs what is missing, builds the release preset and runs the program's main job, the
# batch report, on the shipped example spring; the report lands in build/example/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh release
mkdir -p build/example
cp data/examples/ring.z13 build/example/
cd build/example
if ../release/bin/doza13 ring.z13 /I /NOGUI; then
  echo "report written: $(pwd)/ring.txt"
  cat ring.txt
else
  status=$?
  echo "the batch report did not run (exit code $status); the command-line help:"
  ../release/bin/doza13 /?
  exit "$status"
fi
