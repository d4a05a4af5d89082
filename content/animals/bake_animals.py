"""Bakes the animals: each one's model with its clips, eyelids and night eyes, the motion framework that names its
clips by purpose, and the texture it turns to when it dies."""

import json
from pathlib import Path

import numpy as np
from PIL import Image

from creatures import motions
from creatures.body import ROOT
from creatures.species import ANIMAL_LOWER_DETAIL, ANIMAL_LOWER_DETAIL_BANDS, GLOW, HIDE, LID, SPECIES
from modelling.gltf import Document
from modelling.shapes import ROUND_SMALL_SHADOW_DETAIL, coarser

INPUTS = ["content/modelling/*.py"]

FOLDER = "Models/Animals"
MATERIALS = {HIDE: f"{FOLDER}/materials/hide", LID: f"{FOLDER}/materials/eyelid", GLOW: f"{FOLDER}/materials/night_eye"}
DIE_TEXTURE_SIZE = 64


def bake(out: Path):
    for name, species in SPECIES.items():
        clips = motions.all_clips(species.build, species.walk_length, species.run_length, species.walk_swing,
                                  species.run_swing)
        document = Document(species.build.skeleton())
        document.add_mesh("Body", species.mesh(), {HIDE: MATERIALS[HIDE]}, shared_corners=True,
                          **coarser(species.mesh, ANIMAL_LOWER_DETAIL, ANIMAL_LOWER_DETAIL_BANDS, small=False,
                                    shadow_share=ROUND_SMALL_SHADOW_DETAIL))
        document.add_mesh("EyesClosed", species.lids(), {LID: MATERIALS[LID]}, shared_corners=True)
        document.add_mesh("EyesNight", species.night_eyes(), {GLOW: MATERIALS[GLOW]}, shared_corners=True)
        for clip in clips:
            document.add_clip(clip, moving_bones={ROOT})
        document.save(out / FOLDER / name / f"{name}.glb")
        framework = _framework(f"{FOLDER}/{name}/{name}", species)
        (out / FOLDER / name / f"{name}_framework.json").write_text(json.dumps(framework, indent=1))
        _save_die_texture(out / FOLDER / "textures" / f"die_{name}.png", species.colors["hide"], seed=len(name))


def _framework(model, species):
    def clip(name):
        return f"{model}#{name}"

    def elem(key, name):
        return {"key": key, "motion": clip(name)}

    def move(name, speed):
        return {"motion": clip(name), "conditions": {"flag": "", "enemy_distance_with_bound": ""},
                "base_move_speed": speed, "rot_speed": 180}

    return {
        "normal_motions": [elem("stand", "Stand"), elem("idle", "Idle"), elem("eat", "Eat"), elem("alert", "Alert"),
                           elem("dead", "Dead")],
        "normal_3states": [{"key": "sleep_motions", "during": clip("Sleep")}],
        "weighted_motions": [{"key": "rest_motions", "elems": [
            {"weight": 2, "motion": clip("Idle"), "duration": [3, 6]},
            {"weight": 1, "motion": clip("Eat"), "duration": [3, 3]}]}],
        "move_sets": [{"key": "move_motion_sets", "elems": [{"name": f"{species.name}_move_set", "motions": [
            move("Walk", species.walk_speed), move("Run", species.run_speed)]}]}],
        "comabt_motions": [elem("battle_idle", "BattleIdle"), elem("battle_stand", "BattleIdle"),
                           elem("evade", "Blow"), elem("groggy", "Groggy"), elem("blow", "Blow")],
        "combat_attacks": [{"key": "attack_normal", "meta": {"motion": clip("Attack")}}],
    }


def _save_die_texture(path, hide, seed):
    """Ashen hide with darker blotches: what is left once the colour has gone."""
    rng = np.random.RandomState(seed)
    noise = rng.normal(size=(DIE_TEXTURE_SIZE, DIE_TEXTURE_SIZE))
    spectrum = np.fft.fft2(noise)
    frequencies = np.hypot(*np.meshgrid(np.fft.fftfreq(DIE_TEXTURE_SIZE), np.fft.fftfreq(DIE_TEXTURE_SIZE)))
    blotches = np.real(np.fft.ifft2(spectrum * np.exp(-(frequencies / 0.06) ** 2)))
    blotches = (blotches - blotches.min()) / (np.ptp(blotches) + 1e-9)
    base = np.array([int(hide[index:index + 2], 16) / 255 for index in (0, 2, 4)])
    ash = base.mean() * 0.4 + np.array((0.52, 0.5, 0.47)) * 0.6
    colors = ash * (0.72 + 0.28 * blotches[..., None])
    path.parent.mkdir(parents=True, exist_ok=True)
    Image.fromarray((np.clip(colors, 0, 1) * 255).round().astype(np.uint8)).save(path)
    (path.parent / "folder.texture").write_text('<Texture wrap="Repeat"/>\n')
