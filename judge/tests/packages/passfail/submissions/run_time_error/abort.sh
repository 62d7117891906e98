read a b; kill -ABRT $$
