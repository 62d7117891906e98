# Runs past the time limit on the processor.
# options: -t 0.2
# expect: ^sample/1 +TIME LIMIT EXCEEDED +[0-9]+\.[0-9]{2} s
# expect: ^time-spinning\.sh: TIME LIMIT EXCEEDED
while :; do :; done
