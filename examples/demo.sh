#!/bin/sh
# demo.sh BUILD_DIR [--time-scale N]: judges every submission of the kit's four problem
# packages in the sandbox, each on its package's whole test set, and checks that each gets
# the verdict its directory expects. The four judges run at once, each on its own share of
# the cores, and their reports are printed in the problems' order. --time-scale N judges
# each package at its time limit times N (a positive number: for a machine N times slower
# than the one the limits are for, an emulated one say). Exits 0 when all do, 1 when one
# does not, 2 on a fault on the judges' side.
set -u
build=$(cd "${1:-build}" && pwd) || exit 2
scale=
if [ $# = 3 ] && [ "$2" = --time-scale ]; then
  scale=$3
elif [ $# -gt 1 ]; then
  echo "usage: demo.sh BUILD_DIR [--time-scale N]" >&2
  exit 2
fi
reports=$(mktemp -d) || exit 2
trap 'rm -rf "$reports"' EXIT
problems="toothpicks marbles wordscale handloop"
jobs=$(($(nproc) / 4))
[ "$jobs" -ge 1 ] || jobs=1
for problem in $problems; do
  limit=
  if [ -n "$scale" ]; then
    limit=$(awk -v s="$scale" '{ print $1 * s; exit }' "$build/packages/$problem/.timelimit") ||
      exit 2
  fi
  { "$build/bin/judge" "$problem" -j "$jobs" ${limit:+-t "$limit"}
    echo $? > "$reports/$problem.status"; } > "$reports/$problem" 2>&1 &
done
wait
status=0
for problem in $problems; do
  echo "== $problem"
  cat "$reports/$problem"
  result=$(cat "$reports/$problem.status" 2>/dev/null || echo 2)
  [ "$result" -gt "$status" ] && status=$result
done
exit "$status"
