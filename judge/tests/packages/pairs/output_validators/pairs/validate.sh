#!/bin/sh
# run INPUT JUDGE_ANSWER FEEDBACK_DIR < TEAM_OUTPUT: accepts one line of two positive numbers
# whose sum is INPUT's n; the right numbers laid out otherwise are a presentation error, and
# their canonical layout is left in canonical.txt, as the kit's validators leave theirs.
n=$(cat "$1")
awk -v n="$n" -v feedback="$3/judgemessage.txt" -v canonical="$3/canonical.txt" '
  { lines++; if (lines == 1) first = $0; else extra = 1 }
  END {
    split(first, w, " ")
    if (!(w[1] ~ /^[1-9][0-9]*$/ && w[2] ~ /^[1-9][0-9]*$/) || w[1] + w[2] != n || extra || first ~ /[^0-9 ]/) {
      print "Case 1: no two positive numbers that sum to " n > feedback; exit 43
    }
    if (first != w[1] " " w[2]) {
      print w[1] " " w[2] > canonical; print "PRESENTATION ERROR" > feedback; exit 43
    }
    exit 42
  }'
