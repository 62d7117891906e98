# A solution of the file convention under --stdio: its sum.out is not the answer, its
# empty standard output is; it read nothing of its standard input, and the hint names
# --file-convention.
# options: --stdio
# expect: ^file-under-stdio\.sh: WRONG ANSWER
# expect: ^    hint: no run read its standard input nor wrote on its standard output: --stdio asks for standard input and output; for a solution of the file convention \(sum\.in and sum\.out in its working directory\), give --file-convention in place of --stdio$
read a b < sum.in; echo $((a + b)) > sum.out
