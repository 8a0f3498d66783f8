#!/usr/bin/env bash
# Builds the fuzz targets of the file readers with clang (in build-fuzz, only
# the libraries they need) and runs each for a bounded number of inputs on
# its seed corpus. A crash, a sanitizer report, a hang or a broken read-back
# fails the script. FUZZ_RUNS sets the inputs per target, VARNEL_JOBS the
# build's parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."

runs="${FUZZ_RUNS:-20000}"
jobs=()
if [ -n "${VARNEL_JOBS:-}" ]; then jobs=(-j "$VARNEL_JOBS"); fi

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVARNEL_BUILD_FUZZ=ON -DVARNEL_BUILD_GUI=OFF -DVARNEL_BUILD_TESTS=OFF -DVARNEL_BUILD_BENCH=OFF
cmake --build build-fuzz "${jobs[@]}" --target fuzz_json fuzz_ini fuzz_project

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for target in json ini project; do
  # New inputs go to a scratch folder; the seeds in the tree stay as they are.
  mkdir -p "$work/$target"
  # A whole project open costs about a hundred times a document read.
  target_runs="$runs"
  if [ "$target" = project ]; then target_runs=$((runs / 4)); fi
  ./build-fuzz/fuzz/fuzz_$target -runs="$target_runs" -max_len=4096 -timeout=10 \
    -artifact_prefix="$work/" "$work/$target" "fuzz/corpus/$target" \
    || { echo "fuzz_$target failed; the input is in the fuzz output above" >&2;
         cp "$work"/crash-* "$work"/timeout-* "$work"/oom-* . 2>/dev/null || true; exit 1; }
done
