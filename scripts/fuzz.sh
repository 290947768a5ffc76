#!/usr/bin/env bash
# `make fuzz`: builds the fuzz programs with clang, libFuzzer and the address,
# leak and undefined-behaviour sanitizers (in build-fuzz/), seeds each from the
# real files in assets/ and tests/data/, runs each for the given time and fails
# on any crash, leak, time-out or sanitizer report. A failing input is left in
# build-fuzz/artifacts/<target>/: copy it to tests/data/fuzz/<target>/, and the
# normal suite replays it from then on (tests/regressions).
#
#   scripts/fuzz.sh [SECONDS per target, default 60] [TARGET...]
#   FUZZ_JOBS=3   targets run side by side
set -uo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
build="${FUZZ_BUILD_DIR:-build-fuzz}"
jobs="${FUZZ_JOBS:-3}"
all=(save remote_config sdk_files random_state obj animator wav ogg words)
targets=("$@")
[[ ${#targets[@]} -eq 0 ]] && targets=("${all[@]}")

# clang 14 cannot emit its function-type check for coroutine parts together with
# the fuzzer's coverage tables ("Cannot represent a difference across
# sections"), so that one check of the undefined-behaviour sanitizer is off.
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-sanitize-recover=all"
flags+=" -fno-omit-frame-pointer"
if [[ ! -f "$build/build.ninja" ]]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQS_FUZZ=ON \
    "-DCMAKE_CXX_FLAGS=$flags" "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined" >/dev/null 2>&1 ||
    { echo "cannot configure $build (are clang and libclang-rt-14-dev installed?)"; exit 1; }
fi
mkdir -p "$build"
cmake --build "$build" --target fuzz_programs -j "${JOBS:-8}" >"$build/build.log" 2>&1 ||
  { tail -30 "$build/build.log"; echo "fuzz build failed (see $build/build.log)"; exit 1; }

# The seeds of each target: real files of the game and the tests, and every
# reproducer kept for it.
seeds() {
  case "$1" in
    save) ls tests/data/seeds/save/* ;;
    remote_config) ls assets/sdk/plovikkit_*_*.txt tests/data/sdk/assets/sdk/* ;;
    sdk_files) ls tests/data/seeds/sdk_files/* ;;
    random_state) ls tests/data/seeds/random_state/* ;;
    obj) find assets tests/data -name '*.obj' ;;
    animator) ls tests/data/render/*.json ;;
    wav) find assets/sounds tests -name '*.wav' -size -64k ;;
    ogg) find assets tests -name '*.ogg' -not -path 'tests/data/fuzz/*' ;;
    words) ls assets/data/words/*.json ;;
  esac 2>/dev/null
  [[ -d "tests/data/fuzz/$1" ]] && find "tests/data/fuzz/$1" -type f
}

run_one() {
  local t="$1" corpus="$build/corpus/$1" artifacts="$build/artifacts/$1/" log="$build/logs/$1.log"
  mkdir -p "$corpus" "$artifacts" "$(dirname "$log")"
  local n=0
  while read -r f; do [[ -n "$f" ]] && cp "$f" "$corpus/seed_$((n++))_$(basename "$f")"; done < <(seeds "$t")
  ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=0 UBSAN_OPTIONS=print_stacktrace=1 \
    "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$artifacts" "$corpus" >"$log" 2>&1
  echo $? >"$build/logs/$t.rc"
  echo "$n" >"$build/logs/$t.seeds"
}
# The targets write their files to a throwaway data folder: in memory where
# the machine has one, so that every save's flush to disk costs nothing.
[[ -d /dev/shm && -w /dev/shm ]] && export TMPDIR=/dev/shm
export -f run_one seeds
export build seconds

rm -rf "$build/logs"
mkdir -p "$build/logs"
echo "fuzzing ${#targets[@]} targets for ${seconds} s each, ${jobs} at a time"
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one {}'

failed=0
printf '%-14s %6s %12s %10s %8s %8s  %s\n' target seeds runs "runs/s" corpus cover result
for t in "${targets[@]}"; do
  log="$build/logs/$t.log"
  rc=$(cat "$build/logs/$t.rc" 2>/dev/null || echo 1)
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
  speed=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
  cover=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*')
  corpus=$(find "$build/corpus/$t" -type f | wc -l)
  result=ok
  if [[ "$rc" != 0 ]]; then
    result="FAILED (see $log and $build/artifacts/$t/)"
    failed=1
  fi
  printf '%-14s %6s %12s %10s %8s %8s  %s\n' "$t" "$(cat "$build/logs/$t.seeds")" "${runs:-?}" "${speed:-?}" \
    "$corpus" "${cover:-?}" "$result"
done
exit $failed
