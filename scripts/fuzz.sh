#!/usr/bin/env bash
# Builds the fuzz targets of the file readers with clang (in build-fuzz, only
# the libraries they need) and runs each for a bounded number of inputs on
# its seed corpus, each seed read whole: a target's inputs may be as long as
# its largest seed, or as the length below for its kind of reader when that
# is longer. A crash, a sanitizer report, a hang or a broken read-back fails
# the script. FUZZ_RUNS sets the inputs per target, VARNEL_JOBS the
# build's parallel jobs. The bounded run explores from a fixed seed
# (FUZZ_SEED, 1 unless set), so that a commit gives the same answer on every
# run: the fuzz build hashes its key tables under a fixed key, the output
# folder is never read back while a run goes on (-reload=0), and the runs
# start without address-space randomisation (setarch -R): the addresses the
# code compares (the sanitizers' type cache among them) become words the
# fuzzer mutates its inputs with. No input is run a second time to look for
# a leak (a leak fails the run at the process's end). fuzz_json and
# fuzz_project run twice, each in a fresh folder, and the script fails when
# the two runs' status lines differ. The nightly run explores from a new
# seed each time.
#
# --nightly: the long run. Inputs up to 4 MB (large enough for floods of
# commas or empty keys and for long names), each target fuzzed for
# FUZZ_SECONDS (default 3600) instead of a number of inputs, and a memory
# cap (FUZZ_RSS_MB, default 1024) so that a reader that outgrows its input
# fails the run as an out-of-memory input.
set -euo pipefail
cd "$(dirname "$0")/.."

runs="${FUZZ_RUNS:-20000}"
# The bounded run takes no words from the code's comparisons into its
# mutations (-use_cmp=0): among them are addresses, which the allocator does
# not hand out the same way on every run, and one such word sent the twice-run
# check's runs apart about once in eight. Coverage still guides it; the
# nightly run keeps them.
# Nor does it look for leaks after each input (-detect_leaks=0): the fuzzer
# runs an input again when its run allocated more than it freed, and those
# runs, whose number changes from run to run, count as inputs (the seed
# phase's among them), so the two runs of a pair went one input apart. The
# leak check at the end of each process stays on: a leak still fails the run,
# and the nightly run, which keeps the check after each input, names the
# input that leaks.
limits=(-timeout=10 -seed="${FUZZ_SEED:-1}" -reload=0 -use_cmp=0 -detect_leaks=0)
fixed_layout=(setarch "$(uname -m)" -R)
repeat_targets=" json project "
document_len=4096
import_len=16384
if [ "${1:-}" = "--nightly" ]; then
  runs=-1
  limits=(-timeout=60 -max_total_time="${FUZZ_SECONDS:-3600}"
          -rss_limit_mb="${FUZZ_RSS_MB:-1024}" -malloc_limit_mb="${FUZZ_RSS_MB:-1024}")
  document_len=4194304
  import_len=4194304
  fixed_layout=()
  repeat_targets=""
elif [ -n "${1:-}" ]; then
  echo "usage: $0 [--nightly]" >&2
  exit 2
fi
jobs=()
if [ -n "${VARNEL_JOBS:-}" ]; then jobs=(-j "$VARNEL_JOBS"); fi
# A system that refuses setarch -R (a container's filter of system calls)
# serves only when randomisation is off for the whole machine.
if [ ${#fixed_layout[@]} -gt 0 ] && ! "${fixed_layout[@]}" true 2>/dev/null; then
  if [ "$(cat /proc/sys/kernel/randomize_va_space 2>/dev/null)" != 0 ]; then
    echo "the bounded fuzz runs need address-space randomisation off, and setarch -R is refused here" >&2
    exit 1
  fi
  fixed_layout=()
fi

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVARNEL_BUILD_FUZZ=ON -DVARNEL_BUILD_GUI=OFF -DVARNEL_BUILD_TESTS=OFF -DVARNEL_BUILD_BENCH=OFF
cmake --build build-fuzz "${jobs[@]}" --target fuzz_json fuzz_ini fuzz_project
cmake --build build-fuzz "${jobs[@]}" --target fuzz_legacy_import fuzz_foreign_import fuzz_ship_import \
  fuzz_waterjet fuzz_engine fuzz_task_list

# The runs' folder, in memory where the system has one: the fuzz processes
# write every input to a file, and only the reader's work may count against
# its time (the fuzz build also writes without flushing to the disk). Its
# name has one length wherever it is made (/dev/shm or /var/tmp; see below).
repo="$PWD"
work="$(mktemp -d /dev/shm/varnel-fuzz.XXXXXXXX 2>/dev/null || mktemp -d /var/tmp/varnel-fuzz.XXXXXXXX)"
trap 'rm -rf "$work"' EXIT
# Each fuzz process writes its inputs into a scratch folder of its own in
# $TMPDIR and removes it as it ends; one that dies leaves it here, in $work.
mkdir -p "$work/tmp" "$work/home"
ln -s "$repo/build-fuzz/fuzz" "$work/bin"
ln -s "$repo/fuzz/corpus" "$work/corpus"
# The runs start from $work in a fixed environment, every path they are
# given relative to it: the environment and the arguments lie on the stack
# whose addresses the fuzzer takes into its dictionary, so the caller's
# variables (or the clone's path) would change what a run explores.
fixed_env=(env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$work/home" TMPDIR="$work/tmp" LANG=C.UTF-8)
# The second of a repeated pair is started by a caller with another
# environment: the twice-run check then also shows that it does not reach the run.
caller_env=(env VARNEL_FUZZ_CALLER_PADDING="$(printf 'x%.0s' $(seq 3000))" FUZZ_RUNS="$runs")
# The longest input of a target: `shortest`, or its largest seed when longer.
max_len() {
  local shortest="$1" target="$2" largest
  largest="$(find "fuzz/corpus/$target" -type f -printf '%s\n' | sort -n | tail -n 1)"
  echo "$(( ${largest:-0} > shortest ? largest : shortest ))"
}
# The inputs that failed a reader are kept in the build tree, never beside the sources.
keep_inputs() {
  mkdir -p build-fuzz/failed-inputs
  cp "$work"/crash-* "$work"/timeout-* "$work"/oom-* build-fuzz/failed-inputs/ 2>/dev/null || true
  echo "the failing inputs are in build-fuzz/failed-inputs/" >&2
}
# A target's status lines ("#" and the input count), without the speed and
# memory that change from run to run, and without the "pulse" lines, which
# the fuzzer prints only once two seconds have gone by.
status_lines() {
  grep -E '^#[0-9]+' "$1" | grep -vE '^#[0-9]+[[:space:]]+pulse' \
    | sed -E 's/ exec\/s: [0-9]+//; s/ rss: [0-9]+Mb//'
}
# One run of a target in the output folder $work/<name>, started in the
# background; its output goes to $work/<name>.log. The runs are independent
# (each explores from the seed on its own inputs), so they share the cores.
names=()
pids=()
fuzz_run() {
  local target="$1" name="$2" target_runs="$3" length="$4" caller=()
  if [[ "$name" == *.2 ]]; then caller=("${caller_env[@]}"); fi
  mkdir -p "$work/$name"
  (cd "$work" && exec "${caller[@]}" "${fixed_env[@]}" "${fixed_layout[@]}" ./bin/fuzz_$target \
     -runs="$target_runs" "${limits[@]}" -max_len="$length" -artifact_prefix=./ \
     "./$name" "./corpus/$target" > "$work/$name.log" 2>&1) &
  names+=("$name")
  pids+=("$!")
}
repeated=()
for target in json ini project; do
  # New inputs go to a scratch folder; the seeds in the tree stay as they are.
  # A whole project open costs about a hundred times a document read.
  target_runs="$runs"
  if [ "$target" = project ] && [ "$runs" -gt 0 ]; then target_runs=$((runs / 4)); fi
  length="$(max_len "$document_len" "$target")"
  if [[ "$repeat_targets" != *" $target "* ]]; then
    fuzz_run "$target" "$target" "$target_runs" "$length"
    continue
  fi
  # The same run twice from nothing: it must explore the same inputs. The two
  # folders' names are of one length: the fuzzer keeps its arguments in the
  # heap the target's memory comes from, and the target compares addresses.
  fuzz_run "$target" "$target.1" "$target_runs" "$length"
  fuzz_run "$target" "$target.2" "$target_runs" "$length"
  repeated+=("$target")
done
# The import readers take whole files: longer inputs; a legacy project
# import runs four readers over its file, so it gets a quarter of the runs.
# The seeds run first, so the files that once broke a reader are checked
# under the sanitizers on every run.
for target in legacy_import foreign_import ship_import waterjet engine task_list; do
  import_runs="$runs"
  if [ "$target" = legacy_import ] && [ "$runs" -gt 0 ]; then import_runs=$((runs / 4)); fi
  fuzz_run "$target" "$target" "$import_runs" "$(max_len "$import_len" "$target")"
done
failed=""
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "fuzz_${names[$i]%.[12]}: $(grep -E '^Done [0-9]+ runs' "$work/${names[$i]}.log" || echo done) (${names[$i]})"
  else
    failed=yes
    echo "fuzz run ${names[$i]} failed; the end of its output:" >&2
    tail -n 80 "$work/${names[$i]}.log" >&2
  fi
done
if [ -n "$failed" ]; then
  keep_inputs
  exit 1
fi
for target in "${repeated[@]}"; do
  if ! diff <(status_lines "$work/$target.1.log") <(status_lines "$work/$target.2.log") \
       > "$work/$target.diff"; then
    echo "fuzz_$target explored other inputs when run again from the same seed:" >&2
    head -n 20 "$work/$target.diff" >&2
    exit 1
  fi
done
echo "every fuzz run passed"
