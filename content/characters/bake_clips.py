"""Bakes the players' clips, their table and their animation events from the same motions, so that they agree."""

import json
from pathlib import Path

from human import acting, fighting, k_scene, locomotion
from human.build import BUILDS, PELVIS, ROOT
from modelling.gltf import Document

INPUTS = ["content/modelling/*.py"]


def bake(out: Path):
    motions = locomotion.motions() + acting.motions() + fighting.motions() + k_scene.player_motions()
    for build in BUILDS:
        document = Document(build.skeleton)
        for motion in motions:
            document.add_clip(motion.clip(build), moving_bones={ROOT, PELVIS})
        document.save(out / build.folder / "_anim" / f"{build.letter}_reference_clips.glb")
    events = [{"Name": motion.name, "Infos": motion.event_rows()} for motion in motions if motion.events]
    (out / "Models/PC/player_events.json").write_text(json.dumps({"AnimationEventPairs": events}, indent=1))
    (out / "player_animation_clips.json").write_text(json.dumps([motion.table_row() for motion in motions], indent=1))
