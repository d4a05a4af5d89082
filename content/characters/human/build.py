"""The proportions of the man and the woman, their skeleton and how surfaces are skinned to it."""

from dataclasses import dataclass
from functools import cached_property

from modelling.maths import ramp, vec
from modelling.shapes import Column
from modelling.skeleton import Bone, Skeleton, by_height

ROOT, PELVIS, SPINE, CHEST = "Bip001", "Bip001_Pelvis", "Bip001_Spine", "Bip001_Spine2"
NECK, HEAD = "Bip001_Neck", "Bip001_Head"
RIGHT_GRIP = "Attachment_RH"
# The sign of x on each side.
SIDES = {"L": 1, "R": -1}

ANKLE_Y, KNEE_Y, HIP_Y, WAIST_Y = 10, 44, 78, 93
WRIST_Y, ELBOW_Y, SHOULDER_Y = 79, 103, 128
GRIP_Y = 71


def limb(side, part):
    return f"Bip001_{side}_{part}"


@dataclass(frozen=True)
class Build:
    """One gender's measures. At rest the arms hang straight down and no bone is rotated."""

    male: bool
    shoulder_x: float
    hip_x: float
    limb_scale: float
    torso_rows: tuple

    @property
    def letter(self):
        return "m" if self.male else "f"

    @property
    def folder(self):
        return "Models/PC/Male" if self.male else "Models/PC/Female"

    @cached_property
    def torso(self):
        return Column(self.torso_rows, sides=10)

    @cached_property
    def arm(self):
        """The left one."""
        radii = ((77, 3.9), (84, 4.2), (97, 5.4), (103, 5.1), (109, 5.6), (124, 6.7), (131, 6.2), (134.5, 3.4))
        inset = {131: 0.4, 134.5: 0.2}
        rows = [(y, radius * self.limb_scale, radius * self.limb_scale + inset.get(y, 0), 0) for y, radius in radii]
        return Column(rows, sides=8, x=self.shoulder_x)

    @cached_property
    def leg(self):
        """The left one."""
        radii = ((7, 4.3, 0), (15, 4.4, 0), (31, 6.3, -0.7), (39, 6.0, 0), (44, 6.1, 0.4), (50, 6.7, 0.3))
        rows = [(y, radius * self.limb_scale ** 0.6, radius * self.limb_scale ** 0.6, shift)
                for y, radius, shift in radii]
        return Column(rows + [(70, 8.2, 9.0, 0), (81, 7.6, 9.2, 0)], sides=8, x=self.hip_x)

    @cached_property
    def skeleton(self):
        bones = [
            Bone(ROOT, None, vec(0, HIP_Y, 0)),
            Bone(PELVIS, ROOT, vec(0, HIP_Y, 0)),
            Bone(SPINE, PELVIS, vec(0, 92, 0)),
            Bone(CHEST, SPINE, vec(0, 108, 0)),
            Bone(NECK, CHEST, vec(0, 136, 0)),
            Bone(HEAD, NECK, vec(0, 144, 0)),
            Bone("Attachment_Flag", CHEST, vec(0, 118, -15)),
        ]
        for side, sign in SIDES.items():
            shoulder, hip = sign * self.shoulder_x, sign * self.hip_x
            bones += [
                Bone(limb(side, "UpperArm"), CHEST, vec(shoulder, SHOULDER_Y, 0)),
                Bone(limb(side, "Forearm"), limb(side, "UpperArm"), vec(shoulder, ELBOW_Y, 0)),
                Bone(limb(side, "Hand"), limb(side, "Forearm"), vec(shoulder, WRIST_Y, 0)),
                Bone(f"Attachment_{side}H", limb(side, "Hand"), vec(shoulder - sign, GRIP_Y, 0)),
                Bone(limb(side, "Thigh"), PELVIS, vec(hip, HIP_Y, 0)),
                Bone(limb(side, "Calf"), limb(side, "Thigh"), vec(hip, KNEE_Y, 0)),
                Bone(limb(side, "Foot"), limb(side, "Calf"), vec(hip, ANKLE_Y, 0)),
            ]
        return Skeleton(bones)


MAN = Build(male=True, shoulder_x=22.0, hip_x=8.8, limb_scale=1.0, torso_rows=(
    (69, 9, 7, 0), (76, 17.2, 11.2, -0.3), (84, 17.2, 11.6, -0.3), (100, 16.4, 11.4, 0.3), (116, 19.6, 13.0, 0.8),
    (128, 20.6, 11.8, 0), (135, 17.0, 8.8, -0.6), (139, 7.4, 6.4, -0.6)))
WOMAN = Build(male=False, shoulder_x=18.6, hip_x=8.6, limb_scale=0.84, torso_rows=(
    (69, 9, 7, 0), (76, 17.4, 11.4, -0.8), (84, 16.6, 11.4, -0.8), (100, 12.6, 9.2, 0.2), (109, 14.2, 10.4, 0.8),
    (116, 16.2, 12.8, 2.0), (128, 17.0, 10.2, 0.2), (134.5, 14.4, 7.6, -0.6), (138, 6.2, 5.6, -0.6)))
BUILDS = (MAN, WOMAN)

torso_weights = by_height((84, PELVIS), (100, SPINE), (116, CHEST))
neck_weights = by_height((136, CHEST), (141, NECK), (147, HEAD))


def arm_weights(side):
    return by_height((77, limb(side, "Hand")), (84, limb(side, "Forearm")), (97, limb(side, "Forearm")),
                     (109, limb(side, "UpperArm")))


def leg_weights(side):
    return by_height((9, limb(side, "Foot")), (15, limb(side, "Calf")), (39, limb(side, "Calf")),
                     (49, limb(side, "Thigh")), (70, limb(side, "Thigh")), (88, PELVIS))


def skirt_weights(point):
    """Cloth that hangs from the hips is carried along by the nearer thigh."""
    if point[1] >= 84:
        return torso_weights(point)
    carried, left = 0.92 * ramp(point[1], 86, 66), ramp(point[0], -7, 7)
    return {PELVIS: 1 - carried, limb("L", "Thigh"): carried * left, limb("R", "Thigh"): carried * (1 - left)}
