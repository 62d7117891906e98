echo no-guess; while :; do :; done
