"""The steps of the interface atlas bake."""
