"""Bakes the guide dog: its model with its clips, eyelids and night eyes, and the beacon that floats over it."""

from pathlib import Path

from creatures.body import ROOT
from creatures.dog import DOG, clips
from creatures.species import ANIMAL_LOWER_DETAIL, GLOW, HIDE, LID
from modelling.gltf import Document
from modelling.maths import vec
from modelling.shapes import ROUND_SMALL_SHADOW_DETAIL, Paint, blob, coarser, rgb, tube
from modelling.skeleton import Skeleton

INPUTS = ["content/modelling/*.py", "content/animals/creatures/*.py"]

FOLDER = "Models/Pellor/Animals/Dog"
MATERIALS = {HIDE: "Models/Animals/materials/hide", LID: "Models/Animals/materials/eyelid",
             GLOW: "Models/Animals/materials/night_eye"}


def beacon():
    """An amber gem pointing down at the dog, with a pale rim."""
    amber, rim = Paint("prop", rgb("f2b13a")), Paint("prop", rgb("fff1c8"))
    faces = tube([(0, 0, 0, 0.5), (0, 9, 0, 7), (0, 12, 0, 7.5), (0, 20, 0, 0.5)], amber, sides=6)
    faces += tube([(0, 10.5, 0, 7.8), (0, 11.5, 0, 7.8)], rim, sides=6)
    faces += blob(vec(0, 14, 3), (2, 2, 1), rim, sides=5, bands=2)
    return faces


def bake(out: Path):
    document = Document(DOG.build.skeleton())
    document.add_mesh("Body", DOG.mesh(), {HIDE: MATERIALS[HIDE]}, shared_corners=True,
                      **coarser(DOG.mesh, ANIMAL_LOWER_DETAIL, small=False, shadow_share=ROUND_SMALL_SHADOW_DETAIL))
    document.add_mesh("EyesClosed", DOG.lids(), {LID: MATERIALS[LID]}, shared_corners=True)
    document.add_mesh("EyesNight", DOG.night_eyes(), {GLOW: MATERIALS[GLOW]}, shared_corners=True)
    for clip in clips(DOG.build):
        document.add_clip(clip, moving_bones={ROOT})
    document.save(out / FOLDER / "dog.glb")
    Document(Skeleton([])).add_still_mesh("Beacon", beacon()).save(out / FOLDER / "beacon.glb")
