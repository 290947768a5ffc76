#!/bin/sh
# The simulator's benchmark: 50 levels with the perfect player, headless, and
# its speed (game time over wall time) and peak memory beside their goals;
# then the headless game's 20,000 fast frames beside theirs.
# Usage: scripts/bench-sim.sh BUILD_DIR
set -eu
build=${1:-build}
levels=50
ratio_floor=1000
ratio_goal=2000
rss_goal=60
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
code=0
"$build/app/sim/quizstage-sim" --levels $levels --player perfect --seed 1 >"$out" 2>"$err" || code=$?
if [ "$code" -ne 0 ]; then
    echo "quizstage-sim stopped with exit code $code after $(wc -l <"$out") levels:" >&2
    grep -v ' info: ' "$err" >&2 || true
    exit 1
fi
summary=$(tail -n 1 "$out")
field() { printf '%s\n' "$summary" | sed -n "s/.*\"$1\":\([0-9.eE+-]*\).*/\1/p"; }
ratio=$(field ratio)
rss=$(field peak_rss_mb)
echo "$summary"
echo "game time / wall time: ${ratio}x (goal >= ${ratio_floor}x, aim ${ratio_goal}x)"
echo "peak memory: ${rss} MB (goal <= ${rss_goal} MB)"

# The floor, measured in the same run: the same levels played again with the
# frame profile on, and the share of the game's own work in them.
if [ -x "$build/bench/bench_sim_floor" ]; then
    floor=$(mktemp)
    trap 'rm -f "$out" "$err" "$floor"' EXIT
    if "$build/bench/bench_sim_floor" >"$floor" 2>/dev/null; then
        sed 's/^/    /' "$floor"
        echo "game time / wall time: ${ratio}x beside the match logic alone: $(sed -n 's/^match logic alone: //p' "$floor")"
    else
        echo "bench_sim_floor failed" >&2
    fi
fi

# The headless game alone: 20,000 frames as fast as they go, from a fresh
# data folder; the best of three runs (other loads on the machine only add).
frames=20000
frames_goal=0.33
data=$(mktemp -d)
trap 'rm -f "$out" "$err" "${floor:-}"; rm -rf "$data"' EXIT
best=
for run in 1 2 3; do
    rm -rf "$data" && mkdir "$data"
    start=$(date +%s%N)
    "$build/app/quizstage" --headless --fast --frames $frames --data-dir "$data" >/dev/null 2>&1
    took=$(( ($(date +%s%N) - start) / 1000000 ))
    if [ -z "$best" ] || [ "$took" -lt "$best" ]; then best=$took; fi
done
echo "quizstage --headless --fast --frames $frames: $(awk "BEGIN { printf \"%.2f\", $best / 1000 }") s, best of 3 (goal <= $frames_goal s)"
