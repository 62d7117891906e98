#!/bin/sh
# slow-but-right.sh BIN SOLUTIONS: the time-limit-exceeded sample solutions are right, only
# slow: each is judged CORRECT! on cases small enough for it.
set -u
bin=$1 solutions=$2
expect=$(dirname "$0")/../../testing/expect-correct
failures=0

sh "$expect" toothpicks "$bin/toothpicks-check" "$solutions/toothpicks-all-expressions" \
  seq 1 150 || failures=$((failures + 1))
# Every start of the totals up to 12, and the starts of totals 96 and 384 that need the
# most moves (10 and 14).
sh "$expect" marbles "$bin/marbles-check" "$solutions/marbles-deepening" awk 'BEGIN {
  for (t = 0; t <= 12; t++)
    for (a = 0; a <= t; a++)
      for (b = 0; a + b <= t; b++)
        print a, b, t - a - b
  print 94, 1, 1
  print 1, 382, 1
}' || failures=$((failures + 1))
[ "$failures" = 0 ]
