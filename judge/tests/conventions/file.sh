# The file convention: sum.in in the current directory, the answer in sum.out.
# status: 0
# expect: ^sample/1 +CORRECT!
# expect: ^secret/2-large +CORRECT!
# expect: ^file\.sh: CORRECT! \(largest time
read a b < sum.in; echo $((a + b)) > sum.out
