read n; if [ "$n" -eq 12 ]; then while :; do :; done; fi; echo $((n + 1))
