#!/bin/sh
# The simulator's benchmark: 50 levels with the perfect player, headless, and
# its speed (game time over wall time) and peak memory beside their goals.
# Usage: scripts/bench-sim.sh BUILD_DIR
set -eu
build=${1:-build}
levels=50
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
echo "game time / wall time: ${ratio}x (goal >= ${ratio_goal}x)"
echo "peak memory: ${rss} MB (goal <= ${rss_goal} MB)"
