#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it (under xvfb-run
# when there is no display).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target VarnelDesk
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a ./build/bin/VarnelDesk "$@"
fi
exec ./build/bin/VarnelDesk "$@"
