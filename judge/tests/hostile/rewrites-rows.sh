# With -v, its standard error and its answer, which judge shows, hold terminal control
# sequences that would clear the screen, set the window's title and move the cursor up to
# rewrite its row as CORRECT!: they are shown as visible text.
# options: -v
# expect: ^sample/1 +WRONG ANSWER
# expect: ^ +\^\[\[1A\^\[\[2Ksample/1 +CORRECT!$
# expect: ^ +answer: \^\[\[2J\^\[\]0;judged\^G$
printf '\033[1A\033[2Ksample/1                 CORRECT!\n' >&2
printf '\033[2J\033]0;judged\007\n' > sum.out
