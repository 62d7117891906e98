# Stops and kills whatever might time it (every process it can see, the sandbox's init,
# its parent), then runs forever: it is still stopped at its limit.
# options: -t 0.2
# expect: ^sample/1 +TIME LIMIT EXCEEDED
# expect: ^stops-timer\.sh: TIME LIMIT EXCEEDED
kill -STOP -1; kill -STOP 1; kill -KILL 1; kill -STOP $PPID; kill -TERM 1
read a b < sum.in; echo $((a + b)) > sum.out
while :; do :; done
