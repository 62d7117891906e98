# package: pairs
# -v shows the first line where a presentation error differs from the canonical copy that
# the validator left in its feedback directory, not from the judges' answer (2 3).
# options: -v
# expect: ^sample/1 +PRESENTATION ERROR
# expect: ^ +answer: 1  4$
# expect: ^ +canonical: 1 4$
read n < pairs.in; echo "1  $((n - 1))" > pairs.out
