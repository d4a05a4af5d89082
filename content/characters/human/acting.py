"""Resting, dying, warping, gestures and work."""

from .locomotion import CROUCH, WATER_LINE, breathing
from .motion import HOLDING_TOOL, STAND, Motion, Tag, command, empty_hands, footfall, sound, swing_trail
from .posing import keyed, stance, wave

SITTING = stance(lean=-24, bend=14, nod=4, hip_l=104, knee_l=104, hip_r=66, knee_r=10, toe_r=-62, hip_out=8,
                 hip_turn=10,
                 arm=-42, arm_out=16, elbow=6, wrist=-40)
SQUATTING = stance(STAND, lean=26, bend=20, nod=-16, hip=122, knee=132, hip_turn=18, push=-12, arm=52, elbow=34)
KNEELING = stance(STAND, lean=8, bend=20, nod=6, hip=56, knee=142, loose=1, toe=62, hip_out=7, arm=42, elbow=48,
                  arm_in=30)
LYING = stance(lean=-90, push=-30, nod=20, look=28, arm=-4, arm_out_l=58, arm_out_r=34, elbow=18, arm_in=-70, hip_l=16,
               knee_l=34, hip_r=2, knee_r=4, hip_out=9, loose=1, toe=28)
ASLEEP = stance(LYING, arm=8, arm_out=14, arm_in=75, elbow=78, hip_out=3)
SADDLED = stance(STAND, height=78, bend=8, nod=-8, hip=58, hip_turn=34, hip_out=10, knee=72, arm=34, elbow=52,
                 arm_in=26)
# On a train's seat: thighs level on the cushion, hands in the lap.
SEATED = stance(STAND, height=50, lean=-4, bend=6, nod=4, hip=84, knee=86, hip_out=5, hip_turn=4, arm=22, arm_out=6,
                arm_in=34, elbow=58, wrist=-10)
ARMS_AKIMBO = stance(arm=-14, arm_out=44, arm_in=88, elbow=92)


def _gesture(name, length, at, events=()):
    """Eases from standing into `at`, a function of the phase, and back."""

    def blended(phase):
        return keyed({0: STAND, 0.18: (held := at(phase)), 0.82: held, 1: STAND})(phase)

    return Motion(name, length, blended, events=events)


def _seated():
    """Takes the seat of the structure underfoot as the rest settles in, and gives it back however the rest ends."""
    take = {"animEventCmd": "CustomCmd", "paramStr": "Cmd_AttachToProp", "isOnce": True}
    leave = {"animEventCmd": "CustomCmd", "paramStr": "Cmd_DetachFromProp", "isFinally": True}
    return (0, take), (2, leave)


def _resting():
    tags = Tag.WATER_FLOW_RESIST
    lower = stance(SQUATTING, lean=6, hip=112, arm=-18, elbow=10)
    return [
        Motion("Barehand_Rest_Begin", 1.0, keyed({0: STAND, 0.5: lower, 1: SITTING}), tags=tags,
               events=(empty_hands(),)),
        Motion("Barehand_Rest", 4.5, breathing(SITTING), True, tags, 0.25, (empty_hands(), *_seated())),
        Motion("Barehand_Sleep", 6.0, breathing(ASLEEP), True, tags, 0.7, (empty_hands(), *_seated())),
        Motion("Prologue_Sit", 4.0, breathing(SEATED), True, tags, 0.25, (empty_hands(),)),
    ]


def _dying():
    struck = stance(STAND, bend=-20, nod=-24, arm=34, arm_out=32, elbow=48, hip_r=-12, knee=14, push=-5)
    buckle = stance(STAND, bend=26, nod=26, hip=48, knee=76, arm=18, elbow=12, push=-12, tilt=10)
    topple = stance(LYING, lean=-42, bend=22, nod=24, look=0, hip=62, knee=72, arm=58, arm_out=26, push=-26, toe=0)
    impact = stance(LYING, nod=10, look=6, hip_l=42, hip_r=30, knee=36, arm=26)
    keys = {0: STAND, 0.12: struck, 0.38: buckle, 0.56: topple, 0.68: impact, 0.84: LYING, 1: LYING}
    # The game sinks a floating body by 30 units once the clip has ended.
    floating = stance(LYING, height=WATER_LINE + 22, hip=-10, knee=24, arm_out=70)
    drowning = {0: stance(STAND, height=80, loose=1), 0.3: stance(struck, height=70, arm=150, loose=1), 1: floating}
    return [
        Motion("Barehand_Die", 1.6, keyed(keys), tags=Tag.DEAD, fade_in=0.08, events=(sound(0.66, "land"),)),
        Motion("Water_Die", 1.6, keyed(drowning), tags=Tag.DEAD),
    ] + _fallen(struck, buckle, topple)


def _fallen(struck, buckle, topple):
    """The poses in which the collapsed people of the island are found: each falls once and lies still."""
    poses = {
        "A": stance(LYING, arm_l=150, arm_out_l=30, elbow_l=40, hip_r=44, knee_r=88),
        "B": stance(LYING, roll=-18, arm=34, arm_in=80, elbow=96, hip=58, knee=92, hip_out=4),
        "C": stance(LYING, twist=26, look=-30, arm_out=84, elbow=8, hip_l=8, knee_l=12),
        "D": stance(LYING, hip_l=64, knee_l=108, hip_out=2, arm_out_r=70, arm_in_l=10, elbow_l=60),
        "E": stance(LYING, look=34, nod=30, arm_out_l=92, arm_out_r=12, arm_in_r=-40, hip_r=30, knee_r=60),
    }
    return [Motion(f"Onehand_Die_{name}", 1.6,
                   keyed({0: STAND, 0.14: struck, 0.4: buckle, 0.58: topple, 0.74: pose, 1: pose}),
                   tags=Tag.DEAD, fade_in=0.08, events=(sound(0.7, "land"),))
            for name, pose in poses.items()]


def _warping():
    gather = stance(STAND, bend=18, nod=18, hip=22, knee=40, arm=40, arm_in=70, elbow=112, arm_out=4)
    aloft = stance(STAND, bend=-14, nod=-26, arm=14, arm_out=74, elbow=14, hip_l=18, knee_l=46, hip_out=1, toe=52,
                   lift=30)
    landed = stance(CROUCH, hip_l=104, knee_l=112, hip_r=30, knee_r=112, toe_r=62, nod=6, arm_r=42, elbow_r=6,
                    arm_out_l=40)
    begin = {0: STAND, 0.25: gather, 0.6: aloft, 1: stance(aloft, arm_out=104, lift=46)}
    end = {0: stance(aloft, lift=60), 0.2: landed, 0.5: stance(landed, nod=-22), 1: STAND}

    def search(phase):
        return stance(STAND, bend=6, twist=26 * wave(phase), look=24 * wave(phase), nod=-10, arm_r=112, arm_out_r=34,
                      arm_in_r=52, elbow_r=104)

    return [
        Motion("Warp_Begin", 2.4, keyed(begin), tags=Tag.WATER_FLOW_RESIST, events=(sound(0.3, "warp"),)),
        Motion("Warp_End", 1.4, keyed(end), fade_in=0, events=footfall(0.18, "L")),
        _gesture("Warp_Find", 3.0, search, (empty_hands(),)),
    ]


def _gestures():
    def greet(phase):
        return stance(STAND, side=-7, tilt=-7, nod=-8, arm_r=20, arm_out_r=118, arm_in_r=-85,
                      elbow_r=42 + 26 * wave(phase, 4))

    def laugh(phase):
        shake = wave(phase, 7)
        return stance(STAND, ARMS_AKIMBO, bend=-12 + 4 * shake, nod=-22 + 4 * shake, knee=12 + 5 * shake,
                      hip=5 + 2.5 * shake)

    def cry(phase):
        sob = wave(phase, 5)
        return stance(STAND, bend=18 + 3 * sob, nod=20, look=7 * wave(phase, 2), arm=62 + 3 * sob, arm_out=6, arm_in=26,
                      elbow=128, hip=10, knee=18)

    def speak(phase):
        return stance(STAND, nod=5 * wave(phase, 4) - 3, tilt=4 * wave(phase), arm_r=20,
                      arm_in_r=-22 + 16 * wave(phase, 2),
                      elbow_r=78 + 14 * wave(phase, 3), arm_l=10, arm_in_l=-10, elbow_l=48 + 14 * wave(phase, 2, 0.3))

    def cheer(phase):
        pump = wave(phase, 3, 0.3)
        return stance(STAND, bend=-8, nod=-16, arm=152 + 12 * pump, arm_out=30, elbow=32 - 26 * pump,
                      hip=14 - 12 * pump,
                      knee=26 - 24 * pump, lift=max(0.0, 12 * pump))

    def clap(phase):
        return stance(STAND, nod=-6, tilt=5, arm=38, arm_out=8, elbow=78, arm_in=22 + 20 * wave(phase, 6))

    def heart(phase):
        # Both hands meet over the chest, and the body sways with the feeling.
        return stance(STAND, bend=-4, nod=-10, tilt=7 * wave(phase, 1.5), twist=6 * wave(phase, 1.5), arm=58,
                      arm_out=4, elbow=104, arm_in=34)

    def dust_off(phase):
        return stance(STAND, bend=12, nod=24, twist=16 * wave(phase, 1.5), arm_in=55, arm_l=14 + 14 * wave(phase, 4),
                      arm_r=14 - 14 * wave(phase, 4), elbow=62)

    def wonder(phase):
        # The head leans aside and the right hand comes up to the chin, as one puzzles something out.
        return stance(STAND, tilt=12 * min(1.0, 3 * phase), nod=-6, look=14, arm_r=58, arm_out_r=6, elbow_r=128,
                      arm_l=6, elbow_l=14)

    def eat(phase):
        # Bites from the right hand, the left held under it.
        bite = wave(phase, 3)
        return stance(STAND, bend=8, nod=10 - 6 * bite, arm_r=70, arm_in_r=62, elbow_r=118 + 8 * bite, arm_l=36,
                      arm_in_l=48, elbow_l=70)

    def drink(phase):
        # A cup raised to the lips, the head tipping back with it.
        sip = min(1.0, 2 * phase)
        return stance(STAND, bend=-4 * sip, nod=-6 - 16 * sip, arm_r=64 + 20 * sip, arm_in_r=58, elbow_r=124,
                      arm_l=8, elbow_l=16)

    def give_up(phase):
        # Work gone wrong: the shoulders drop, the head shakes over it and the hands fall open.
        return stance(STAND, bend=10, nod=18, look=18 * wave(phase, 2.5), arm=12, arm_out=18, elbow=24)

    def pleased(phase):
        # Work come out well: the made thing held up to look at, with a nod.
        return stance(STAND, bend=-6, nod=-12 + 6 * wave(phase, 2), arm_r=104, arm_out_r=10, elbow_r=70, arm_l=30,
                      arm_in_l=30, elbow_l=60)

    bare = (empty_hands(),)
    return [
        _gesture("Craft_Fail", 1.6, give_up, bare),
        _gesture("Craft_Success", 1.8, pleased, bare),
        _gesture("Prologue_Eat", 2.4, eat, bare),
        _gesture("Prologue_Drink", 2.2, drink, bare),
        _gesture("Emotion_Wave", 2.0, greet, bare),
        _gesture("Emotion_Bow", 1.8, lambda phase: stance(STAND, lean=26, hip=32, bend=22, nod=10, push=-7, arm=22,
                                                          arm_out=5)),
        _gesture("Avatar_Head_nod", 1.3, lambda phase: stance(STAND, nod=10 + 17 * wave(phase, 2.5), bend=4)),
        _gesture("Avatar_Head_shake", 1.5, lambda phase: stance(STAND, nod=10, look=32 * wave(phase, 3),
                                                                twist=5 * wave(phase, 3))),
        _gesture("Avatar_Laugh", 2.2, laugh, bare),
        _gesture("Avatar_Crying", 2.8, cry, bare),
        _gesture("Avatar_Speak", 2.8, speak),
        _gesture("Avatar_Levelup", 1.9, cheer),
        _gesture("Emotion_Cheer", 2.2, cheer),
        _gesture("Emotion_Clap", 1.6, clap, bare),
        _gesture("Emotion_Wonder", 2.4, wonder, bare),
        _gesture("Emotion_Heart", 2.4, heart, bare),
        _gesture("Avatar_Dress", 1.8, dust_off,
                 (*bare, command(0.15, "Cmd_PutOnInnerCostume"), command(0.6, "Cmd_PutOnCurrentCostume"))),
    ]


def _dances():
    """The dance floor's four dances, each a loop of four beats at the tracks' tempo (two seconds)."""

    def sway(phase):
        # Steps from side to side, the arms swinging across.
        step = wave(phase, 2)
        return stance(STAND, side=9 * step, tilt=-6 * step, twist=10 * step, knee=14 + 10 * abs(step),
                      hip=8 + 6 * abs(step), arm_l=40 + 30 * step, arm_r=40 - 30 * step, arm_in=20, elbow=70)

    def bounce(phase):
        # Bobs on the beat with both fists pumping over the head.
        pump = wave(phase, 4)
        return stance(STAND, bend=-6, nod=-10 + 6 * pump, knee=18 + 14 * pump, hip=10 + 8 * pump,
                      lift=max(0.0, 6 * pump), arm=150 + 14 * pump, arm_out=26, elbow=40 - 24 * pump)

    def point(phase):
        # Points up to one side and then the other, the hips answering.
        side = wave(phase, 1)
        return stance(STAND, side=7 * side, twist=-14 * side, look=18 * side, knee=12, hip=6,
                      arm_r=90 + 60 * max(0.0, side), arm_out_r=40, elbow_r=12, arm_l=90 + 60 * max(0.0, -side),
                      arm_out_l=40, elbow_l=12)

    def spin(phase):
        # Turns the body through the loop, the arms wide, with a clap at each end.
        turn = wave(phase, 1)
        clap = max(0.0, wave(phase, 2, 0.25))
        return stance(STAND, twist=30 * turn, look=-20 * turn, tilt=8 * turn, knee=16, hip=8,
                      arm=70 + 20 * clap, arm_out=70 - 60 * clap, arm_in=30 * clap, elbow=20 + 60 * clap)

    return [Motion(f"Emotion_Dance_Rhythm_{letter}", 2.0, at, loops=True, fade_in=0.25)
            for letter, at in zip("ABCD", (sway, bounce, point, spin))]


def _work():
    braced = stance(STAND, HOLDING_TOOL, hip_l=24, knee_l=22, hip_r=-6, knee_r=16, hip_out=7, arm_l=22, elbow_l=52)
    raised = stance(braced, twist=-32, look=26, bend=-8, arm_r=148, arm_out_r=28, elbow_r=72, wrist_r=0)
    struck = stance(braced, twist=22, look=-18, lean=10, bend=20, nod=-14, hip_l=42, knee_l=38, hip_r=4, arm_r=66,
                    arm_out_r=2, elbow_r=10, wrist_r=42, arm_l=-12)
    chop = keyed({0: braced, 0.38: raised, 0.52: struck, 0.68: stance(struck, arm_r=60)}, loops=True)

    def busy_hands(base):
        def at(phase):
            turn, reach = wave(phase, 2), wave(phase, 2, 0.25)
            return stance(base, arm_l=base["arm_l"] + 14 * turn, arm_r=base["arm_r"] - 14 * turn, twist=-6 * turn,
                          elbow_l=base["elbow_l"] + 16 * reach, elbow_r=base["elbow_r"] - 16 * reach)

        return at

    def press(phase):
        return stance(KNEELING, hip=62, knee=122, lean=28, bend=26 + 7 * wave(phase, 2), arm=58, elbow=6, arm_out=-10)

    def pour(phase):
        # Bent over a field, the right hand tipping water out and back.
        tip = wave(phase, 2)
        return stance(STAND, bend=18, nod=20, arm_r=62 + 8 * tip, arm_out_r=12, elbow_r=26, wrist_r=-18 - 28 * tip,
                      arm_l=24, elbow_l=44)

    def pound(base):
        # Knocking a structure apart, with bare fists or whatever is in hand.
        def at(phase):
            hit = wave(phase, 2)
            return stance(base, bend=14 + 10 * hit, nod=10, arm=70 - 30 * hit, elbow=70 - 40 * hit, arm_in=20)

        return at

    at_bench = stance(STAND, bend=14, nod=16, arm=34, elbow=62, arm_in=32)
    tasks = {"Barehand_Gather_Low": (1.6, busy_hands(SQUATTING)),
             "Barehand_Gather_High": (1.6, busy_hands(stance(STAND, nod=-14, arm=92, elbow=38))),
             "Craft_Sit": (1.6, busy_hands(KNEELING)), "Craft_Stand": (1.6, busy_hands(at_bench)),
             "Barehand_CPR": (1.2, press),
             # Sowing or pulling a crop, watering a field, and winding a sprinkler.
             "Farming_Gather": (1.6, busy_hands(SQUATTING)), "Farming_Water": (1.4, pour),
             "Farming_sprinkler": (1.6, busy_hands(at_bench)),
             "Barehand_Destroy": (0.9, pound(STAND)),
             # Rummaging in the bag at the hip, and throwing reins over an animal being tamed.
             "Avatar_Ransack": (1.6, busy_hands(stance(STAND, bend=20, nod=26, look=-10, arm=28, arm_in=30, elbow=74))),
             "Ride_Saddle": (1.4, busy_hands(stance(STAND, lean=8, bend=10, nod=-4, arm=96, arm_out=14, elbow=40)))}
    working = {"loops": True, "tags": Tag.WATER_FLOW_RESIST, "fade_in": 0.25}
    chopping = Motion("Onehand_Chop", 1.0, chop, events=swing_trail(0.38, 0.58), **working)
    # Taking a structure down with a tool swings it as at a tree.
    breaking = [Motion(name, 1.0, chop, events=swing_trail(0.38, 0.58), **working)
                for name in ("Onehand_Destroy", "Twohand_Destroy")]
    return [chopping, *breaking] + [Motion(name, length, at, **working) for name, (length, at) in tasks.items()]


def _water():
    """Washing, scooping water into a container, drinking from a river, and looking a building over."""

    def wash(phase):
        scrub = wave(phase, 3)
        return stance(SQUATTING, nod=8 + 6 * scrub, arm=84 + 10 * scrub, arm_in=40, elbow=96 - 30 * scrub,
                      wrist=-20 + 20 * wave(phase, 3, 0.25))

    def scoop(phase):
        dip = wave(phase, 1)
        return stance(SQUATTING, lean=34 + 10 * dip, nod=-4, arm=70 + 26 * dip, arm_in=24, elbow=24 - 12 * dip)

    def drink(phase):
        sip = wave(phase, 2)
        return stance(KNEELING, lean=40, bend=30, nod=26 + 6 * sip, arm=64, arm_in=18, elbow=70 + 24 * sip)

    def browse(phase):
        return stance(STAND, ARMS_AKIMBO, nod=-12 + 6 * wave(phase, 1.5), look=38 * wave(phase, 1), twist=10 * wave(phase, 1))

    working = {"loops": True, "tags": Tag.WATER_FLOW_RESIST, "fade_in": 0.25}
    def wonder(phase):
        # The head leans aside and the right hand comes up to the chin, as one puzzles something out.
        return stance(STAND, tilt=12 * min(1.0, 3 * phase), nod=-6, look=14, arm_r=58, arm_out_r=6, elbow_r=128,
                      arm_l=6, elbow_l=14)

    bare = (empty_hands(),)
    return [Motion("Water_Wash", 1.5, wash, events=bare, **working),
            Motion("Water_Gain", 1.8, scoop, **working),
            Motion("Barehand_DrinkRiver", 1.6, drink, events=bare, **working),
            Motion("Emotion_Browse", 3.2, browse, events=bare, **working)]


def _riding():
    def trot(phase):
        return stance(SADDLED, height=80 + 3 * wave(phase), bend=16 + 4 * wave(phase, delay=0.2), nod=-14)

    afoot, vault = stance(STAND, height=78), stance(SADDLED, height=96, bend=24, hip_out_r=40)
    return [
        Motion("Ride_Mount", 0.7, keyed({0: afoot, 0.5: vault, 1: SADDLED}), tags=Tag.RIDING),
        Motion("Ride_DisMount", 0.7, keyed({0: SADDLED, 0.5: vault, 1: afoot}), tags=Tag.RIDING),
        Motion("Ride_Stand_Mount", 4.0, breathing(SADDLED), loops=True, tags=Tag.RIDING),
        Motion("Ride_Run_Mount", 0.6, trot, loops=True, tags=Tag.RIDING | Tag.RUN),
    ]


def motions():
    return _resting() + _dying() + _warping() + _gestures() + _dances() + _work() + _water() + _riding()
