# validation: default judges exactly, then leniently: spacing and letter case are a
# presentation error; -v shows where the answer differs.
# options: -v
# expect: ^sample/1 +PRESENTATION ERROR
# expect: ^ +first difference, line 1:
# expect: ^ +answer:  3 $
# expect: ^presentation\.sh: PRESENTATION ERROR
read a b < sum.in; echo " $((a + b)) " > sum.out
