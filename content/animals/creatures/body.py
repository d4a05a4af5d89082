"""A creature's skeleton and surfaces from a few measures: four legs or two, a neck, a head and a tail.

Bones follow the names that the game looks for: "Bip001" at the middle of the body, "Bip001_Spine" toward the chest,
"Bip001_Head", hands on the front legs (or the wings), feet on the hind legs and "Bip001_Tail3" at the tip of the tail.
"""

from dataclasses import dataclass, field

import numpy as np

from modelling.maths import vec
from modelling.skeleton import Bone, Skeleton

ROOT, SPINE, NECK, HEAD = "Bip001", "Bip001_Spine", "Bip001_Neck", "Bip001_Head"
TAILS = ("Bip001_Tail1", "Bip001_Tail2", "Bip001_Tail3")
SIDES = {"L": 1, "R": -1}


def limb(side, part):
    return f"Bip001_{side}_{part}"


FRONT = ("UpperArm", "Forearm", "Hand")
HIND = ("Thigh", "Calf", "Foot")


@dataclass(frozen=True)
class Build:
    """Where the joints are at rest, in units (a person stands 180 tall); +z is the creature's front."""

    body_y: float
    body_length: float
    leg_x: float
    hind_knee_y: float
    neck: tuple
    head: tuple
    tail: tuple
    quadruped: bool = True
    front_knee_y: float = 0
    wing_x: float = 0
    extras: dict = field(default_factory=dict)

    @property
    def hip_z(self):
        return -self.body_length * (0.32 if self.quadruped else 0.05)

    @property
    def shoulder_z(self):
        return self.body_length * 0.32

    def skeleton(self):
        chest = vec(0, self.body_y, self.body_length * 0.25)
        bones = [
            Bone(ROOT, None, vec(0, self.body_y, 0)),
            Bone(SPINE, ROOT, chest),
            Bone(NECK, SPINE, vec(*self.neck)),
            Bone(HEAD, NECK, vec(*self.head)),
        ]
        parent = ROOT
        for name, point in zip(TAILS, self.tail):
            bones.append(Bone(name, parent, vec(*point)))
            parent = name
        for side, sign in SIDES.items():
            x = sign * self.leg_x
            bones += [
                Bone(limb(side, HIND[0]), ROOT, vec(x, self.body_y - 4, self.hip_z)),
                Bone(limb(side, HIND[1]), limb(side, HIND[0]), vec(x, self.hind_knee_y, self.hip_z + 3)),
                Bone(limb(side, HIND[2]), limb(side, HIND[1]), vec(x, 2, self.hip_z - 2)),
            ]
            if self.quadruped:
                bones += [
                    Bone(limb(side, FRONT[0]), SPINE, vec(x, self.body_y - 4, self.shoulder_z)),
                    Bone(limb(side, FRONT[1]), limb(side, FRONT[0]), vec(x, self.front_knee_y, self.shoulder_z)),
                    Bone(limb(side, FRONT[2]), limb(side, FRONT[1]), vec(x, 2, self.shoulder_z + 1)),
                ]
            else:
                wing = sign * self.wing_x
                bones += [
                    Bone(limb(side, FRONT[0]), SPINE, vec(wing, self.body_y + 6, self.body_length * 0.2)),
                    Bone(limb(side, FRONT[2]), limb(side, FRONT[0]),
                         vec(wing * 1.1, self.body_y - 2, -self.body_length * 0.25)),
                ]
        return Skeleton(bones)


def along_body(build):
    """Skins the trunk: the hindquarters follow the root, the chest the spine, blended in between."""
    back, front = build.hip_z * 0.3, build.shoulder_z * 0.6

    def weigh(point):
        share = float(np.clip((point[2] - back) / (front - back), 0, 1))
        return {ROOT: 1 - share, SPINE: share} if 0 < share < 1 else {SPINE if share >= 1 else ROOT: 1.0}

    return weigh
