#!/usr/bin/env bash
# Installs what is missing, builds the debug preset and runs every test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh debug
ctest --preset debug --output-on-failure -j "$(nproc)"
