#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every check CI runs.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
export QT_QPA_PLATFORM=offscreen QT_FONT_DPI=96
# The real-display tier (label "xcb") runs on an X server of its own.
DISPLAY="$(./scripts/display-server.sh $$)"
export DISPLAY
ctest --test-dir build --output-on-failure --no-tests=error -j"$(nproc)"
if [ -d fuzz ]; then
  ./scripts/fuzz.sh
fi
