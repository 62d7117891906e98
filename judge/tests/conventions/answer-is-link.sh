# Leaves a link as its answer (to a file of right answers in its run directory): no
# regular file, no answer.
# expect: ^sample/1 +NO ANSWER
read a b < sum.in; echo $((a + b)) > elsewhere; ln -s elsewhere sum.out
