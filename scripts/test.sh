#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every check CI runs.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
# Every source compiles with clang too (when installed): its syntax-only pass
# over the build's compile commands, in parallel.
./scripts/clang-syntax.sh build
export QT_QPA_PLATFORM=offscreen QT_FONT_DPI=96
# Tests and fuzz runs write only into the build trees and temporary folders:
# the work tree must be as the run found it (ignored stray output included).
tree_state() {
  git status --porcelain --untracked-files=all --ignored 2>/dev/null \
    | grep -v -e '^!! build[^/]*/' -e '^!! \.cache/' || true
}
tree_before="$(tree_state)"
# The real-display tier (label "xcb") runs on an X server of its own.
DISPLAY="$(./scripts/display-server.sh $$)"
export DISPLAY
ctest --test-dir build --output-on-failure --no-tests=error -j"$(nproc)"
# Every benchmark runs once, briefly: one that ends in an error fails the run.
./scripts/run-benchmarks.sh build/bench
if [ -d fuzz ]; then
  ./scripts/fuzz.sh
fi
if [ "$(tree_state)" != "$tree_before" ]; then
  echo "the run changed the work tree:" >&2
  diff <(echo "$tree_before") <(tree_state) >&2 || true
  exit 1
fi
