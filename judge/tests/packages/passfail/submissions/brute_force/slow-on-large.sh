k=${1:-1}; read a b; if [ "$a" -gt 1000 ]; then while :; do :; done; fi; echo $(((a + b) * k))
