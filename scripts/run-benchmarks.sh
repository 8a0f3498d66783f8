#!/usr/bin/env bash
# Runs every benchmark of a folder (build/bench by default) once, briefly,
# side by side: not for its figures (no time is judged here) but so that a
# benchmark that stopped measuring fails the run. A benchmark program's
# status is 1 when one of its benchmarks ended with an error.
set -euo pipefail
folder="${1:-build/bench}"
logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT
mapfile -t programs < <(find "$folder" -maxdepth 1 -type f -name 'bench_*' -perm -u+x | sort)
if [ ${#programs[@]} -eq 0 ]; then
  echo "no benchmark programs in $folder" >&2
  exit 1
fi
run_one() {
  local program="$1" log="$2/$(basename "$1").log"
  if "$program" --benchmark_min_time=0.001 > "$log" 2>&1; then
    echo "$(basename "$program"): measured"
  else
    echo "$(basename "$program") failed; its output:" >&2
    cat "$log" >&2
    return 1
  fi
}
export -f run_one
printf '%s\n' "${programs[@]}" | xargs -P "$(nproc)" -I{} bash -c 'run_one "$1" "$2"' _ {} "$logs"
