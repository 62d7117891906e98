# Double-forked children in sessions of their own, deaf to polite signals, stay behind a
# right answer and a solution that runs out of time; all are killed with the run.
# options: -t 0.2
# expect: ^sample/1 +TIME LIMIT EXCEEDED
# expect: ^outlives-limit\.sh: TIME LIMIT EXCEEDED
# expect-unprivileged: ^sample/1 +RUN ERROR: a new process, refused without CPU accounting
for i in 1 2 3; do
  (setsid sh -c 'trap "" HUP INT TERM; while :; do sleep 1; done' @MARKER@ &) &
done
read a b < sum.in; echo $((a + b)) > sum.out
while :; do :; done
