"""Standing, walking, running, leaping and swimming."""

import math
from dataclasses import dataclass, field, replace

from modelling.maths import ease_through

from .build import CHEST
from .motion import HOLDING_TOOL, STAND, Motion, Tag, empty_hands, footfall, ground_effect, sound
from .posing import keyed, reach_foot, stance, wave

# A swimmer's feet are this far under the surface.
WATER_LINE = 125
SWIM_RIPPLE = "IntegratedEffects/FX_Int_Footstep.prefab"


@dataclass(frozen=True)
class Gait:
    """A cycle of two steps. The planted foot moves back at exactly `speed`, so it does not slide."""

    speed: float
    period: float
    land_at: float
    leave_at: float
    step_height: float
    hip_height: float
    bounce: float
    lean: float
    arm_swing: float
    elbow: float
    upper_body: dict = field(default_factory=dict)

    def __call__(self, phase):
        planted = (self.land_at - self.leave_at) / (self.speed * self.period)
        # A runner is lowest over the planted foot, a walker highest.
        height = self.hip_height - self.bounce * math.cos((phase - planted / 2) * 2 * math.tau)
        swing = math.cos((phase + 0.08) * math.tau)
        channels = stance(height=height, lean=self.lean * 0.5, bend=self.lean * 0.5, nod=-self.lean * 0.85 - 2,
                          turn=-7 * swing, twist=(7 + self.arm_swing * 0.25) * swing,
                          look=-self.arm_swing * 0.2 * swing,
                          shift=1.4 * wave(phase, delay=planted / 2 - 0.25), arm_out=12, arm_in=14, hip_out=1.5,
                          hip_turn=4)
        for side, delay, sign in (("l", 0.0, -1), ("r", 0.5, 1)):
            forward, rise, toe = self._foot((phase - delay) % 1, planted)
            hip, knee = reach_foot(height, forward, rise)
            channels.update({f"hip_{side}": hip + channels["lean"], f"knee_{side}": knee, f"toe_{side}": toe,
                             f"arm_{side}": self.arm_swing * (sign * swing - 0.1),
                             f"elbow_{side}": self.elbow + self.arm_swing * 0.35 * sign * swing})
        return stance(channels, self.upper_body)

    def _foot(self, phase, planted):
        if phase < planted:
            share = phase / planted
            heel_up = max(0.0, share - 0.6) / 0.4
            return self.land_at + (self.leave_at - self.land_at) * share, 7 * heel_up, 35 * heel_up
        share, kick = (phase - planted) / (1 - planted), self.step_height
        keys = (0, 0.2, 0.5, 0.8, 1)
        return (ease_through(keys, (self.leave_at, self.leave_at - kick * 0.3, -6, self.land_at + kick * 0.35,
                                    self.land_at), share),
                ease_through(keys, (7, kick * 0.9 + 4, kick, kick * 0.5, 0), share),
                ease_through(keys, (35, 35 + kick * 1.7, 15 + kick * 1.1, -10, 0), share))

    def motion(self, name, tags=Tag.RUN):
        return Motion(name, self.period, self, loops=True, tags=tags, events=(*footfall(0, "L"), *footfall(0.5, "R")))

    def with_tool(self):
        return replace(self, upper_body=stance(self.upper_body, arm_out_r=20, arm_in_r=0, elbow_r=self.elbow * 0.6 + 14,
                                               wrist_r=35))


RUN = Gait(speed=500, period=0.6, land_at=27, leave_at=-42, step_height=33, hip_height=73, bounce=4.5, lean=17,
           arm_swing=50, elbow=82)
WALK = Gait(speed=150, period=0.86, land_at=30, leave_at=-36, step_height=8, hip_height=73.5, bounce=-2.6, lean=4,
            arm_swing=26, elbow=22)
TRUDGE = replace(WALK, speed=180, period=0.8, hip_height=70, lean=10, arm_swing=12, elbow=10,
                 upper_body=stance(bend=22, nod=-2, arm=26))
WADE = Gait(speed=250, period=0.8, land_at=28, leave_at=-36, step_height=26, hip_height=72, bounce=-2, lean=13,
            arm_swing=30, elbow=70, upper_body=stance(arm_out=52, arm_in=50))


def breathing(base, depth=1.0, breaths=2):
    """A stance kept alive by breath and a slow shift of weight."""

    def at(phase):
        breath, sway = wave(phase, breaths) * depth, wave(phase)
        changes = stance(bend=-1.5 * breath, nod=1.4 * wave(phase, breaths, 0.12) * depth, arm_out=1.3 * breath,
                         elbow=2 * wave(phase, breaths, 0.15), hip=-1.3 * breath, knee=-2.6 * breath, shift=1.1 * sway,
                         hip_out_l=-0.9 * sway, hip_out_r=0.9 * sway, side=1.5 * sway, look=4 * wave(phase, delay=0.2))
        return {name: base.get(name, 0) + changes.get(name, 0) for name in {*base, *changes}}

    return at


TIRED = stance(STAND, lean=16, bend=28, nod=-4, hip=34, knee=30, push=-9, arm=32, elbow=10, hip_out=7)
GUARD = stance(STAND, turn=-20, twist=6, look=14, lean=6, bend=8, nod=-12, hip_l=38, knee_l=36, hip_r=8, knee_r=34,
               hip_out=9, arm_l=42, elbow_l=100, arm_r=16, elbow_r=112, arm_in=25, wrist_r=30)
HUDDLE = stance(STAND, bend=14, nod=2, hip=10, knee=18, hip_out=1, arm_l=38, arm_r=26, arm_out=2, arm_in=72, elbow=108)
CROUCH = stance(STAND, lean=22, bend=14, nod=-24, hip=68, knee=78, push=-8, arm=-38, elbow=30)


def _shiver(phase):
    return stance(HUDDLE, twist=2.5 * wave(phase, 6), look=-2 * wave(phase, 6), bend=14 + 2 * wave(phase))


def _fan_face(phase):
    return stance(breathing(STAND)(phase), nod=-14, tilt=6, arm_r=48, arm_out_r=22, elbow_r=118,
                  arm_in_r=28 + 18 * wave(phase, 5))


def _dash():
    start = stance(STAND, lean=16, bend=12, nod=-22, hip_l=58, knee_l=62, hip_r=10, knee_r=84, toe_r=60, arm_l=-40,
                   arm_r=36, elbow=80, arm_out=14)
    flight = stance(start, lean=26, bend=8, nod=-30, hip_l=-20, knee_l=26, toe_l=95, hip_r=100, knee_r=66, toe_r=0,
                    arm_l=88, elbow_l=48, arm_r=-62, elbow_r=32, twist=-18, lift=34)
    reach = stance(flight, lean=12, nod=-16, hip_l=0, knee_l=82, hip_r=62, knee_r=18, toe_r=-12, arm_l=56, lift=16)
    land = stance(start, lean=22, hip_r=74, knee_r=84, toe_r=0, hip_l=22, knee_l=100, toe_l=70, arm_l=32, arm_r=-24)
    away = stance(land, lean=12, hip_r=4, knee_r=36, toe_r=25, hip_l=62, knee_l=92, toe_l=25, arm_l=-24, arm_r=32)
    body = keyed({0: start, 0.22: stance(flight, lift=22), 0.42: stance(flight, lift=44), 0.64: reach, 0.82: land,
                  1: away})
    length, cruise, burst = 0.7, RUN.speed, 190

    def at(phase):
        return stance(body(phase), travel=cruise * length * phase + burst * ease_through((0, 0.8), (0, 1), phase))

    tags = Tag.RUN | Tag.IRREVOCABLE | Tag.ROOT_MOTION | Tag.BUSH_RESIST
    return Motion("Barehand_Dash", length, at, tags=tags, fade_in=0.06,
                  events=(*footfall(0.05, "L"), sound(0.1, "jump"), *footfall(0.76, "R")))


def _jump():
    air = stance(STAND, bend=-8, nod=-12, arm=150, arm_out=24, elbow=14, hip=20, knee=62, toe=55, lift=62)
    rise = stance(air, hip=0, knee=4, arm=110, lift=26)
    keys = {0: STAND, 0.2: CROUCH, 0.34: rise, 0.5: air, 0.66: stance(rise, arm=60, arm_out=50, hip=16, knee=16,
                                                                      toe=20, lift=14),
            0.76: stance(CROUCH, arm=22), 1: STAND}
    return Motion("Avatar_Jump", 1.1, keyed(keys), events=(sound(0.25, "jump"), *footfall(0.72, "L")))


def _swim():
    glide = stance(height=WATER_LINE - 16, lean=70, bend=-8, nod=-52, push=-22, arm=158, arm_out=2, elbow=8, hip=-6,
                   hip_out=3, knee=8, loose=1, toe=55)
    sweep = stance(glide, arm=128, arm_out=58, elbow=22, height=WATER_LINE - 14, bend=-14)
    pull = stance(glide, lean=60, bend=-18, nod=-36, height=WATER_LINE - 15, arm=42, arm_out=38, arm_in=35, elbow=98,
                  hip=28, hip_out=14, knee=84)
    gather = stance(pull, lean=65, arm=86, arm_out=4, elbow=96, hip=52, hip_out=34, knee=112, toe=0, nod=-44)
    keys = {0: glide, 0.16: glide, 0.4: sweep, 0.62: pull, 0.8: gather}
    events = (empty_hands(), ground_effect(0.1, SWIM_RIPPLE, CHEST), *footfall(0.55, "L"))
    return Motion("Water_Swim", 1.2, keyed(keys, loops=True), loops=True, tags=Tag.RUN, fade_in=0.3, events=events)


def _tread_water(phase):
    scull, kick = wave(phase, 2), wave(phase, 2, 0.25)
    return stance(height=80 + 2.2 * kick, lean=8, nod=-12, arm=52 + 6 * kick, arm_out=48 + 20 * scull, arm_in=55,
                  elbow=38 - 18 * scull, hip_l=32 + 20 * scull, hip_r=32 - 20 * scull, knee_l=55 + 25 * kick,
                  knee_r=55 - 25 * kick, hip_out=10, loose=1, toe=35)


def motions():
    def idle(name, at, length=4.0):
        return Motion(name, length, at, loops=True, fade_in=0.2)

    return [
        idle("Barehand_Stand", breathing(STAND)),
        idle("Onehand_Stand", breathing(stance(STAND, HOLDING_TOOL))),
        idle("Barehand_Stand_Tired", breathing(TIRED, depth=3), 2.4),
        idle("Barehand_Stand_Battle", breathing(GUARD, depth=2.5), 1.8),
        idle("Barehand_Stand_Cold", _shiver, 1.2),
        idle("Barehand_Stand_Hot", _fan_face, 2.0),
        RUN.motion("Barehand_Run"),
        RUN.with_tool().motion("Onehand_Run"),
        WALK.motion("Barehand_Walk"),
        WALK.with_tool().motion("Onehand_Walk"),
        TRUDGE.motion("Barehand_Walk_Tired"),
        WADE.motion("Water_Wade"),
        _dash(),
        _jump(),
        _swim(),
        Motion("Water_Idle", 2.4, _tread_water, loops=True, fade_in=0.3, events=(empty_hands(),)),
    ]
