read a b; kill -SEGV $$
