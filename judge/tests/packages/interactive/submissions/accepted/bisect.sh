low=1 high=100
while :; do
  guess=$(((low + high) / 2))
  echo "$guess"
  read -r reply
  case $reply in
    correct) exit 0 ;;
    lower) high=$((guess - 1)) ;;
    higher) low=$((guess + 1)) ;;
  esac
done
