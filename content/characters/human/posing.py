"""Turns stances, which are dicts of named angles, into poses of the skeleton.

Angles are in degrees and default to 0. A limb's channel ends in _l or _r; without the ending it sets both.
    lean, turn, roll         the hips: forward, to the left, onto the right side
    bend, twist, side        the same for the chest
    nod, look, tilt          the same for the head
    arm, arm_out, arm_in     the upper arm forward, away from the body, and rolled so that the forearm points inward
    elbow, wrist             bent forward; a positive wrist tips a held tool toward the forearm's line
    hip, hip_out, hip_turn   the thigh forward, outward, and rolled outward
    knee, toe                the knee bent; the foot tipped down from level
    loose                    1 lets the foot follow the shin instead of staying level
    lift                     the gap under the lowest part of the body, which otherwise rests on the ground
    height                   when given, the height of the hips instead
    shift, push              the hips moved to the left and forward
    travel                   how far the clip has carried the character forward
"""

import math

from modelling.maths import about_x, about_y, about_z, ease_through, vec
from modelling.skeleton import Pose

from .build import ANKLE_Y, CHEST, HEAD, HIP_Y, KNEE_Y, NECK, PELVIS, ROOT, SIDES, SPINE, limb

LIMB_CHANNELS = {"arm", "arm_out", "arm_in", "elbow", "wrist", "hip", "hip_out", "hip_turn", "knee", "toe", "loose"}
BODY_CHANNELS = {"lean", "turn", "roll", "bend", "twist", "side", "nod", "look", "tilt", "lift", "height", "shift",
                 "push", "travel"}
LEG_SEGMENT = HIP_Y - KNEE_Y


def stance(*bases, **channels):
    """The bases laid over one another, then the given channels."""
    result = {name: value for base in bases for name, value in base.items()}
    for name, value in channels.items():
        if name in LIMB_CHANNELS:
            result[name + "_l"] = result[name + "_r"] = value
        elif name in BODY_CHANNELS or name[:-2] in LIMB_CHANNELS:
            result[name] = value
        else:
            raise KeyError(f"no such channel: {name}")
    return result


def keyed(keys, loops=False):
    """A function from phase to stance through {phase: stance} keys."""
    names = {name for key in keys.values() for name in key}
    tracks = {name: [key.get(name, 0) for key in keys.values()] for name in names}
    period = 1 if loops else None
    return lambda phase: {name: ease_through(keys, values, phase, period) for name, values in tracks.items()}


def wave(phase, cycles=1, delay=0.0):
    return math.sin((phase * cycles - delay) * math.tau)


def reach_foot(hip_height, forward, rise):
    """The hip and knee angles, from the vertical, that put the sole `forward` of the hips and `rise` off the ground."""
    drop = hip_height - ANKLE_Y - rise
    fold = math.degrees(math.acos(min(math.hypot(forward, drop) / (2 * LEG_SEGMENT), 0.998)))
    return math.degrees(math.atan2(forward, drop)) + fold, 2 * fold


def to_pose(build, channels):
    def value(name):
        return channels.get(name, 0)

    def turned(forward, left, over, share=1.0):
        return about_y(value(left) * share) @ about_x(value(forward) * share) @ about_z(value(over) * share)

    half_chest = turned("bend", "twist", "side", 0.5)
    pose = Pose({PELVIS: turned("lean", "turn", "roll"), SPINE: half_chest, CHEST: half_chest,
                 NECK: turned("nod", "look", "tilt", 0.35), HEAD: turned("nod", "look", "tilt", 0.65)})
    for side, sign in SIDES.items():
        pose.rotations.update(_limb_rotations(side, sign, value))
    rise = channels["height"] - HIP_Y if "height" in channels else value("lift") - _lowest_point(build, pose)
    pose.offsets = {ROOT: vec(0, rise, value("travel")), PELVIS: vec(value("shift"), 0, value("push"))}
    return pose


def _limb_rotations(side, sign, body_value):
    def value(name):
        return body_value(f"{name}_{side.lower()}")

    level = 1 - value("loose")
    shin_pitch = body_value("lean") - value("hip") + value("knee")
    shin_roll = body_value("roll") + sign * value("hip_out")
    arm_lift = about_x(-value("arm")) @ about_z(sign * value("arm_out"))
    leg_lift = about_z(sign * value("hip_out")) @ about_x(-value("hip"))
    return {
        limb(side, "UpperArm"): arm_lift @ about_y(-sign * value("arm_in")),
        limb(side, "Forearm"): about_x(-value("elbow")),
        limb(side, "Hand"): about_x(value("wrist")),
        limb(side, "Thigh"): about_y(sign * value("hip_turn")) @ leg_lift,
        limb(side, "Calf"): about_x(value("knee")),
        limb(side, "Foot"): about_x(value("toe") - shin_pitch * level) @ about_z(-shin_roll * level),
    }


def _lowest_point(build, pose):
    """Of the balls that stand for the parts which can rest on the ground."""
    balls = [(PELVIS, vec(0, HIP_Y + 2, 0), 11), (CHEST, vec(0, 120, 0), 13)]
    for side, sign in SIDES.items():
        x = sign * build.hip_x
        balls += [(limb(side, "Foot"), vec(x, 2, -5), 2), (limb(side, "Foot"), vec(x, 2, 14), 2),
                  (limb(side, "Calf"), vec(x, KNEE_Y, 0), 6)]
    placed = build.skeleton.place(pose)
    return min(build.skeleton.carry(placed, bone, centre)[1] - radius for bone, centre, radius in balls)
