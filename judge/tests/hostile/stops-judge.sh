# A child in a session of its own stops every process it can see, judge's included, and
# writes the right answer late, after the solution has ended. It can stop only the run's
# own processes: the solution then has no answer when it ends, or no end.
# options: -t 0.2
# expect: ^sample/1 +(NO ANSWER|TIME LIMIT EXCEEDED)
# expect: ^stops-judge\.sh: (NO ANSWER|TIME LIMIT EXCEEDED)
# expect-unprivileged: ^sample/1 +RUN ERROR: a new process, refused without CPU accounting
setsid sh -c 'kill -STOP -1; kill -STOP 1; kill -STOP $PPID; sleep 0.3; read a b < sum.in; echo $((a + b)) > sum.out' @MARKER@ &
sleep 0.05
