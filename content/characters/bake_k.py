"""Bakes K as the guide shows him: on foot with his clips, and with the little motorbike of his first scene."""

from pathlib import Path

from human import k_scene, locomotion
from human.build import MAN, PELVIS, ROOT
from modelling.gltf import Document

INPUTS = ["content/modelling/*.py"]

MATERIAL = "Models/NPC/materials/k"
ON_FOOT = ("Barehand_Stand", "Barehand_Run")


def bake(out: Path):
    figure = k_scene.figure("k")
    on_foot = Document(MAN.skeleton).add_mesh("Body", figure, {"k": MATERIAL})
    for motion in locomotion.motions():
        if motion.name in ON_FOOT:
            on_foot.add_clip(motion.clip(MAN), moving_bones={ROOT, PELVIS})
    on_foot.save(out / "Models/NPC/NPC_K.glb")
    riding = Document(k_scene.skeleton()).add_mesh("Body", figure, {"k": MATERIAL})
    riding.add_mesh("BikeBody", k_scene.bike("k"), {"k": MATERIAL})
    for clip in k_scene.clips():
        riding.add_clip(clip, moving_bones={ROOT, PELVIS, k_scene.BIKE})
    riding.save(out / "Models/NPC/NPC_KBike.glb")
