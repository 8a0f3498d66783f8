#!/usr/bin/env bash
# Builds the whole tree (program, viewer library and tests) with
# AddressSanitizer and UndefinedBehaviorSanitizer in build-asan-<compiler>
# (one tree per compiler, so the two never undo each other) and runs the
# whole test suite there. Any report fails the run: a memory fault, a leak or
# undefined behaviour ends the test that met it.
#
# Slow: run it by hand or nightly, not in CI. The benchmarks are left out.
#   SANITIZE_COMPILER  clang (default) or gcc
#   VARNEL_JOBS        parallel build and test jobs (default 3)
#   extra arguments    go to ctest (for instance -R test_model)
#
# Leaks inside libraries this project does not build (fonts, the X client,
# D-Bus) are suppressed in scripts/sanitize-leaks.supp, by library name only
# for libraries that never call this project's code; other reports made
# inside them in scripts/sanitize-asan.supp. Nothing of this project's own
# code may be listed in either. OpenCASCADE's start-up tables are registered
# with leak checking off by the IGES read-back test, never suppressed here.
set -euo pipefail
cd "$(dirname "$0")/.."

compiler="${SANITIZE_COMPILER:-clang}"
jobs="${VARNEL_JOBS:-3}"
case "$compiler" in
  clang) export CC=clang CXX=clang++ ;;
  gcc) export CC=gcc CXX=g++ ;;
  *) echo "SANITIZE_COMPILER must be clang or gcc" >&2; exit 2 ;;
esac

flags="-fsanitize=address,undefined -fno-omit-frame-pointer"
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
build="build-asan-$compiler"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
  -DVARNEL_BUILD_BENCH=OFF -DVARNEL_BUILD_FUZZ=OFF \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_C_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined"
cmake --build "$build" -j "$jobs"

supp="$PWD/scripts/sanitize-leaks.supp"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1:suppressions=$PWD/scripts/sanitize-asan.supp}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export QT_QPA_PLATFORM=offscreen QT_FONT_DPI=96
# The real-display tier (label "xcb") runs on an X server of its own.
DISPLAY="$(./scripts/display-server.sh $$)"
export DISPLAY
ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$jobs" "$@"
