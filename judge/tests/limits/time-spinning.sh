# Runs past the time limit on the processor (on a machine too busy to give it a third of a
# CPU, the wall clock ends it first, and the row says so).
# options: -t 0.2
# expect: ^sample/1 +TIME LIMIT EXCEEDED( \(wall clock [^)]*\))? +[0-9]+\.[0-9]{2} s
# expect: ^time-spinning\.sh: TIME LIMIT EXCEEDED
while :; do :; done
