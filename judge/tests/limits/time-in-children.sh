# Spreads its work over children, each within the wall-clock limit (three times the time
# limit), that together pass the time limit.
# options: -t 0.1
# expect: ^sample/1 +TIME LIMIT EXCEEDED
# expect: ^time-in-children\.sh: TIME LIMIT EXCEEDED
# expect-unprivileged: ^sample/1 +RUN ERROR: a new process, refused without CPU accounting
read a b < sum.in; echo $((a + b)) > sum.out
for i in 1 2 3 4; do timeout 0.2 sh -c 'while :; do :; done' & done
wait
