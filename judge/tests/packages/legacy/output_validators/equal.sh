# The team's number must be the judges' (compared as numbers: "+3" is 3).
read -r expected < "$2"
read -r got || true
case $got in
  ''|*[!0-9+-]*) echo "not a number: $got" > "$3/judgemessage.txt"; exit 43 ;;
esac
[ $((got)) -eq $((expected)) ] && exit 42
echo "wrong sum: $got" > "$3/judgemessage.txt"
exit 43
