"""Bakes the meshes of the landmarks and of the plain natural objects."""

from pathlib import Path

from modelling.gltf import Document
from modelling.skeleton import Skeleton
from world.landmarks import shapes
from world.painting import noise

INPUTS = ["content/modelling/*.py", "content/world/painting/noise.py"]


def bake(out: Path):
    for build in shapes.SHAPES:
        name = build.__name__
        Document(Skeleton([])).add_still_mesh(name, build(noise.seeded(name))).save(out / f"world/landmarks/{name}.glb")
