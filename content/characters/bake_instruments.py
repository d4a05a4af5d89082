"""Bakes the instruments that a playing character holds or stands at, each modelled around the character's feet,
facing +z like the character."""

from pathlib import Path

from modelling.gltf import Document
from modelling.skeleton import Skeleton

from instruments import shapes

INPUTS = ["content/modelling/*.py", "content/characters/instruments/*.py"]


def bake(out: Path):
    for name, build in shapes.INSTRUMENTS.items():
        Document(Skeleton([])).add_still_mesh(name, build()).save(out / "characters/instruments" / f"{name}.glb")
