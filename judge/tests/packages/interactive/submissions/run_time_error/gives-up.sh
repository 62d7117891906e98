echo 50; read -r reply; [ "$reply" = correct ] && exit 0; kill -ABRT $$
