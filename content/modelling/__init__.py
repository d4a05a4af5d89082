"""A small kit for generating skinned, animated low-poly models.

Space is glTF's: right-handed, y up, a model faces +z and has its left side at +x. Lengths are world units.
"""
