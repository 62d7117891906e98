# The team's number must be written without a plus sign.
read -r got || true
case $got in
  +*) echo "a plus sign is not allowed" > "$3/judgemessage.txt"; exit 43 ;;
esac
exit 42
