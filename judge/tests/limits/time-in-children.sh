# Spreads its work over children, each under the limit, that together pass it.
# options: -t 0.2
# expect: ^sample/1 +TIME LIMIT EXCEEDED
# expect: ^time-in-children\.sh: TIME LIMIT EXCEEDED
read a b < sum.in; echo $((a + b)) > sum.out
for i in 1 2 3 4; do timeout 0.15 sh -c 'while :; do :; done' & done
wait
