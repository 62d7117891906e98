#!/bin/sh
# random-cases.sh SEED COUNT: writes COUNT random marbles cases to standard output, apart by
# random white space: a third any start of any total up to 500 (mostly totals not divisible
# by 3 or goals that cannot be reached), the others walked back from the goal (halve an
# even pile, give the half to another), from which the goal can be reached; half of those
# from goals that are multiples of 16, which admit long shortest sequences.
awk -v seed="$1" -v cases="$2" 'BEGIN {
  srand(seed)
  split(" |\n|\t|  \n\t|\n\n ", gap, "|")
  for (c = 0; c < cases; c++) {
    kind = c % 3
    if (kind == 0) {
      t = int(rand() * 501); a = int(rand() * (t + 1)); b = int(rand() * (t - a + 1))
      p[0] = a; p[1] = b; p[2] = t - a - b
    } else {
      g = (kind == 1) ? 16 * int(1 + rand() * 10) : int(rand() * 167)
      p[0] = p[1] = p[2] = g
      for (s = int(rand() * 14); s > 0; s--) {
        to = int(rand() * 3); from = (to + 1 + int(rand() * 2)) % 3
        if (p[to] % 2 == 0) { p[from] += p[to] / 2; p[to] /= 2 }
      }
    }
    for (k = 0; k < 3; k++)
      printf "%d%s", p[k], gap[1 + int(rand() * 5)]
  }
}'
