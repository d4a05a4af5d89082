"""Skeletons, their poses and sampled clips."""

from dataclasses import dataclass, field

import numpy as np


@dataclass(frozen=True)
class Bone:
    """A bone at rest; position and rotation are in model space."""

    name: str
    parent: str | None
    position: np.ndarray
    rotation: np.ndarray = field(default_factory=lambda: np.eye(3))


@dataclass
class Pose:
    """How bones differ from rest, in their parents' space: rotation matrices and offsets by bone name."""

    rotations: dict = field(default_factory=dict)
    offsets: dict = field(default_factory=dict)


@dataclass
class Clip:
    """Poses at even steps from time 0 to `length`, both included."""

    name: str
    length: float
    loops: bool
    poses: list


class Skeleton:
    """Bones by name, parents before their children."""

    def __init__(self, bones):
        self.bones = {bone.name: bone for bone in bones}

    def extended(self, bones):
        return Skeleton([*self.bones.values(), *bones])

    def local(self, name, pose=Pose()):
        """A bone's rotation and position relative to its parent."""
        bone = self.bones[name]
        rotation, position = bone.rotation, bone.position
        if bone.parent:
            parent = self.bones[bone.parent]
            rotation, position = parent.rotation.T @ rotation, parent.rotation.T @ (position - parent.position)
        if name in pose.rotations:
            rotation = pose.rotations[name] @ rotation
        return rotation, position + pose.offsets.get(name, 0)

    def place(self, pose):
        """Every bone's rotation and position in model space."""
        placed = {}
        for name, bone in self.bones.items():
            rotation, position = self.local(name, pose)
            if bone.parent:
                parent_rotation, parent_position = placed[bone.parent]
                rotation, position = parent_rotation @ rotation, parent_position + parent_rotation @ position
            placed[name] = rotation, position
        return placed

    def carry(self, placed, name, point):
        """Where a point that is fixed to a bone at rest ends up."""
        bone = self.bones[name]
        rotation, position = placed[name]
        return position + rotation @ (bone.rotation.T @ (point - bone.position))


def rigid(bone):
    """A skinning rule: everything follows one bone."""
    return lambda point: {bone: 1.0}


def by_height(*knots):
    """A skinning rule from (height, bone) pairs, lowest first: neighbouring bones blend between their heights."""

    def weigh(point):
        for (low, lower), (high, upper) in zip(knots, knots[1:]):
            if point[1] < high:
                share = max(0.0, (point[1] - low) / (high - low))
                return {lower: 1.0} if lower == upper else {lower: 1 - share, upper: share}
        return {knots[-1][1]: 1.0}

    return weigh
