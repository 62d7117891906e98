read a b; if [ "$a" -ge 1000 ]; then while :; do :; done; fi; echo $((a + b))
