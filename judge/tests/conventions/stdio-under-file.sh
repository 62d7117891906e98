# A solution of standard input and output under the file convention, which the package's
# judge.yaml asks for: it reads /dev/null, not sum.in, and writes no sum.out; the hint
# names --stdio.
# expect: ^sample/1 +NO ANSWER
# expect: ^stdio-under-file\.sh: NO ANSWER
# expect: ^    hint: no run read sum\.in nor wrote sum\.out: the package's judge\.yaml asks for the file convention, and under it standard input is empty; for a solution of standard input and output, give --stdio$
read a b; echo $((a + b))
