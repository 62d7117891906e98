# A solution of the file convention under --stdio: its sum.out is not the answer, its
# empty standard output is.
# options: --stdio
# expect: ^file-under-stdio\.sh: WRONG ANSWER
read a b < sum.in; echo $((a + b)) > sum.out
