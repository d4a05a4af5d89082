"""The guide dog: a golden, white-pawed dog in a red scarf, with the clips that the guide's scenes ask for."""

from modelling.maths import about_x, about_y, about_z, ease_through, vec
from modelling.shapes import blob, softened, tube
from modelling.skeleton import rigid

from .body import FRONT, HEAD, HIND, NECK, ROOT, SIDES, SPINE, TAILS, Build, along_body, limb
from .motions import Poser, _clip, _tail, _wave, breathing, gait
from .species import Species, _legs, chain, paint


def _dress(species, mesh):
    c, b = species.colors, species.build
    body = softened(blob((0, 48, 0), (15, 15, 34), paint(c["hide"]), sides=9, bands=4), vec(0, 48, 0), 0.5)
    belly = blob((0, 40, 4), (11, 8, 26), paint(c["belly"]), sides=8, bands=3)
    ruff = blob((0, 46, 24), (12, 14, 11), paint(c["belly"]), sides=8, bands=3)
    mesh.add(body + belly + ruff, along_body(b))
    scarf = tube([(0, 53, 26, 11.5), (0, 57, 30, 10.5)], paint(c["scarf"]), sides=8)
    scarf += blob((0, 47, 34), (7, 8, 2.5), paint(c["scarf"]), sides=3, bands=2)
    scarf += blob((0, 55, 36), (2.2, 2.2, 2.2), paint(c["tag"]), sides=5, bands=2)
    mesh.add(scarf, rigid(SPINE))
    mesh.add(softened(tube([(0, 52, 26, 9.5), (0, 64, 36, 7.5)], paint(c["hide"]), sides=8), vec(0, 58, 31), 0.4),
             rigid(NECK))
    head = softened(blob((0, 70, 42), (10, 10, 11), paint(c["hide"]), sides=9, bands=4), vec(0, 70, 42), 0.5)
    snout = tube([(0, 67, 49, 5.5), (0, 65.5, 60, 4)], paint(c["belly"]), sides=7, flatten=0.85)
    nose = blob((0, 66.5, 61), (2.6, 2.1, 2), paint(c["nose"]), sides=6, bands=2)
    tongue = blob((0, 62.5, 57), (2.2, 1, 3), paint(c["tongue"]), sides=5, bands=2)
    ears = []
    for sign in SIDES.values():
        ears += tube([(sign * 7, 76, 39, 3.6), (sign * 10.5, 70, 40, 3.4), (sign * 11, 64, 41, 2.2)],
                     paint(c["ear"]), sides=5, flatten=0.5)
    mesh.add(head + snout + nose + tongue + ears, rigid(HEAD))
    _legs(species, mesh, (5, 3.6), 5)
    skeleton = b.skeleton()
    bones_at = [(ROOT, skeleton.bones[ROOT].position)] + [(bone, skeleton.bones[bone].position) for bone in TAILS]
    mesh.add(tube([(0, 50, -30, 4.5), (0, 58, -42, 3.5), (0, 66, -48, 2.6)], paint(c["hide"]), sides=6),
             chain(bones_at))
    mesh.add(blob(skeleton.bones[TAILS[2]].position + vec(0, 2, -1), (3, 4, 3), paint(c["belly"]), sides=6, bands=2),
             rigid(TAILS[2]))


DOG = Species(
    "dog",
    Build(body_y=48, body_length=76, leg_x=10, hind_knee_y=24, front_knee_y=24, neck=(0, 58, 30), head=(0, 70, 42),
          tail=((0, 52, -32), (0, 60, -42), (0, 67, -48))),
    dict(hide="d49a52", belly="f4e3c0", ear="a8692f", nose="2a1e1a", tongue="e8707a", scarf="d8503a", tag="f2c14e",
         leg="d49a52", hoof="f4e3c0", eye="1d1614", lid="b07c40"),
    _dress, walk_speed=200, run_speed=500, walk_length=0.7, run_length=0.42, walk_swing=26, run_swing=40,
    eye=(5.2, 73, 50), eye_radius=1.8)


def _wag(poser, phase, speed, sway=22, lift=20):
    for index, bone in enumerate(TAILS):
        poser.turn(bone, about_y(sway * _wave(phase * speed, -0.1 * index)) @ about_x(-lift))


def _sitting(poser, build, amount):
    """The hindquarters down on the ground, the front legs straight under the raised chest."""
    poser.turn(ROOT, about_x(-30 * amount))
    poser.shift(ROOT, (0, -build.body_y * 0.3 * amount, -6 * amount))
    for side in SIDES:
        poser.turn(limb(side, HIND[0]), about_x(-55 * amount))
        poser.turn(limb(side, HIND[1]), about_x(110 * amount))
        poser.turn(limb(side, HIND[2]), about_x(-25 * amount))
        poser.turn(limb(side, FRONT[0]), about_x(30 * amount))
    poser.turn(NECK, about_x(-12 * amount))


def bark(name, build, length):
    def at(phase):
        poser = Poser()
        snap = max(0.0, _wave(phase * 2))
        poser.turn(NECK, about_x(-18 * snap + 6))
        poser.turn(HEAD, about_x(-10 * snap))
        poser.shift(ROOT, (0, -2 * snap, 3 * snap))
        poser.turn(SPINE, about_x(4 * snap))
        _wag(poser, phase, 4, 18)
        return poser.pose

    return _clip(name, length, True, at)


def jump(name, build, length):
    def at(phase):
        poser = Poser()
        crouch = ease_through((0, 0.2, 0.3, 0.75, 0.9, 1), (0, 1, 0, 0, 1, 0), phase)
        air = ease_through((0, 0.25, 0.5, 0.8, 1), (0, 0, 1, 0, 0), phase)
        poser.shift(ROOT, (0, 34 * air - 8 * crouch, 0))
        poser.turn(ROOT, about_x(-22 * air))
        for side in SIDES:
            poser.turn(limb(side, FRONT[0]), about_x(-50 * air))
            poser.turn(limb(side, FRONT[1]), about_x(-70 * air))
            poser.turn(limb(side, HIND[0]), about_x(40 * air - 20 * crouch))
            poser.turn(limb(side, HIND[1]), about_x(40 * crouch))
        poser.turn(NECK, about_x(-15 * air))
        _wag(poser, phase, 5, 26, 30)
        return poser.pose

    return _clip(name, length, False, at)


def turn_about(name, build, length):
    """Turns the whole skeleton half round, stepping as it goes; the body takes over the new heading after it."""

    def at(phase):
        poser = Poser()
        poser.turn(ROOT, about_y(180 * ease_through((0, 1), (0, 1), phase)))
        for (side, front), offset in {("L", False): 0, ("R", True): 0, ("R", False): 0.5, ("L", True): 0.5}.items():
            parts = FRONT if front else HIND
            poser.turn(limb(side, parts[0]), about_x(-16 * _wave(phase * 2, offset)))
            poser.turn(limb(side, parts[1]), about_x((-1 if front else 1) * 24 * max(0.0, _wave(phase * 2, offset))))
        _wag(poser, phase, 2, 14)
        return poser.pose

    return _clip(name, length, False, at)


def sniff(name, build, length):
    def at(phase):
        poser = Poser()
        down = ease_through((0, 0.2, 0.8, 1), (0, 1, 1, 0), phase)
        poser.turn(NECK, about_x(50 * down) @ about_y(24 * down * _wave(phase * 1.5)))
        poser.turn(HEAD, about_x(8 * down * _wave(phase * 8)))
        _wag(poser, phase, 3, 16)
        return poser.pose

    return _clip(name, length, False, at)


def lick(name, build, length):
    """Bent over someone lying on the ground, licking the face."""

    def at(phase):
        poser = Poser()
        poser.turn(NECK, about_x(48) @ about_z(6 * _wave(phase)))
        poser.turn(HEAD, about_x(-14 * max(0.0, _wave(phase * 3))))
        poser.shift(ROOT, (0, -3, 2 * _wave(phase * 3)))
        for side in SIDES:
            poser.turn(limb(side, FRONT[0]), about_x(-14))
        _wag(poser, phase, 4, 26)
        return poser.pose

    return _clip(name, length, True, at)


def arrive(name, build, length):
    """Pricks up, looks about for the player, then bends down to them."""

    def at(phase):
        poser = Poser()
        up = ease_through((0, 0.25, 0.5, 1), (0, 1, 1, 0), phase)
        down = ease_through((0, 0.55, 0.85, 1), (0, 0, 1, 1), phase)
        poser.turn(NECK, about_x(-22 * up + 48 * down) @ about_y(30 * up * _wave(phase)))
        poser.shift(ROOT, (0, 3 * up - 3 * down, 0))
        _wag(poser, phase, 3, 20 * (1 - up) + 6)
        return poser.pose

    return _clip(name, length, False, at)


def sit_loop(name, build, length):
    def at(phase):
        poser = Poser()
        _sitting(poser, build, 1)
        poser.shift(ROOT, (0, 0.6 * _wave(phase * 2), 0))
        poser.turn(HEAD, about_z(6 * _wave(phase)))
        _wag(poser, phase, 1, 14, -10)
        return poser.pose

    return _clip(name, length, True, at)


def sit_end(name, build, length):
    def at(phase):
        poser = Poser()
        _sitting(poser, build, ease_through((0, 0.2, 1), (1, 1, 0), phase))
        _wag(poser, phase, 2, 16)
        return poser.pose

    return _clip(name, length, False, at)


def clips(build):
    return [
        breathing("Dog_Stand", build, 2.0),
        sniff("Dog_Idle", build, 3.0),
        gait("Dog_Walk", build, DOG.walk_length, DOG.walk_swing, 30, 2, 4),
        gait("Dog_Run", build, DOG.run_length, DOG.run_swing, 45, 5, 7, run=True),
        bark("Dog_Bark", build, 0.6),
        jump("Dog_Jump", build, 1.1),
        turn_about("Dog_Turn", build, 0.8),
        lick("Dog_Bike_Lick", build, 1.2),
        arrive("Dog_Bike_Begin", build, 2.4),
        sit_loop("Wolf_Sit_Looping_A", build, 2.5),
        sit_end("Dog_Sit_End", build, 0.8),
    ]
