"""The clips that every creature shares, written once over its skeleton: a gait moves the legs in turn, the rest are
poses held, swayed or reached over time."""

import math

import numpy as np

from modelling.maths import about_x, about_y, about_z, ease_through, vec
from modelling.skeleton import Clip, Pose

from .body import FRONT, HEAD, HIND, NECK, ROOT, SIDES, SPINE, TAILS, limb

STEPS_PER_SECOND = 15
MOST_STEPS = 40


def _clip(name, length, loops, at):
    steps = min(max(round(length * STEPS_PER_SECOND), 2), MOST_STEPS)
    return Clip(name, length, loops, [at(step / steps) for step in range(steps + 1)])


class Poser:
    """Collects rotations and offsets by bone; rotations about one bone multiply."""

    def __init__(self):
        self.pose = Pose()

    def turn(self, bone, rotation):
        self.pose.rotations[bone] = rotation @ self.pose.rotations.get(bone, np.eye(3))
        return self

    def shift(self, bone, offset):
        self.pose.offsets[bone] = self.pose.offsets.get(bone, 0) + vec(*offset)
        return self


def _wave(phase, offset=0.0):
    return math.sin(math.tau * (phase + offset))


def _tail(poser, phase, sway, lift=0.0):
    for index, bone in enumerate(TAILS):
        poser.turn(bone, about_y(sway * _wave(phase, -0.12 * index)) @ about_x(-lift))


def _legs(poser, build, phase, swing, knee, pairs):
    """`pairs` gives each leg's phase offset; a leg bends its knee while it swings forward."""
    for (side, front), offset in pairs.items():
        parts = FRONT if front else HIND
        if front and not build.quadruped:
            continue
        angle = swing * _wave(phase, offset)
        lifting = max(0.0, math.cos(math.tau * (phase + offset)))
        poser.turn(limb(side, parts[0]), about_x(-angle))
        if len(parts) == 3:
            bend = knee * lifting
            poser.turn(limb(side, parts[1]), about_x(bend if not front else -bend))


def gait(name, build, length, swing, knee, bob, nod, run=False):
    if build.quadruped:
        pairs = ({("L", False): 0.0, ("L", True): 0.5, ("R", False): 0.5, ("R", True): 0.0} if run else
                 {("L", False): 0.0, ("L", True): 0.25, ("R", False): 0.5, ("R", True): 0.75})
    else:
        pairs = {("L", False): 0.0, ("R", False): 0.5}

    def at(phase):
        poser = Poser()
        beat = 2 if not run or not build.quadruped else 1
        poser.shift(ROOT, (0, -bob * abs(_wave(phase * beat / 2)), 0))
        if run and build.quadruped:
            poser.turn(SPINE, about_x(5 * _wave(phase)))
        poser.turn(NECK, about_x(nod * _wave(phase * beat, 0.1)))
        if not build.quadruped:
            poser.shift(HEAD, (0, 0, 6 * _wave(phase * 2)))
            for side, sign in SIDES.items():
                poser.turn(limb(side, FRONT[0]), about_z(sign * (8 + (14 if run else 4) * _wave(phase * 2))))
        _legs(poser, build, phase, swing, knee, pairs)
        _tail(poser, phase, 10 if run else 6, lift=8 if run else 0)
        return poser.pose

    return _clip(name, length, True, at)


def breathing(name, build, length, look=0.0, lower=0.0, loops=True):
    """Standing, breathing, and looking about by `look` degrees; `lower` bows the head."""

    def at(phase):
        poser = Poser()
        poser.shift(ROOT, (0, 0.8 * _wave(phase * 2), 0))
        turn = ease_through((0, 0.3, 0.55, 0.85, 1), (0, look, look, -look * 0.6, 0), phase)
        poser.turn(NECK, about_y(turn) @ about_x(lower))
        _tail(poser, phase, 4)
        return poser.pose

    return _clip(name, length, loops, at)


def eat(name, build, length):
    def at(phase):
        poser = Poser()
        down = ease_through((0, 0.2, 0.8, 1), (0, 1, 1, 0), phase)
        poser.turn(NECK, about_x(55 * down))
        poser.turn(HEAD, about_x(10 * down * _wave(phase * 6)))
        _tail(poser, phase, 5)
        return poser.pose

    return _clip(name, length, False, at)


def alert(name, build, length):
    def at(phase):
        poser = Poser()
        up = ease_through((0, 0.25, 0.8, 1), (0, 1, 1, 0.4), phase)
        poser.turn(NECK, about_x(-25 * up) @ about_y(20 * _wave(phase)))
        poser.shift(ROOT, (0, 3 * up, 0))
        _tail(poser, phase, 3, lift=20 * up)
        return poser.pose

    return _clip(name, length, False, at)


def _lying(poser, build, amount):
    poser.shift(ROOT, (0, -build.body_y * 0.6 * amount, 0))
    for side in SIDES:
        poser.turn(limb(side, HIND[0]), about_x(-70 * amount))
        poser.turn(limb(side, HIND[1]), about_x(120 * amount))
        if build.quadruped:
            poser.turn(limb(side, FRONT[0]), about_x(70 * amount))
            poser.turn(limb(side, FRONT[1]), about_x(-110 * amount))


def sleep(name, build, length):
    def at(phase):
        poser = Poser()
        _lying(poser, build, 1)
        poser.turn(NECK, about_x(35 + 3 * _wave(phase)) @ about_y(25))
        poser.shift(ROOT, (0, 0.6 * _wave(phase), 0))
        _tail(poser, 0, 0)
        return poser.pose

    return _clip(name, length, True, at)


def dead(name, build, length):
    def at(phase):
        poser = Poser()
        fall = ease_through((0, 0.7, 1), (0, 1, 1), phase)
        poser.turn(ROOT, about_z(88 * fall))
        poser.shift(ROOT, (0, -build.body_y * 0.55 * fall, 0))
        for side, sign in SIDES.items():
            poser.turn(limb(side, HIND[0]), about_x(-25 * sign * fall))
            if build.quadruped:
                poser.turn(limb(side, FRONT[0]), about_x(25 * sign * fall))
        poser.turn(NECK, about_x(-20 * fall) @ about_y(10 * fall))
        for bone in TAILS:
            poser.turn(bone, about_y(-8 * fall))
        return poser.pose

    return _clip(name, length, False, at)


def groggy(name, build, length):
    def at(phase):
        poser = Poser()
        poser.turn(ROOT, about_z(6 * _wave(phase)))
        poser.turn(NECK, about_x(30) @ about_z(14 * _wave(phase, 0.2)))
        poser.shift(ROOT, (0, -build.body_y * 0.08, 0))
        _tail(poser, phase, 2)
        return poser.pose

    return _clip(name, length, True, at)


def blow(name, build, length):
    def at(phase):
        poser = Poser()
        hit = ease_through((0, 0.15, 1), (0, 1, 0), phase)
        poser.shift(ROOT, (0, 0, -build.body_length * 0.12 * hit))
        poser.turn(SPINE, about_x(-14 * hit))
        poser.turn(NECK, about_x(-28 * hit))
        _tail(poser, phase, 6 * hit)
        return poser.pose

    return _clip(name, length, False, at)


def attack(name, build, length):
    def at(phase):
        poser = Poser()
        wind = ease_through((0, 0.35, 0.5, 0.75, 1), (0, -0.4, 1, 1, 0), phase)
        poser.shift(ROOT, (0, -3 * abs(wind), build.body_length * 0.18 * wind))
        poser.turn(NECK, about_x(25 * wind))
        poser.turn(SPINE, about_x(8 * wind))
        _tail(poser, phase, 10, lift=15 * abs(wind))
        return poser.pose

    return _clip(name, length, False, at)


def battle_idle(name, build, length):
    def at(phase):
        poser = Poser()
        poser.shift(ROOT, (0, -build.body_y * 0.1 + 1.2 * _wave(phase * 2), 0))
        poser.turn(NECK, about_x(18))
        _tail(poser, phase, 8, lift=15)
        return poser.pose

    return _clip(name, length, True, at)


def all_clips(build, walk_length, run_length, walk_swing, run_swing):
    knee = 30
    return [
        breathing("Stand", build, 2.0),
        breathing("Idle", build, 4.0, look=28),
        gait("Walk", build, walk_length, walk_swing, knee, 2, 4),
        gait("Run", build, run_length, run_swing, knee * 1.5, 5, 7, run=True),
        eat("Eat", build, 3.0),
        alert("Alert", build, 1.6),
        sleep("Sleep", build, 3.0),
        dead("Dead", build, 1.2),
        groggy("Groggy", build, 2.0),
        blow("Blow", build, 0.7),
        attack("Attack", build, 1.0),
        battle_idle("BattleIdle", build, 1.5),
    ]
