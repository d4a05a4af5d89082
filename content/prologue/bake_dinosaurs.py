"""Bakes the prologue's dinosaurs: the raptor that the player fights, with its clips, and the rig of the two cut-scenes
in the rear car. The rig's dummies carry the camera, its look-at point and its field of view, the car that the T-rex
shakes ("MainDummy"), the leaping raptor and the T-rex itself; its clips are the raptor's leap into the car and the
T-rex's attack.

The rig stands at the middle of the rear car: +x runs along the train, the camera looks from -z, the far wall is at
z = 170 and the country lies beyond it.
"""

import math
from pathlib import Path

import numpy as np

from animals.creatures import motions
from animals.creatures.body import FRONT, HEAD, HIND, NECK, ROOT, SIDES, SPINE, TAILS, limb
from animals.creatures.motions import Poser, _clip, _tail, _wave
from animals.creatures.species import GLOW, HIDE, LID
from dinosaurs import RAPTOR, TREX
from modelling.gltf import Document
from modelling.maths import about_x, about_y, about_z, ease_through, vec
from modelling.skeleton import Bone, Clip, Pose, Skeleton, rigid

INPUTS = ["content/modelling/*.py", "content/animals/creatures/*.py", "content/prologue/dinosaurs.py"]

FOLDER = "Models/Prologue"
ANIMALS = "Models/Animals/materials"
MATERIALS = {HIDE: f"{ANIMALS}/hide", LID: f"{ANIMALS}/eyelid", GLOW: f"{ANIMALS}/night_eye"}
# The T-rex stands out in the rain, and gets wet with it.
RAINED_HIDE = f"{ANIMALS}/rained_hide"

RIG_ROOT, CAR, TREX_DUMMY, RAPTOR_DUMMY = "TrexRig", "MainDummy", "TrexDummy", "prologue_raptor_dummy"
CAMERA, CAMERA_TARGET, CAMERA_FOV = "Main_Camera_003", "Main_Camera_003.Target", "attach_fov"
DUMMIES = (CAR, TREX_DUMMY, RAPTOR_DUMMY, CAMERA, CAMERA_TARGET, CAMERA_FOV)
JUMP_SECONDS, ATTACK_SECONDS = 3.0, 5.0


def raptor_clips(build):
    """The fight's clips, named as the raptor's brain asks for them."""
    knee = 30

    def threat(name, length):
        def at(phase):
            poser = Poser()
            crouch = ease_through((0, 0.3, 0.8, 1), (0, 1, 1, 0.3), phase)
            poser.shift(ROOT, (0, -10 * crouch, -6 * crouch))
            poser.turn(SPINE, about_x(10 * crouch))
            poser.turn(NECK, about_x(-18 * crouch + 6 * _wave(phase * 3)))
            poser.turn(HEAD, about_x(-20 * crouch))
            for side, sign in SIDES.items():
                poser.turn(limb(side, FRONT[0]), about_x(-40 * crouch) @ about_z(sign * 20 * crouch))
            _tail(poser, phase, 14, lift=18 * crouch)
            return poser.pose

        return _clip(name, length, False, at)

    def leap(name, length):
        def at(phase):
            poser = Poser()
            stretch = ease_through((0, 0.15, 0.5, 0.85, 1), (-0.6, 1, 1, -0.4, 0), phase)
            poser.shift(ROOT, (0, 18 * max(0.0, stretch), 0))
            poser.turn(SPINE, about_x(-12 * stretch))
            poser.turn(NECK, about_x(20 * stretch))
            poser.turn(HEAD, about_x(-25 * max(0.0, stretch)))
            for side in SIDES:
                poser.turn(limb(side, HIND[0]), about_x(-50 * max(0.0, stretch) + 30 * max(0.0, -stretch)))
                poser.turn(limb(side, HIND[1]), about_x(60 * abs(stretch)))
                poser.turn(limb(side, FRONT[0]), about_x(-60 * max(0.0, stretch)))
            _tail(poser, phase, 6, lift=-10 * stretch)
            return poser.pose

        return _clip(name, length, False, at)

    return [
        motions.breathing("Raptor_Stand", build, 2.0, look=18),
        motions.gait("Raptor_Walk", build, 0.9, 26, knee, 2, 4),
        motions.gait("Raptor_Run", build, 0.5, 40, knee * 1.5, 5, 7, run=True),
        motions.gait("Raptor_Limp", build, 1.2, 14, knee * 0.6, 6, 8),
        threat("Raptor_Threat", 1.0),
        leap("Raptor_Attack_Jump", 1.0),
        motions.blow("Raptor_Flinch", build, 0.5),
        motions.blow("Raptor_DamageBlow", build, 0.8),
        motions.groggy("Raptor_Groggy", build, 2.0),
        motions.dead("Raptor_Dead", build, 1.2),
    ]


def bake_raptor(out: Path):
    build = RAPTOR.build
    document = Document(build.skeleton())
    document.add_mesh("Body", RAPTOR.mesh(), {HIDE: MATERIALS[HIDE]})
    document.add_mesh("EyesClosed", RAPTOR.lids(), {LID: MATERIALS[LID]})
    for clip in raptor_clips(build):
        document.add_clip(clip, moving_bones={ROOT})
    document.save(out / FOLDER / "raptor" / "raptor.glb")


# ---- The rig ----


def rig_skeleton():
    """The dummies under one root, and the T-rex's bones under its dummy, all at the rig's origin at rest."""
    bones = [Bone(RIG_ROOT, None, vec(0, 0, 0))]
    bones += [Bone(name, RIG_ROOT, vec(0, 0, 0)) for name in DUMMIES]
    for bone in TREX.build.skeleton().bones.values():
        bones.append(Bone(bone.name, bone.parent or TREX_DUMMY, bone.position, bone.rotation))
    return Skeleton(bones)


def leaping_raptor():
    """The raptor's body held in mid-leap, carried whole by its dummy."""
    skeleton = RAPTOR.build.skeleton()
    pose = raptor_clips(RAPTOR.build)[5].poses[6]
    faces = RAPTOR.mesh().posed(skeleton, pose)
    from modelling.shapes import Mesh
    return Mesh().add(faces, rigid(RAPTOR_DUMMY))


def keyed(phase, keys):
    times, values = zip(*keys)
    return np.array([ease_through(times, [v[i] for v in values], phase) for i in range(len(values[0]))])


def turned(yaw):
    return about_y(yaw)


def place(poser, bone, position, yaw=0.0, pitch=0.0, roll=0.0):
    poser.shift(bone, position)
    poser.turn(bone, about_y(yaw) @ about_x(pitch) @ about_z(roll))


def fov_angle(fov):
    """The field of view rides on the dummy's local turn about y, as 360 less the angle."""
    return about_y(360 - fov)


HIDDEN = (0, -3000, 0)


def raptor_jump_clip():
    def at(phase):
        poser = Poser()
        t = phase * JUMP_SECONDS
        # The game reads the rig's x the other way round, toward the front of the train: the leap's keys lie at
        # negative x, round the player (at -200) and where the fighting raptor comes in (-510). The camera looks
        # down steeply enough from above the near side that the top of the view stays on the country beside the car,
        # never out to the island's end.
        place(poser, CAMERA, keyed(phase, [(0, (-330, 1100, -600)), (1, (-380, 1000, -560))]))
        poser.shift(CAMERA_TARGET, keyed(phase, [(0, (-420, 80, 120)), (0.5, (-400, 70, 60)), (1, (-380, 60, 0))]))
        poser.turn(CAMERA_FOV, fov_angle(38))
        # Outside the far window, over the sill in an arc, and down on the aisle, turning toward the front.
        arc = keyed(phase, [(0, (-520, 120, 520)), (0.3, (-460, 150, 420)), (0.55, (-470, 300, 200)),
                            (0.8, (-500, 0, 10)), (1, (-510, 0, 0))])
        yaw = float(keyed(phase, [(0, (180,)), (0.55, (200,)), (0.85, (270,)), (1, (270,))])[0])
        place(poser, RAPTOR_DUMMY, arc, yaw=yaw, pitch=float(keyed(phase, [(0, (0,)), (0.5, (-25,)), (0.8, (10,)),
                                                                             (1, (0,))])[0]))
        place(poser, TREX_DUMMY, HIDDEN)
        return poser.pose

    return _clip("RaptorJump", JUMP_SECONDS, False, at)


def trex_attack_clip():
    def at(phase):
        poser = Poser()
        place(poser, CAMERA, keyed(phase, [(0, (-260, 420, -800)), (0.5, (-320, 620, -1200)),
                                           (1, (-380, 760, -1500))]))
        poser.shift(CAMERA_TARGET, keyed(phase, [(0, (60, 200, 200)), (0.45, (80, 380, 400)), (1, (40, 300, 260))]))
        poser.turn(CAMERA_FOV, fov_angle(float(keyed(phase, [(0, (38,)), (1, (46,))])[0])))
        # The T-rex rises beside the car, lunges over its roof, and bites down.
        rise = keyed(phase, [(0, (260, -420, 1100)), (0.3, (160, 0, 640)), (0.5, (120, 0, 560)), (1, (90, 0, 520))])
        place(poser, TREX_DUMMY, rise, yaw=180)
        lunge = float(keyed(phase, [(0, (0,)), (0.35, (0,)), (0.5, (1,)), (0.62, (1,)), (0.8, (0.3,)),
                                    (1, (0.5,))])[0])
        poser.turn(SPINE, about_x(22 * lunge))
        poser.turn(NECK, about_x(30 * lunge - 18 * (1 - lunge)))
        poser.turn(HEAD, about_x(-20 * lunge + 6 * _wave(phase * 4)))
        for side, sign in SIDES.items():
            poser.turn(limb(side, FRONT[0]), about_x(-30 * lunge) @ about_z(sign * 12))
        _tail(poser, phase, 10, lift=12 * lunge)
        # The car rocks as the jaws close on it.
        hit = max(0.0, min(1.0, (phase - 0.5) / 0.1)) * max(0.0, 1 - (phase - 0.6) / 0.4)
        place(poser, CAR, (0, 30 * hit, 20 * hit), pitch=-7 * hit * math.sin(phase * 40), roll=5 * hit)
        place(poser, RAPTOR_DUMMY, HIDDEN)
        return poser.pose

    return _clip("Train07_AttackingByTrex", ATTACK_SECONDS, False, at)


def still_clip():
    """Keeps the rig at rest between its two scenes."""

    def at(phase):
        poser = Poser()
        place(poser, TREX_DUMMY, HIDDEN)
        place(poser, RAPTOR_DUMMY, HIDDEN)
        poser.turn(CAMERA_FOV, fov_angle(38))
        return poser.pose

    return Clip("Rest", 1.0, True, [at(0), at(1)])


def bake_rig(out: Path):
    skeleton = rig_skeleton()
    document = Document(skeleton)
    document.add_mesh("Trex", TREX.mesh(), {HIDE: RAINED_HIDE})
    document.add_mesh("prologue_raptor", leaping_raptor(), {HIDE: MATERIALS[HIDE]})
    moving = {*DUMMIES, ROOT}
    for clip in (still_clip(), raptor_jump_clip(), trex_attack_clip()):
        document.add_clip(clip, moving_bones=moving)
    document.save(out / FOLDER / "trex_rig" / "trex_rig.glb")


def bake(out: Path):
    bake_raptor(out)
    bake_rig(out)
