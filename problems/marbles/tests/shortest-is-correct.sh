#!/bin/sh
# shortest-is-correct.sh CHECK SOLVER EXAMPLE_DIR: marbles-check must judge "CORRECT!"
#   - the example answer in EXAMPLE_DIR (marbles.in, marbles.out), and
#   - the answers SOLVER (a contestant-style program writing one shortest sequence per case)
#     writes for rounds of random cases: totals up to 500, divisible by 3 or not, goals that
#     cannot be reached, and starts found by walking back from the goal (halve an even pile,
#     give the half to another), from which it can; numbers apart by random white space.
set -u
check=$1
solver=$2
example=$3
scratch=$(mktemp -d) || exit 1
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1

verdict_is_correct() {
  "$check" || { echo "$check ended with status $? ($1)"; exit 1; }
  [ "$(cat marbles.vfy)" = "CORRECT!" ] || {
    echo "verdict for $1:"; cat marbles.vfy; exit 1; }
}

cp "$example/marbles.in" "$example/marbles.out" .
verdict_is_correct "the example"

for seed in 1 2 3; do
  awk -v seed="$seed" -v cases=150 'BEGIN {
    srand(seed)
    split(" |\n|\t|  \n\t|\n\n ", gap, "|")
    for (c = 0; c < cases; c++) {
      kind = c % 3
      if (kind == 0) {            # any start of any total up to 500
        t = int(rand() * 501); a = int(rand() * (t + 1)); b = int(rand() * (t - a + 1))
        p[0] = a; p[1] = b; p[2] = t - a - b
      } else {                    # a walk back from the goal of a total divisible by 3
        g = (kind == 1) ? 16 * int(1 + rand() * 10) : int(rand() * 167)
        p[0] = p[1] = p[2] = g
        for (s = int(rand() * 14); s > 0; s--) {
          to = int(rand() * 3); from = (to + 1 + int(rand() * 2)) % 3
          if (p[to] % 2 == 0) { p[from] += p[to] / 2; p[to] /= 2 }
        }
      }
      printf "%d%s%d%s%d%s", p[0], gap[1 + int(rand() * 5)], p[1], gap[1 + int(rand() * 5)],
             p[2], gap[1 + int(rand() * 5)]
    }
  }' > marbles.in
  rm -f marbles.out
  "$solver" || { echo "$solver ended with status $? (seed $seed)"; exit 1; }
  verdict_is_correct "random cases of seed $seed"
done
