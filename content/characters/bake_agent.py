"""Bakes the online story's agent, who stands and waits where the story places him."""

from pathlib import Path

from human import agent, locomotion
from human.build import MAN, PELVIS, ROOT
from modelling.gltf import Document

INPUTS = ["content/modelling/*.py"]

MATERIAL = "Models/NPC/materials/agent"
STANDING = ("Barehand_Stand",)


def bake(out: Path):
    standing = Document(MAN.skeleton).add_mesh("Body", agent.figure("agent"), {"agent": MATERIAL})
    for motion in locomotion.motions():
        if motion.name in STANDING:
            standing.add_clip(motion.clip(MAN), moving_bones={ROOT, PELVIS})
    standing.save(out / "Models/NPC/NPC_AgentMale.glb")
