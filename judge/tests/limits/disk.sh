# Fills its run directory with files, each under the output limit (the shell writing them
# itself), then writes the right
# answer: the run directory at its size limit is OUTPUT LIMIT EXCEEDED. The time limit of 2 s
# leaves the size limit the only one it can reach.
# options: -t 2
# expect: ^sample/1 +OUTPUT LIMIT EXCEEDED
# expect: ^disk\.sh: OUTPUT LIMIT EXCEEDED
i=0
while [ $i -lt 100 ] && { printf '%0500000d' 0 > junk$i; } 2>/dev/null; do i=$((i + 1)); done
read a b < sum.in; echo $((a + b)) > sum.out
