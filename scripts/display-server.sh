#!/usr/bin/env bash
# Starts an X server (Xvfb) with a light window manager (openbox) for the
# tests that need a real display, and prints the DISPLAY to use. The server
# and the window manager end with the process named by the first argument
# (the caller's shell), so nothing is left running.
#   export DISPLAY="$(./scripts/display-server.sh $$)"
set -euo pipefail
owner="${1:?usage: $0 OWNER_PID}"

number=90
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
  number=$((number + 1))
done
display=":$number"

Xvfb "$display" -screen 0 1920x1200x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
for _ in $(seq 100); do
  if DISPLAY="$display" xdpyinfo >/dev/null 2>&1; then break; fi
  sleep 0.1
done
if ! DISPLAY="$display" xdpyinfo >/dev/null 2>&1; then
  echo "Xvfb did not start on $display" >&2
  kill "$server" 2>/dev/null || true
  exit 1
fi
DISPLAY="$display" openbox >/dev/null 2>&1 &
manager=$!

# Ends both when the owner ends.
(while kill -0 "$owner" 2>/dev/null; do sleep 1; done
 kill "$manager" "$server" 2>/dev/null || true) >/dev/null 2>&1 &
disown -a
echo "$display"
