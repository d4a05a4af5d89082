"""The four animals of the islands: their measures, their painted surfaces and how fast they go."""

from dataclasses import dataclass
from typing import Callable

import numpy as np

from modelling.maths import vec
from modelling.shapes import Mesh, Paint, blob, keeping_sides, mirrored, outside, rgb, softened, trimming, tube
from modelling.skeleton import rigid

from .body import FRONT, HEAD, HIND, NECK, ROOT, SIDES, SPINE, TAILS, Build, along_body, limb

HIDE, LID, GLOW = "hide", "lid", "glow"
# An animal stands larger on the screen than a person, and its rounded hide and moss show their facets sooner: its
# lower detail keeps more of its sides. Its rounder blobs, its trunk and head among them, keep most of their bands
# along the body, whose outline the eye reads from the side. Fewer sides again would make its moss and tufts boxes,
# so it has no small detail.
ANIMAL_LOWER_DETAIL = 0.8
ANIMAL_LOWER_DETAIL_BANDS = 0.8


def paint(color, material=HIDE):
    return Paint(material, rgb(color))


def chain(bones_at):
    """Skins a run of bones, such as a tail: each point follows the nearest two, by distance."""

    def weigh(point):
        distances = sorted((float(np.linalg.norm(point - position)), bone) for bone, position in bones_at)
        (near, first), (far, second) = distances[0], distances[1]
        share = near / (near + far + 1e-6)
        return {first: 1 - share, second: share}

    return weigh


@dataclass(frozen=True)
class Species:
    name: str
    build: Build
    colors: dict
    dress: Callable
    walk_speed: float
    run_speed: float
    walk_length: float
    run_length: float
    walk_swing: float
    run_swing: float
    eye: tuple
    eye_radius: float

    def mesh(self):
        mesh = Mesh()
        self.dress(self, mesh)
        return self._eyes(mesh, paint(self.colors["eye"]), 1, 0, on_body=True)

    def lids(self):
        """Drawn over the eyes in a blink, in sleep and in death."""
        return self._eyes(Mesh(), paint(self.colors["lid"], LID), 1.25, 0.2)

    def night_eyes(self):
        """Shown in the dark instead of the open eyes: the shine is wider than the eye, so that it reads from the
        camera's height."""
        return self._eyes(Mesh(), paint("ffd35a", GLOW), 1.6, 0.3)

    def _eyes(self, mesh, eye_paint, scale, lift, on_body=False):
        """The eyes of the body itself sit in the head, and their shadows fall inside its shadow."""
        x, y, z = self.eye
        radius = self.eye_radius * scale
        for sign in SIDES.values():
            eye = blob((sign * x, y, z + lift), (radius,) * 3, eye_paint, sides=6, bands=2)
            mesh.add(trimming(eye) if on_body else eye, rigid(HEAD))
        return mesh


def _legs(species, mesh, thick, hoof):
    build, skeleton = species.build, species.build.skeleton()
    colors = species.colors
    for side in SIDES:
        chains = [HIND] + ([FRONT] if build.quadruped else [])
        for parts in chains:
            top, knee, foot = (skeleton.bones[limb(side, part)].position for part in parts)
            upper, lower = thick
            mesh.add(softened(tube([(*top, upper), (*knee, upper * 0.7)], paint(colors["leg"]), sides=6), top, 0.4),
                     rigid(limb(side, parts[0])))
            shin = [(*knee, upper * 0.7), (*foot + vec(0, 3, 0), lower)]
            # A small shadow makes do with the shin reaching down to where the hoof stands, as wide.
            reaching = shin + [(*foot + vec(0, 1, hoof * 0.5), lower * 1.2)]
            mesh.add(trimming(tube(shin, paint(colors["leg"]), sides=6), tube(reaching, paint(colors["leg"]), sides=6)),
                     rigid(limb(side, parts[1])))
            mesh.add(trimming(blob(foot + vec(0, 2, hoof * 0.5), (lower * 1.2, 3.5, hoof), paint(colors["hoof"]),
                                   sides=6, bands=2)), rigid(limb(side, parts[2])))


def _tail(species, mesh, stations, color):
    skeleton = species.build.skeleton()
    bones_at = [(ROOT, skeleton.bones[ROOT].position)] + [(bone, skeleton.bones[bone].position) for bone in TAILS]
    mesh.add(tube(stations, paint(color), sides=6), chain(bones_at))


def _mossback(species, mesh):
    c, b = species.colors, species.build
    body = softened(blob((0, 104, 0), (50, 44, 96), paint(c["hide"]), sides=10, bands=5), vec(0, 104, 0), 0.5)
    # The belly shows only under the body, and its shadow lies inside the body's. It keeps its sides in every drawn
    # detail: the coarser body's flat flanks come in, and a coarser belly's corners would poke out through them as a
    # light strip between the legs.
    with keeping_sides():
        belly = blob((0, 84, 0), (40, 22, 80), paint(c["belly"]), sides=8, bands=3)
    mesh.add(body + trimming(outside(belly, body)), along_body(b))
    # The moss sits sunk in the back and the flowers in the moss: what lies under their surfaces is left out.
    clumps = [blob((x, 138, z), (radius, 12, radius * 1.2), paint(c["moss"]), sides=7, bands=2)
              for x, z, radius in ((0, 30, 34), (18, -20, 28), (-20, -10, 26), (-4, -52, 24), (14, 58, 18),
                                   (-16, 40, 20))]
    moss = [face for clump in clumps for face in outside(clump, body)]
    for x, z in ((8, 10), (-12, -34), (20, 34)):
        moss += outside(blob((x, 150, z), (7, 6, 7), paint(c["flower"]), sides=5, bands=2), *clumps)
    # One low slab over the back stands in for the moss's outline in a small shadow.
    slab = blob((0, 138, 4), (40, 12, 100), paint(c["moss"]), sides=4, bands=2)
    mesh.add(trimming(moss, slab), along_body(b))
    mesh.add(softened(tube([(0, 112, 80, 26), (0, 122, 118, 20)], paint(c["hide"]), sides=8), vec(0, 118, 100), 0.4),
             rigid(NECK))
    head = softened(blob((0, 122, 142), (23, 24, 30), paint(c["hide"]), sides=8, bands=4), vec(0, 122, 142), 0.5)
    muzzle = blob((0, 112, 166), (17, 14, 13), paint(c["belly"]), sides=8, bands=3)
    horns = []
    for sign in (1, -1):
        horns += tube([(sign * 16, 138, 134, 5), (sign * 28, 150, 128, 3.5), (sign * 30, 160, 138, 1)],
                      paint(c["horn"]), sides=5)
        horns += blob((sign * 24, 132, 128), (8, 4, 5), paint(c["hide"]), sides=5, bands=2)
    mesh.add(head + outside(muzzle + horns, head), rigid(HEAD))
    _legs(species, mesh, (16, 11), 9)
    _tail(species, mesh, [(0, 112, -92, 7), (0, 100, -112, 4), (0, 80, -122, 3), (0, 64, -126, 6)], c["hide"])


def _reedrunner(species, mesh):
    c, b = species.colors, species.build
    body = softened(blob((0, 80, 0), (25, 24, 38), paint(c["hide"]), sides=9, bands=4), vec(0, 80, 0), 0.5)
    breast = blob((0, 76, 18), (20, 18, 20), paint(c["belly"]), sides=8, bands=3)
    mesh.add(body + outside(breast, body), along_body(b))
    mesh.add(softened(tube([(0, 94, 26, 9), (0, 112, 32, 6.5), (0, 124, 33, 6)], paint(c["neck"]), sides=7),
                      vec(0, 110, 30), 0.4), rigid(NECK))
    head = softened(blob((0, 130, 36), (10, 10, 12), paint(c["neck"]), sides=8, bands=3), vec(0, 130, 36), 0.5)
    beak = tube([(0, 128, 44, 4.5), (0, 126, 58, 1.2)], paint(c["beak"]), sides=5, flatten=1.5)
    crest = tube([(0, 138, 32, 2.5), (0, 146, 24, 0.6)], paint(c["crest"]), sides=4)
    mesh.add(head + outside(beak + crest, head), rigid(HEAD))
    for side, sign in SIDES.items():
        wing = blob((sign * 24, 84, -4), (6, 15, 30), paint(c["wing"]), sides=6, bands=3)
        mesh.add(wing, rigid(limb(side, FRONT[0])))
    _legs(species, mesh, (5, 2.8), 8)
    _tail(species, mesh, [(0, 86, -30, 12), (0, 90, -44, 9), (0, 94, -56, 2)], c["wing"])


def _tuftling(species, mesh):
    c, b = species.colors, species.build
    body = softened(blob((0, 26, 0), (15, 15, 21), paint(c["hide"]), sides=9, bands=4), vec(0, 26, 0), 0.7)
    tufts = []
    for x, y, z in ((8, 36, 4), (-7, 37, -6), (0, 39, 8), (10, 30, -12), (-10, 30, 12)):
        tufts += blob((x, y, z), (6, 5, 6), paint(c["tuft"]), sides=6, bands=2)
    belly = blob((0, 19, 6), (11, 7, 13), paint(c["belly"]), sides=8, bands=2)
    mesh.add(body + outside(tufts + belly, body), along_body(b))
    head = softened(blob((0, 42, 24), (14, 13, 12), paint(c["hide"]), sides=9, bands=4), vec(0, 42, 24), 0.7)
    nose = blob((0, 40, 35), (2.5, 2, 2), paint(c["nose"]), sides=5, bands=2)
    cheeks = []
    for sign in (1, -1):
        cheeks += blob((sign * 8, 37, 31), (4, 3, 2), paint(c["cheek"]), sides=6, bands=2)
        cheeks += tube([(sign * 7, 52, 22, 4.5), (sign * 11, 66, 18, 3.5), (sign * 12, 74, 15, 1.5)],
                       paint(c["hide"]), sides=5, flatten=0.6)
        cheeks += tube([(sign * 7.2, 54, 23.5, 2.6), (sign * 11, 66, 19.4, 2)], paint(c["cheek"]), sides=5,
                       flatten=0.4)
    mesh.add(head + outside(nose + cheeks, head), rigid(HEAD))
    _legs(species, mesh, (4.5, 3.5), 4)
    skeleton = b.skeleton()
    tip = skeleton.bones[TAILS[2]].position
    _tail(species, mesh, [(0, 27, -18, 4), (0, 33, -24, 3.5)], c["hide"])
    mesh.add(blob(tip, (6, 6, 6), paint(c["tuft"]), sides=7, bands=3), rigid(TAILS[2]))


def _thorntail(species, mesh):
    c, b = species.colors, species.build
    body = softened(blob((0, 72, 0), (34, 30, 82), paint(c["hide"]), sides=9, bands=5), vec(0, 72, 0), 0.4)
    belly = blob((0, 58, 6), (26, 16, 66), paint(c["belly"]), sides=8, bands=3)
    mesh.add(body + outside(belly, body), along_body(b))
    spikes = []
    for z in range(-60, 70, 22):
        spikes += tube([(0, 96 - abs(z) * 0.08, z, 6), (0, 116 - abs(z) * 0.1, z - 8, 0.6)], paint(c["thorn"]),
                       sides=4)
    mesh.add(outside(spikes, body), along_body(b))
    mesh.add(softened(tube([(0, 80, 70, 20), (0, 88, 104, 15)], paint(c["hide"]), sides=8), vec(0, 84, 90), 0.4),
             rigid(NECK))
    skull = softened(blob((0, 94, 130), (17, 15, 28), paint(c["hide"]), sides=8, bands=4), vec(0, 94, 130), 0.4)
    jaw = blob((0, 84, 140), (13, 7, 24), paint(c["belly"]), sides=8, bands=2)
    teeth = []
    for sign in (1, -1):
        for z in (150, 158):
            teeth += tube([(sign * 8, 86, z, 1.8), (sign * 8, 80, z + 1, 0.3)], paint(c["tooth"]), sides=4)
        teeth += tube([(sign * 10, 104, 122, 3), (sign * 14, 112, 108, 0.5)], paint(c["thorn"]), sides=4)
    mesh.add(skull + outside(jaw + teeth, skull), rigid(HEAD))
    _legs(species, mesh, (13, 8), 10)
    skeleton = b.skeleton()
    bones_at = [(ROOT, skeleton.bones[ROOT].position)] + [(bone, skeleton.bones[bone].position) for bone in TAILS]
    stations = [(0, 76, -70, 20), (0, 70, -110, 13), (0, 64, -150, 8), (0, 58, -190, 4), (0, 54, -214, 1)]
    mesh.add(tube(stations, paint(c["hide"]), sides=7), chain(bones_at))
    thorns = []
    for z, y, size in ((-100, 84, 5), (-130, 76, 4.5), (-160, 68, 4), (-186, 62, 3.5)):
        for sign in (1, -1, 0):
            thorns += tube([(sign * size, y, z, size * 0.8), (sign * size * 3, y + size * (2 if sign == 0 else 1),
                                                              z - size * 2, 0.4)], paint(c["thorn"]), sides=4)
    mesh.add(thorns, chain(bones_at))


SPECIES = {
    "mossback": Species(
        "mossback",
        Build(body_y=104, body_length=170, leg_x=30, hind_knee_y=50, front_knee_y=50,
              neck=(0, 116, 96), head=(0, 122, 132),
              tail=((0, 110, -96), (0, 92, -114), (0, 70, -124))),
        dict(hide="7a6a58", belly="bfae90", moss="6f9a48", flower="f2d36b", horn="e8dcc0", leg="66584a",
             hoof="3b322b", eye="201a16", lid="6e5e4e"),
        _mossback, walk_speed=110, run_speed=320, walk_length=1.4, run_length=0.8, walk_swing=22, run_swing=34,
        eye=(17, 130, 156), eye_radius=3.6),
    "reedrunner": Species(
        "reedrunner",
        Build(body_y=80, body_length=70, leg_x=11, hind_knee_y=40, neck=(0, 96, 26), head=(0, 128, 35),
              tail=((0, 86, -32), (0, 90, -46), (0, 94, -58)), quadruped=False, wing_x=22),
        dict(hide="3f8f8a", belly="efe3c2", neck="2f6f78", beak="f0923a", crest="e65c3e", wing="2c5f5e",
             leg="f0923a", hoof="d27a2e", eye="1a1616", lid="2f6f78"),
        _reedrunner, walk_speed=120, run_speed=420, walk_length=0.9, run_length=0.5, walk_swing=26, run_swing=42,
        eye=(7.5, 133, 42), eye_radius=2.2),
    "tuftling": Species(
        "tuftling",
        Build(body_y=26, body_length=40, leg_x=8, hind_knee_y=13, front_knee_y=13, neck=(0, 32, 16),
              head=(0, 40, 22), tail=((0, 27, -20), (0, 33, -26), (0, 38, -28))),
        dict(hide="f4ead8", belly="fffaf0", tuft="ffffff", nose="e8808a", cheek="f6b9b3", leg="e9dcc6",
             hoof="c9b8a0", eye="1c1618", lid="e9dcc6"),
        _tuftling, walk_speed=70, run_speed=260, walk_length=0.6, run_length=0.35, walk_swing=26, run_swing=40,
        eye=(6.5, 44, 33.5), eye_radius=2.4),
    "thorntail": Species(
        "thorntail",
        Build(body_y=72, body_length=150, leg_x=27, hind_knee_y=36, front_knee_y=36, neck=(0, 82, 84),
              head=(0, 92, 116), tail=((0, 74, -86), (0, 66, -140), (0, 58, -190))),
        dict(hide="4d6b3c", belly="c9b27a", thorn="d9c9a0", tooth="f4efe0", leg="41593a", hoof="2b2a22",
             eye="e8b52a", lid="3f5a32"),
        _thorntail, walk_speed=130, run_speed=450, walk_length=1.1, run_length=0.6, walk_swing=24, run_swing=36,
        eye=(13, 100, 140), eye_radius=3),
}
