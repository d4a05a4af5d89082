"""K, who rides up to a castaway on his little motorbike: his figure, painted in his own colours, the bike, and the
clips of the scene in which he brings the player round. Also the player's side of that scene."""

import math

import numpy as np

from modelling.maths import ease_through, vec
from modelling.shapes import Dye, Mesh, Paint, blob, rgb, tube
from modelling.skeleton import Bone, Clip, rigid

from . import hair
from .acting import KNEELING, LYING, SADDLED
from .build import MAN, ROOT
from .face import EYES_UNCHOSEN, unchosen_lips
from .gear import hat_mesh
from .locomotion import breathing
from .motion import STAND, Motion, Tag
from .outfits import LEATHER, Outfit, _belt
from .paints import DYE_1, DYE_2, DYE_3, painted_in
from .posing import keyed, stance, to_pose, wave
from .tailor import Tailor

BIKE = "Bike"
# K's own colours, as his portrait has them: a rust jacket and cap, olive trousers.
K_SKIN = rgb("e2aa80")
DYES = {"skin": K_SKIN, "hair": rgb("4a3020"), "eye": EYES_UNCHOSEN, "lip": unchosen_lips(K_SKIN),
        Dye.FIRST: rgb("c0702e"), Dye.SECOND: rgb("56603e"), Dye.THIRD: rgb("8c5226")}
FRAMES_PER_SECOND = 20
# Where the bike stands once K is off it, from the place where K kneels; the seat above it.
PARKED = vec(-95, 0, -70)
SEAT = vec(0, 6, -8)
ARRIVAL_RUN, DEPARTURE_RUN = 900, 1100
# Once the castaway is up, K stands a step further on, where they do not get up into him.
STEP_ON = vec(0, 0, 70)


def skeleton():
    return MAN.skeleton.extended([Bone(BIKE, None, vec(0, 0, 0))])


def figure(material):
    outfit = Outfit(DYE_1, DYE_2, cuff=DYE_1.shaded(0.8), shoes=LEATHER, boot_top=22, hem=86,
                    trim=lambda tailor: _belt(tailor, DYE_3))
    mesh = Tailor(MAN, outfit).mesh
    mesh.faces += hair.styles(MAN)["crop"].mesh(under_hat=True).faces + hat_mesh("cap").faces
    return painted_in(mesh, material, DYES)


def bike(material):
    """A small red motorbike along +z: two wheels, a frame, a seat, handlebars and a round lamp."""
    def paint(code):
        return Paint(material, rgb(code))

    red, dark, steel, seat, lamp = (paint(code) for code in ("c8453a", "2e2a28", "b9c2c9", "4a3226", "f2c14e"))
    faces = []
    for z in (-48, 50):
        faces += tube([(-5, 27, z, 1), (-5, 27, z, 27), (5, 27, z, 27), (5, 27, z, 1)], dark, sides=12)
        faces += tube([(-6, 27, z, 9), (6, 27, z, 9)], steel, sides=8)
    faces += tube([(0, 30, -48, 3.5), (0, 52, -20, 4), (0, 56, 30, 4), (0, 27, 50, 3)], steel, sides=6)
    faces += blob(vec(0, 50, 4), (12, 12, 26), red, sides=8, bands=3)
    faces += blob(vec(0, 60, -22), (11, 5, 20), seat, sides=8, bands=2)
    faces += blob(vec(0, 42, -44), (10, 10, 18), red, sides=8, bands=2)
    faces += tube([(0, 58, 38, 3), (0, 80, 44, 2.5)], steel, sides=6)
    faces += tube([(-24, 82, 44, 1.8), (24, 82, 44, 1.8)], dark, sides=6)
    faces += blob(vec(0, 74, 52), (7, 7, 4), lamp, sides=8, bands=2)
    return Mesh().add(faces, rigid(BIKE))


def _clip(name, length, loops, at, place):
    """`at` gives K's stance at a phase and `place` where his hips and the bike are, both from where he kneels."""
    steps = max(2, min(round(length * FRAMES_PER_SECOND), 60))
    poses = []
    for step in range(steps + 1):
        phase = step / steps
        pose = to_pose(MAN, at(phase))
        body, bike_at = place(phase)
        pose.offsets[ROOT] = pose.offsets.get(ROOT, 0) + body
        pose.offsets[BIKE] = bike_at
        poses.append(pose)
    return Clip(name, length, loops, poses)


def _parked(_phase):
    return vec(0, 0, 0), PARKED


def _stepped_on(_phase):
    return STEP_ON, PARKED


def _stepping_on(phase):
    return STEP_ON * ease_through((0, 0.5, 1), (0, 0, 1), phase), PARKED


RIDING = stance(SADDLED, height=66, arm=58, elbow=34, arm_out=14, bend=18, nod=-10, hip=64, knee=84)
CPR = lambda phase: stance(KNEELING, hip=62, knee=122, lean=28, bend=26 + 7 * wave(phase, 2), arm=58, elbow=6,
                           arm_out=-10)


def clips():
    def arrive_at(phase):
        ride = ease_through((0, 0.45, 0.55), (1, 0, 0), phase)
        off = ease_through((0, 0.55, 0.8, 1), (0, 0, 1, 1), phase)
        bike_at = PARKED + vec(0, 0, -ARRIVAL_RUN * ride)
        return (bike_at + SEAT) * (1 - off), bike_at

    def leave_at(phase):
        on = ease_through((0, 0.15, 0.35, 1), (0, 0, 1, 1), phase)
        ride = ease_through((0, 0.35, 1), (0, 0, 1), phase) ** 2
        bike_at = PARKED + vec(0, 0, DEPARTURE_RUN * ride)
        return (bike_at + SEAT) * on + STEP_ON * (1 - on), bike_at

    arrive = keyed({0: RIDING, 0.5: RIDING, 0.62: stance(STAND, hip_out_r=30), 0.78: STAND, 1: CPR(0)})
    leave = keyed({0: STAND, 0.2: stance(STAND, hip_out_r=30), 0.35: RIDING, 1: RIDING})
    return [
        _clip("K_Bike_Begin", 4.0, False, arrive, arrive_at),
        _clip("K_Bike_CPR", 1.2, True, CPR, _parked),
        _clip("K_Bike_Getup", 1.4, True, keyed({0: CPR(0), 0.6: STAND, 1: STAND}), _stepping_on),
        _clip("K_Bike_During", 4.0, True, breathing(STAND), _stepped_on),
        _clip("K_Bike_End", 3.5, False, leave, leave_at),
    ]


def player_motions():
    """The castaway's side: lying by the crashed bike, brought round, and getting up."""
    stirring = lambda phase: stance(LYING, nod=20 + 5 * max(0.0, wave(phase, 2)), arm_out_l=58 + 4 * wave(phase))
    sitting = stance(STAND, height=34, lean=-14, hip=84, knee=90, arm=-20, arm_out=20, nod=8)
    return [
        Motion("Bike_Begin", 3.0, stirring, loops=True, tags=Tag.IRREVOCABLE, fade_in=0.2),
        Motion("Bike_CPR", 1.2, lambda phase: stance(LYING, nod=22 + 6 * max(0.0, wave(phase, 2))), loops=True,
               tags=Tag.IRREVOCABLE, fade_in=0.2),
        Motion("Bike_Getup", 2.4, keyed({0: LYING, 0.45: sitting, 0.8: STAND, 1: STAND}), tags=Tag.IRREVOCABLE,
               fade_in=0.2),
    ]
