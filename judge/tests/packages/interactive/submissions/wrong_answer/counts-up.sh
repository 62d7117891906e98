guess=1
while echo "$guess" && read -r reply; do
  [ "$reply" = correct ] && exit 0
  guess=$((guess + 1))
done
