# Children that ignore signals and stop themselves outlive a right answer; they are killed
# when the solution ends, and the answer is judged.
# status: 0
# status-unprivileged: 1
# expect: ^outlives-end\.sh: CORRECT!
# expect-unprivileged: ^sample/1 +RUN ERROR: a new process, refused without CPU accounting
(setsid sh -c 'trap "" HUP INT TERM; kill -STOP $$' @MARKER@ &)
(setsid sh -c 'trap "" HUP INT TERM; while :; do :; done' @MARKER@ &)
read a b < sum.in; echo $((a + b)) > sum.out
