/* A header beside the validators' sources, as checkers bring one: no program of its own. */
