"""The description of one motion: its movement, its row in the clip table and its animation events."""

from dataclasses import dataclass
from enum import IntFlag
from typing import Callable

from modelling.skeleton import Clip

from .build import RIGHT_GRIP
from .posing import stance, to_pose

FRAMES_PER_SECOND = 30
# A long, slow motion is smooth enough with fewer keys than frames.
MOST_KEYS = 48

STAND = stance(arm=2, arm_out=9, arm_in=12, elbow=16, hip=3, hip_out=3.5, hip_turn=7, knee=6, nod=-7)
HOLDING_TOOL = stance(arm_r=4, arm_out_r=13, arm_in_r=0, elbow_r=38, wrist_r=22)


class Tag(IntFlag):
    """The game's PlayerAnimationClipTag."""

    NONE = 0
    IRREVOCABLE = 1
    RUN = 2
    DEAD = 8
    ROOT_MOTION = 16
    WATER_FLOW_RESIST = 64
    RIDING = 128
    BUSH_RESIST = 512


@dataclass(frozen=True)
class Motion:
    """`at` gives the stance at a phase from 0 to 1; `events` are (phase, animation event fields) pairs."""

    name: str
    length: float
    at: Callable
    loops: bool = False
    tags: Tag = Tag.NONE
    fade_in: float = 0.15
    events: tuple = ()

    def phases(self):
        steps = min(round(self.length * FRAMES_PER_SECOND), MOST_KEYS)
        return [step / steps for step in range(steps + 1)]

    def clip(self, build):
        poses = [to_pose(build, _in_manner_of(build, self.at(phase))) for phase in self.phases()]
        return Clip(f"{build.letter.upper()}_{self.name}", self.length, self.loops, poses)

    def table_row(self):
        row = {"Clip": self.name, "IsLoop": self.loops, "Length": self.length, "Tag": int(self.tags),
               "FadeInTime": self.fade_in}
        if Tag.ROOT_MOTION in self.tags:
            travel = [round(self.at(phase)["travel"], 2) for phase in self.phases()]
            # The last sample is repeated because a path reads as 0 past its end, and a frame may overshoot the clip.
            path = {"DeltaTime": self.length / (len(travel) - 1), "Z": travel + travel[-1:] * FRAMES_PER_SECOND}
            row["Path"] = [path, path]
        return row

    def event_rows(self):
        rows = [{"frame": round(phase * self.length * FRAMES_PER_SECOND), **fields} for phase, fields in self.events]
        return sorted(rows, key=lambda row: row["frame"])


def _in_manner_of(build, channels):
    """The woman stands narrower, and holds her arms clear of her wider hips."""
    if build.male:
        return channels
    changes = {"hip_out": -2, "hip_turn": -4, "arm_out": 2.5}
    return {**channels, **{f"{name}_{side}": channels.get(f"{name}_{side}", 0) + change
                           for name, change in changes.items() for side in "lr"}}


def ground_effect(phase, path, bone):
    """Dust or a ripple, whichever suits the ground under the character."""
    return phase, {"animEventCmd": "IntegratedEffect", "gameObjectPath": path, "paramStr": bone, "paramBool": True}


def footfall(phase, side):
    step = {"animEventCmd": "SoundEvent", "gameObjectPath": "footstep", "paramInt2": 2}
    return (phase, step), ground_effect(phase, "IntegratedEffects/FX_Int_Footstep.prefab", f"Bip001_{side}_Foot")


def sound(phase, name):
    return phase, {"animEventCmd": "SoundEvent", "gameObjectPath": name}


def swing_trail(begin, end):
    """A trail behind the held tool. The last event is never reached, so it fires whenever the motion is cut short."""
    trail = {"animEventCmd": "TrailOn", "gameObjectPath": "Particle/FX_WeaponTrail_01.prefab", "paramStr": RIGHT_GRIP,
             "paramVector": [0, 0, 24], "paramInt": 3, "paramBool": True}
    off = {"animEventCmd": "TrailOff"}
    return (begin, trail), (end, off), (2, {**off, "isFinally": True})


def command(phase, name):
    """Calls the character by name, at the latest when the motion is cut short."""
    return phase, {"animEventCmd": "CustomCmd", "paramStr": name, "isFinally": True}


def empty_hands():
    return 0, {"animEventCmd": "WeaponInvisible"}
