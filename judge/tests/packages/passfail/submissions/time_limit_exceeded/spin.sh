read a b; while :; do :; done
