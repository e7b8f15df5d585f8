#!/usr/bin/env bash
# Installs what is missing, builds the debug preset and runs every test suite; then builds the
# sanitize preset and runs the whole suite again under ASan and UBSan, so a memory fault or
# undefined behaviour fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh debug
ctest --preset debug --output-on-failure -j "$(nproc)"
scripts/setup.sh sanitize
ctest --preset sanitize --output-on-failure -j "$(nproc)"
