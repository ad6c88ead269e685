"""From shapes to a finished model: the builder, the light bake and the glTF writer."""
