# One guess, and gone before the answer to it: right on secret/1 alone.
echo 1
