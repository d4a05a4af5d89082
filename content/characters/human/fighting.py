"""Fighting: the guard, the attacks of the battle actions, the dodge, a blow and the knock-backs to four sides, and
resuscitation."""

from .acting import KNEELING, LYING
from .locomotion import GUARD
from .motion import HOLDING_TOOL, STAND, Motion, Tag, command, empty_hands, sound, swing_trail
from .posing import keyed, stance, wave

ARMED = stance(GUARD, HOLDING_TOOL, arm_r=30, elbow_r=70, wrist_r=30)


def _attacks():
    cocked = stance(GUARD, twist=-24, turn=-28, arm_r=10, arm_out_r=40, elbow_r=128, hip_l=30, knee_l=30)
    jab = stance(GUARD, twist=22, turn=4, lean=12, arm_r=88, arm_out_r=8, elbow_r=6, hip_l=48, knee_l=26, push=14)
    raised = stance(ARMED, twist=-36, look=22, bend=-6, arm_r=150, arm_out_r=30, elbow_r=70, wrist_r=10)
    cut = stance(ARMED, twist=30, lean=14, bend=22, nod=8, arm_r=40, arm_out_r=14, elbow_r=14, wrist_r=-10, hip_l=50,
                 knee_l=40, push=10)
    wound = stance(ARMED, twist=-60, turn=-40, arm_r=70, arm_out_r=90, elbow_r=20, hip=26, knee=40)
    swept = stance(ARMED, twist=70, turn=60, lean=10, arm_r=70, arm_out_r=90, elbow_r=10, hip=30, knee=44, push=4)
    drawn = stance(ARMED, twist=-30, turn=-10, arm_r=20, arm_out_r=20, elbow_r=120, hip_r=10, knee_r=30)
    lunge = stance(ARMED, twist=14, lean=24, bend=10, arm_r=92, arm_out_r=4, elbow_r=0, wrist_r=0, hip_l=70,
                   knee_l=60, hip_r=-18, knee_r=6, push=30)
    hit = (sound(0.35, "swing"),)
    return [
        Motion("Barehand_Attack", 0.8, keyed({0: GUARD, 0.3: cocked, 0.42: jab, 0.6: jab, 1: GUARD}),
               tags=Tag.IRREVOCABLE, fade_in=0.06, events=(empty_hands(), *hit)),
        Motion("Onehand_Attack", 1.0, keyed({0: ARMED, 0.32: raised, 0.45: cut, 0.7: cut, 1: ARMED}),
               tags=Tag.IRREVOCABLE, fade_in=0.06, events=(*swing_trail(0.34, 0.5), *hit)),
        Motion("Onehand_Sweep", 1.4, keyed({0: ARMED, 0.3: wound, 0.5: swept, 0.75: swept, 1: ARMED}),
               tags=Tag.IRREVOCABLE, fade_in=0.08, events=(*swing_trail(0.3, 0.55), sound(0.4, "swing"))),
        Motion("Onehand_Thrust", 1.2, keyed({0: ARMED, 0.3: drawn, 0.45: lunge, 0.7: lunge, 1: ARMED}),
               tags=Tag.IRREVOCABLE, fade_in=0.06, events=(*swing_trail(0.36, 0.48), sound(0.38, "swing"))),
    ]


def _shooting():
    """Drawing and loosing an arrow: the bow arm held out ahead, the string hand pulled back to the cheek. The arrow
    is loaded in the hand as the draw begins and leaves it at the release."""
    side_on = stance(GUARD, twist=-70, turn=-60, look=60, hip_l=20, knee_l=16)
    drawn = stance(side_on, arm_l=90, arm_out_l=0, elbow_l=4, wrist_l=0, arm_r=92, arm_out_r=-10, arm_in_r=60,
                   elbow_r=150, wrist_r=10)
    loosed = stance(drawn, arm_r=80, arm_out_r=30, elbow_r=60, twist=-64)
    return [Motion("Bow_Attack", 1.0, keyed({0: GUARD, 0.25: side_on, 0.5: drawn, 0.62: drawn, 0.7: loosed, 1: GUARD}),
                   tags=Tag.IRREVOCABLE, fade_in=0.08,
                   events=(command(0.2, "OnChargedProjectile"), command(0.62, "OnShootProjectile"),
                           sound(0.62, "swing")))]


def _guarding():
    ready = stance(GUARD, bend=10, knee=40, hip=30)
    return [Motion("Barehand_Prepare", 0.6, keyed({0: STAND, 0.5: ready, 1: GUARD}), fade_in=0.1)]


def _dodge():
    def at(phase):
        tuck = stance(STAND, lean=60, bend=40, nod=30, hip=110, knee=130, arm=60, elbow=90, arm_in=40, lift=10)
        keys = keyed({0: GUARD, 0.2: stance(tuck, lift=30), 0.5: stance(tuck, lean=40), 0.8: stance(GUARD, knee=60,
                                                                                                   hip=50), 1: GUARD})
        return stance(keys(phase), travel=220 * min(1.0, phase / 0.8))

    return [Motion("Dodge", 0.9, at, tags=Tag.IRREVOCABLE | Tag.ROOT_MOTION, fade_in=0.05,
                   events=(sound(0.15, "jump"), sound(0.75, "land")))]


def _reeling():
    """The blow that throws the player down, and a knock-back from each side, named by where it pushes to."""
    struck = stance(STAND, lean=-30, bend=-24, nod=-30, arm=40, arm_out=60, elbow=40, hip_l=20, knee=30, push=-20)
    down = stance(LYING, lean=-70, nod=16, hip=40, knee=60, arm_out=50)
    rising = stance(KNEELING, nod=10, arm=30)
    blow = Motion("Barehand_DamageBlow", 2.0,
                  keyed({0: STAND, 0.1: struck, 0.3: down, 0.6: down, 0.85: rising, 1: GUARD}),
                  tags=Tag.IRREVOCABLE, fade_in=0.04, events=(sound(0.3, "land"),))
    # Pushed south is hit from the front, north from behind, east from the left and west from the right.
    pushes = {"S": dict(lean=-22, bend=-18, nod=-22, push=-16), "N": dict(lean=24, bend=20, nod=18, push=14),
              "E": dict(roll=-16, side=-18, tilt=-14, shift=-14), "W": dict(roll=16, side=18, tilt=14, shift=14)}
    clips = []
    for prefix, base in (("Onehand_Damage", ARMED), ("Twohand_Damage", stance(ARMED, arm_l=40, elbow_l=80)),
                         ("Chainsaw_Damage", stance(ARMED, arm_l=50, elbow_l=70, bend=10))):
        for side, push in pushes.items():
            jolt = stance(base, **push, knee=30, hip=20)

            def at(phase, jolt=jolt, base=base):
                return keyed({0: base, 0.15: jolt, 0.45: jolt, 1: base})(phase)

            clips.append(Motion(f"{prefix}_{side}", 0.7, at, tags=Tag.IRREVOCABLE, fade_in=0.04))
    return [blow] + clips


def _resuscitation():
    """The body's side of it; the rescuer's compressions are among the work of acting.py."""
    twitch = stance(LYING, nod=26, arm_out_r=48)
    return [
        Motion("Barehand_CPR_Dead", 3.0, lambda phase: stance(LYING, nod=20 + 4 * max(0.0, wave(phase, 6))),
               loops=True, tags=Tag.DEAD, fade_in=0.2),
        Motion("Barehand_CPR_Stop", 1.0, keyed({0: twitch, 0.5: LYING, 1: LYING}), tags=Tag.DEAD, fade_in=0.2),
    ]


def motions():
    return _attacks() + _shooting() + _guarding() + _dodge() + _reeling() + _resuscitation()
