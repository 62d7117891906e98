# Its working directory is read-only (no allow_file_writing): the file is refused.
read a b; echo $((a + b)) > scratch || exit 3; read -r sum < scratch; echo "$sum"
