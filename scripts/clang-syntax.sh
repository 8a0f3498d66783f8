#!/usr/bin/env bash
# Every translation unit of a configured build tree through clang's
# syntax-only pass, in parallel, so that a source only g++ accepts fails the
# run. Quick next to a build: nothing is generated or linked. Skipped, with a
# line saying so, when clang++ is not installed. Run after the build (the
# generated sources it lists must exist).
#   scripts/clang-syntax.sh [BUILD_DIR] [FILE_FILTER_REGEX]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
filter="${2:-.}"
if ! command -v clang++ >/dev/null 2>&1; then
  echo "clang++ is not installed: the clang syntax check is skipped"
  exit 0
fi
commands="$build/compile_commands.json"
if [ ! -f "$commands" ]; then
  echo "$commands is missing: configure the build tree first" >&2
  exit 1
fi
# Each entry's command with clang++ in place of the compiler (and of its
# launcher), without an object to write; warnings are g++'s business here.
jq -r --arg filter "$filter" '.[] | select(.file | test($filter))
    | "cd " + (.directory | @sh) + " && " + (.command
    | sub("^(\\S*ccache\\s+)?\\S+\\s"; "clang++ -fsyntax-only -w ")
    | sub("\\s-o\\s+\\S+"; ""))' "$commands" \
  | tr '\n' '\0' \
  | xargs -0 -n 1 -P "$(nproc)" sh -c 'out="$(eval "$0" 2>&1)" || { printf "%s\n%s\n" "$0" "$out" >&2; exit 1; }'
echo "clang accepts every source of $build"
