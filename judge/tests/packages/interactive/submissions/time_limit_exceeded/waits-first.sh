read -r reply
