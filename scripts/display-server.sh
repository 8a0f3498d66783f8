#!/usr/bin/env bash
# Starts an X server (Xvfb) with a light window manager (openbox) for the
# tests that need a real display, and prints the DISPLAY to use. The server
# and the window manager end with the process named by the first argument
# (the caller's shell), so nothing is left running.
#   export DISPLAY="$(./scripts/display-server.sh $$)"
# The server picks a free display number itself (-displayfd) and takes it
# with its lock file, so runs started at the same moment each get a server
# of their own. Key auto-repeat is off (-r): on a busy machine the gap between
# a test's key press and its release can outlast the repeat delay, and the
# server would then type the key again.
set -euo pipefail
owner="${1:?usage: $0 OWNER_PID}"

# Xvfb writes the number it took to this file once it accepts clients.
number_file="$(mktemp)"
trap 'rm -f "$number_file"' EXIT
Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp -r 3>"$number_file" >/dev/null 2>&1 &
server=$!
# The waits below end on the event; their limit (two minutes) only guards
# against a server or window manager that never starts.
number=""
for _ in $(seq 1200); do
  number="$(head -n 1 "$number_file")"
  if [ -n "$number" ] || ! kill -0 "$server" 2>/dev/null; then break; fi
  sleep 0.1
done
display=":$number"
if [ -z "$number" ] || ! DISPLAY="$display" xdpyinfo >/dev/null 2>&1; then
  echo "Xvfb did not start" >&2
  kill "$server" 2>/dev/null || true
  exit 1
fi
DISPLAY="$display" openbox >/dev/null 2>&1 &
manager=$!
# The tests start once the window manager manages windows (it has announced
# itself on the root window), so that the first window shown is activated.
managed=""
for _ in $(seq 1200); do
  if DISPLAY="$display" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then
    managed=yes
    break
  fi
  if ! kill -0 "$manager" 2>/dev/null; then break; fi
  sleep 0.1
done
if [ -z "$managed" ]; then
  echo "the window manager did not start" >&2
  kill "$manager" "$server" 2>/dev/null || true
  exit 1
fi

# Ends both when the owner ends.
(while kill -0 "$owner" 2>/dev/null; do sleep 1; done
 kill "$manager" "$server" 2>/dev/null || true) >/dev/null 2>&1 &
disown -a
echo "$display"
