"""The prologue's two dinosaurs, made with the creatures' kit: the raptor that leaps into the rear car, on two legs with
small clawed arms and a stiff tail, and the T-rex that attacks the train, four times the height of a person."""

from animals.creatures.body import FRONT, HEAD, NECK, ROOT, SIDES, SPINE, TAILS, Build, along_body, limb
from animals.creatures.species import Species, _legs, chain, paint
from modelling.maths import vec
from modelling.shapes import blob, softened, tube
from modelling.skeleton import rigid


def _teeth(mesh, colour, xs, y, zs, length):
    teeth = []
    for sign in (1, -1):
        for z in zs:
            teeth += tube([(sign * xs, y, z, length * 0.35), (sign * xs, y - length, z + 1, 0.3)], paint(colour),
                          sides=4)
    mesh.add(teeth, rigid(HEAD))


def _dinosaur(species, mesh, size):
    """A theropod scaled by `size` (1 for the raptor): body, neck, head with jaws, arms, legs and tail."""
    c, b = species.colors, species.build
    s = size
    body = softened(blob((0, 72 * s, 0), (24 * s, 26 * s, 56 * s), paint(c["hide"]), sides=9, bands=5),
                    vec(0, 72 * s, 0), 0.4)
    belly = blob((0, 62 * s, 8 * s), (18 * s, 16 * s, 40 * s), paint(c["belly"]), sides=8, bands=3)
    stripes = []
    for z in (-30, -12, 6, 24):
        stripes += blob((0, 94 * s, z * s), (12 * s, 4 * s, 6 * s), paint(c["stripe"]), sides=6, bands=2)
    mesh.add(body + belly + stripes, along_body(b))
    neck = softened(tube([(0, 82 * s, 40 * s, 13 * s), (0, 96 * s, 52 * s, 10 * s)], paint(c["hide"]), sides=8),
                    vec(0, 90 * s, 46 * s), 0.4)
    mesh.add(neck, rigid(NECK))
    skull = softened(blob((0, 112 * s, 72 * s), (11 * s, 11 * s, 20 * s), paint(c["hide"]), sides=8, bands=4),
                     vec(0, 112 * s, 72 * s), 0.4)
    jaw = blob((0, 104 * s, 78 * s), (9 * s, 5 * s, 17 * s), paint(c["belly"]), sides=8, bands=2)
    brow = []
    for sign in (1, -1):
        brow += tube([(sign * 7 * s, 120 * s, 66 * s, 3 * s), (sign * 8 * s, 122 * s, 78 * s, 1 * s)],
                     paint(c["stripe"]), sides=4)
    mesh.add(skull + jaw + brow, rigid(HEAD))
    _teeth(mesh, c["tooth"], 6 * s, 106 * s, [z * s for z in (80, 86, 92)], 4 * s)
    for side, sign in SIDES.items():
        arm = tube([(sign * 16 * s, 76 * s, 34 * s, 4 * s), (sign * 18 * s, 64 * s, 44 * s, 3 * s),
                    (sign * 16 * s, 58 * s, 52 * s, 1.2 * s)], paint(c["hide"]), sides=5)
        claws = tube([(sign * 16 * s, 58 * s, 52 * s, 1.4 * s), (sign * 15 * s, 52 * s, 56 * s, 0.3)],
                     paint(c["tooth"]), sides=4)
        mesh.add(arm + claws, rigid(limb(side, FRONT[0])))
    _legs(species, mesh, (12 * s, 5 * s), 9 * s)
    skeleton = b.skeleton()
    bones_at = [(ROOT, skeleton.bones[ROOT].position)] + [(bone, skeleton.bones[bone].position) for bone in TAILS]
    stations = [(0, 74 * s, -48 * s, 17 * s), (0, 72 * s, -90 * s, 10 * s), (0, 68 * s, -130 * s, 5 * s),
                (0, 66 * s, -160 * s, 1 * s)]
    mesh.add(tube(stations, paint(c["hide"]), sides=7), chain(bones_at))
    mesh.add(tube([(0, 84 * s, -60 * s, 5 * s), (0, 78 * s, -120 * s, 2 * s)], paint(c["stripe"]), sides=4),
             chain(bones_at))


def _raptor(species, mesh):
    _dinosaur(species, mesh, 1)
    # The sickle claw on each foot.
    for side, sign in SIDES.items():
        claw = tube([(sign * 16, 8, -2, 2.4), (sign * 17, 16, 6, 1.2), (sign * 17, 10, 12, 0.3)],
                    paint(species.colors["tooth"]), sides=4)
        mesh.add(claw, rigid(limb(side, "Foot")))


def _trex(species, mesh):
    _dinosaur(species, mesh, TREX_SCALE)


def _build(scale):
    s = scale
    return Build(body_y=72 * s, body_length=110 * s, leg_x=14 * s, hind_knee_y=38 * s, neck=(0, 92 * s, 46 * s),
                 head=(0, 110 * s, 64 * s), tail=((0, 74 * s, -50 * s), (0, 70 * s, -100 * s), (0, 66 * s, -150 * s)),
                 quadruped=False, wing_x=16 * s)


TREX_SCALE = 3.4

RAPTOR = Species(
    "raptor", _build(1),
    dict(hide="c49a5a", belly="efe0b8", stripe="5a4530", tooth="f2ead6", leg="a07c48", hoof="3a2c1e",
         eye="e0a52a", lid="6f5430"),
    _raptor, walk_speed=120, run_speed=360, walk_length=0.9, run_length=0.5, walk_swing=26, run_swing=40,
    eye=(8, 116, 80), eye_radius=2.2)

TREX = Species(
    "trex", _build(TREX_SCALE),
    dict(hide="5d6b3a", belly="c8b483", stripe="3b4424", tooth="f4efe0", leg="4f5a31", hoof="2b2a1e",
         eye="f0b830", lid="4f5a31"),
    _trex, walk_speed=200, run_speed=500, walk_length=1.6, run_length=0.9, walk_swing=20, run_swing=30,
    eye=(8 * TREX_SCALE, 116 * TREX_SCALE, 80 * TREX_SCALE), eye_radius=2.2 * TREX_SCALE)
