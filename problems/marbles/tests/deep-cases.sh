#!/bin/sh
# deep-cases.sh GEN SOLUTION CHECKER: the starts that `marbles-gen deep` writes need the
# moves it promises: the shortest sequences of the sample solution SOLUTION, judged
# CORRECT! by CHECKER (so none is shorter), have 12 to 14 moves in 87 cases (every such
# start), 14 at the most, and 9, 10 and 11 moves in 40 cases each.
set -u
gen=$1 solution=$2 checker=$3
scratch=$(mktemp -d) || exit 1
trap 'rm -rf "$scratch"' EXIT
"$gen" deep 1 > "$scratch/marbles.in" || exit 1
cd "$scratch" && "$solution" < /dev/null && "$checker" < /dev/null || exit 1
[ "$(cat marbles.vfy)" = "CORRECT!" ] || { echo "verdict: $(cat marbles.vfy)"; exit 1; }
awk '/^=/ { print n; n = 0; next } { n++ }' marbles.out |
  awk '{ moves = $1 - 1; if (moves >= 12) deep++; else count[moves]++; if (moves > most) most = moves }
       END { printf "%d %d %d %d %d\n", deep, count[9], count[10], count[11], most }' > counts
[ "$(cat counts)" = "87 40 40 40 14" ] || { echo "deep, 9, 10, 11 moves, most: $(cat counts)"; exit 1; }
