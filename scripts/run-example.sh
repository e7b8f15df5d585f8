#!/usr/bin/env bash
# Installs what is missing, builds the release preset and runs the program's main job, the
# batch report, on the shipped example spring; the report lands in build/example/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh release
program="$(pwd)/build/release/bin/doza13"
example="$(pwd)/data/examples/ring.z13"
mkdir -p build/example
cd build/example
if [ -f "$example" ]; then
  cp "$example" .
  status=0
  "$program" ring.z13 /I /NOGUI || status=$?
  if [ "$status" -eq 0 ] && [ -f ring.txt ]; then
    echo "report written: $(pwd)/ring.txt"
    iconv -f CP1252 -t UTF-8 ring.txt
    exit 0
  fi
  echo "the batch report did not run (exit code $status)"
fi
echo "the command-line help:"
"$program" /?
