# validation: default judges token by token, as the package format's default validator
# does: spacing does not matter, a wrong token does; -v shows the validator's message and
# the first line where the answer differs from the judges'.
# options: -v
# expect: ^sample/1 +WRONG ANSWER
# expect: ^ +validator: Line 1, token 2: expected the end of the output, got "3"$
# expect: ^ +first difference, line 1:
# expect: ^ +answer:  3 3 $
# expect: ^default-validation\.sh: WRONG ANSWER
read a b < sum.in; echo " $((a + b)) $((a + b)) " > sum.out
