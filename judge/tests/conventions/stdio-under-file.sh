# A solution of standard input and output under the file convention: it reads /dev/null
# and writes no sum.out.
# expect: ^sample/1 +NO ANSWER
# expect: ^stdio-under-file\.sh: NO ANSWER
read a b; echo $((a + b))
