#!/bin/sh
# random-input.sh SEED: writes a random "wordscale.in" to standard output: 60 cases, some of
# up to 12 short words over six letters, some of up to 7 words of up to 20 letters over the
# whole alphabet. Every balance of such cases has counts far below 2^31 (each count is a
# minor of at most 6 rows), so the solver can answer every case.
awk -v seed="${1:-1}" 'BEGIN {
  srand(seed)
  for (t = 0; t < 60; t++) {
    if (t % 2) { n = 1 + int(rand() * 12); letters = 6; longest = 4 }
    else { n = 1 + int(rand() * 7); letters = 26; longest = 20 }
    print n
    for (i = 0; i < n; i++) {
      len = 1 + int(rand() * longest); w = ""
      for (k = 0; k < len; k++) w = w substr("abcdefghijklmnopqrstuvwxyz", 1 + int(rand() * letters), 1)
      print w
    }
  }
  print 0
}'
