# Sources its other file from the working directory, where judging systems run it.
. ./secondary.sh
read -r a b
add "$a" "$b"
