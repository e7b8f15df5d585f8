#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang's libFuzzer under ASan and UBSan and runs every
# target for a set time, starting from its seed corpus. Inputs that crash, leak or hang are kept
# in build/fuzz/findings/<target>/; the corpus a run grows stays in build/fuzz/corpus/<target>/.
# Usage: scripts/fuzz.sh [seconds per target, default 60] [target ...]   (targets: all by default)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
shift || true

# Only fuzzing needs clang and its fuzzer runtime, so the normal build and CI stay without them.
packages=(clang libclang-rt-14-dev cmake ninja-build googletest libgtest-dev)
scripts/install-packages.sh "${packages[@]}"

build=build/fuzz
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="-O1 $sanitizers -fsanitize=fuzzer-no-link" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" \
  -DDOZA_BUILD_GUI=OFF -DDOZA_BUILD_BENCH=OFF -DDOZA_BUILD_FUZZERS=ON >/dev/null

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in tests/fuzz/*_fuzz.cpp; do
    name="$(basename "$source" .cpp)"
    targets+=("${name%_fuzz}")
  done
fi
cmake --build "$build" -j 2 --target "${targets[@]/#/fuzz_}"

failed=()
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  findings="$build/findings/$target"
  mkdir -p "$corpus" "$findings"
  echo "fuzzing $target for ${seconds}s"
  status=0
  # The seeds are read, new inputs go to the build's corpus; the targets skip inputs over 64 KiB.
  "$build/bin/fuzz_$target" "$corpus" "tests/fuzz/corpus/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -artifact_prefix="$findings/" -print_final_stats=1 >"$build/$target.log" 2>&1 || status=$?
  grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb" "$build/$target.log" | sed "s/^/  /" || true
  if [ "$status" -ne 0 ]; then
    failed+=("$target")
    echo "  FOUND A FAULT (exit $status); log: $build/$target.log"
    grep -E "ERROR: |SUMMARY: |runtime error|fuzz check failed" "$build/$target.log" | head -5 | sed "s/^/  /" || true
    ls "$findings" | sed "s|^|  $findings/|"
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "faults found in: ${failed[*]}"
  echo "minimise one with: $build/bin/fuzz_<target> -minimize_crash=1 -runs=10000 <finding>;"
  echo "then add it to tests/fuzz/corpus/<target>/ so the test suite keeps it"
  exit 1
fi
echo "no faults found in: ${targets[*]}"
