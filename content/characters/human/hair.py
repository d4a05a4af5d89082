"""Hair styles and beards."""

import math
from dataclasses import dataclass, field
from typing import Callable

import numpy as np

from modelling.maths import about_z, unit, vec
from modelling.shapes import (Face, Mesh, Paint, blob, both_sides, casting_shadow, casting_small_shadow, coarsened,
                              keeps_outlines, loft, mirrored, moved, rgb, softened, tube)
from modelling.skeleton import Bone, by_height, rigid

from .build import CHEST, HEAD, MAN
from .face import skull
from .paints import HAIR

CROWN = vec(0, 162, -0.6)
SCALP_RADII = vec(16.9, 17.3, 17.0)
COLUMNS = 24
CAP_FEWEST_HALF_COLUMNS = 8
TINY_CAP_FEWEST_HALF_COLUMNS = 5
SMALL_SHADOW_CAP_SHARE = 1 / 3
THICKNESS_UNDER_HAT = 1.6
RIBBON = Paint("hair", rgb("e2574c"))

hair_weights = by_height((122, CHEST), (146, HEAD))


def scalp_point(azimuth, height, thickness, tuck=0.0):
    """A point around the head. Below its widest part the surface hangs down, drawn in by `tuck` per unit."""
    radii = SCALP_RADII + thickness
    rise = (height - CROWN[1]) / radii[1]
    reach = max(0.0, 1 - rise ** 2.3) ** (1 / 2.3) if rise > 0 else 1 - tuck * (height - CROWN[1]) ** 2 / 1000
    angle = math.radians(azimuth)
    return vec(math.sin(angle) * radii[0] * reach, height, CROWN[2] + math.cos(angle) * radii[2] * reach)


def cap(edge, thickness, paint, tuck=0.0, strands=1.0, teeth=0.0):
    """A shell over the head, down to an edge given as (azimuth, height) pairs from the front round by the left.

    Pairs that end at 180 degrees are mirrored. `strands` ridges the surface and `teeth` serrates the edge.
    """
    if edge[-1][0] == 180:
        edge = list(edge) + [(360 - azimuth, height) for azimuth, height in edge[-2::-1]]
    top = CROWN[1] + SCALP_RADII[1] + thickness
    # The cap is the head's outline, which the eye reads at any size: every coarser detail drawn keeps the lower one's
    # columns, so that it does not turn faceted as a figure steps from one detail to the next. A shadow shows no facets,
    # and a small figure's lies over its head's own but for the hair's thickness, a pixel or two: a third of the columns
    # lay the same shape. A tiny figure's head is a few pixels across, where fewer columns draw the same outline.
    half = COLUMNS // 2
    if casting_small_shadow():
        count = 2 * coarsened(half, share=SMALL_SHADOW_CAP_SHARE)
    elif casting_shadow():
        count = 2 * coarsened(half)
    else:
        fewest = CAP_FEWEST_HALF_COLUMNS if keeps_outlines() else TINY_CAP_FEWEST_HALF_COLUMNS
        count = 2 * coarsened(half, least=fewest)
    columns = []
    for column in range(count):
        azimuth, ridge = column * 360 / count, column % 2
        low = float(np.interp(azimuth, *zip(*edge))) - teeth * ridge
        shoulder = max(low + (top - low) * 0.25, CROWN[1] + 2)
        heights = (low, (low + shoulder) / 2, shoulder, shoulder + (top - shoulder) * 0.55,
                   top - (top - shoulder) * 0.12)
        points = [scalp_point(azimuth, height, thickness + 0.7 * strands * ridge, tuck) for height in heights]
        lining = scalp_point(azimuth, max(low, 152), -4.5)
        columns.append([lining] + points)
    rings = list(zip(*columns))
    tones = (1.0, 0.9, 0.96, 0.86, 1.0, 0.93)

    def tone(band, column):
        return paint.shaded(0.62 if band == 0 else 1 - strands * (1 - tones[column // 2 % len(tones)]))

    apex = vec(0, top + 0.3, CROWN[2])
    crown = [Face((rings[-1][column], rings[-1][(column + 1) % count], apex), tone(1, column))
             for column in range(count)]
    # A shadow's cap is shut across its lining, which lies inside the head, and so inside the head's shadow.
    return softened(loft(rings, tone, cap_start=casting_shadow()) + crown, CROWN, 0.35)


@dataclass(frozen=True)
class Tail:
    """A bunch of hair that swings on a bone of its own."""

    bone: str
    root: tuple
    length: float
    # Makes its faces in the detail in force, so that its coarser meshes are coarser too.
    shape: Callable

    def rest_bone(self):
        # A swinging bone points along its x axis.
        return Bone(self.bone, HEAD, vec(*self.root), about_z(-90))


@dataclass(frozen=True)
class Style:
    """A cap of hair with what is piled on top (which a hat replaces) and what hangs below."""

    edge: tuple
    thickness: float = 2.2
    tuck: float = 0.9
    teeth: float = 1.6
    on_top: Callable = list
    below: Callable = list
    tails: tuple = field(default_factory=tuple)

    def mesh(self, under_hat=False):
        thickness = min(self.thickness, THICKNESS_UNDER_HAT) if under_hat else self.thickness
        shape = cap(self.edge, thickness, HAIR, self.tuck, teeth=self.teeth) + self.below()
        mesh = Mesh().add(shape if under_hat else shape + self.on_top(), hair_weights)
        for tail in self.tails:
            mesh.add(tail.shape(), rigid(tail.bone))
        return mesh


def _spikes():
    faces = []
    places = [(0, 173), (38, 172), (-38, 172), (80, 172), (-80, 172), (130, 171), (-130, 171), (180, 171),
              (20, 178), (-60, 178), (100, 178), (-160, 178)]
    for index, (azimuth, height) in enumerate(places):
        root = scalp_point(azimuth, height, 0.2)
        tip = root + unit(unit(root - CROWN) + vec(0, 0.9, 0.1)) * (10 + index % 3)
        faces += tube([(*root, 6.4), (*tip, 0.5)], HAIR.shaded(1 - 0.05 * (index % 3)), sides=4)
    return faces


def _curls(rows):
    faces = []
    for height, azimuths in rows:
        for index, azimuth in enumerate(azimuths):
            centre = scalp_point(azimuth, height + index % 2 * 1.2, 1.2)
            faces += blob(centre, (6.6, 6.2, 6.6), HAIR.shaded(1 - 0.06 * (index % 3)), sides=5, bands=2)
    return faces


def _quiff():
    return tube([(11, 171.5, 11, 2.5), (5, 175, 12.5, 5.6), (-5, 175.5, 12, 6.2), (-13, 171.5, 9.5, 4.4),
                 (-17.5, 166, 6, 1.2)], HAIR)


def _knot(centre, radius):
    toward_head = unit(CROWN - vec(*centre))
    band = [(*(vec(*centre) + toward_head * radius * share), radius * 0.72) for share in (0.62, 1.05)]
    return blob(centre, (radius,) * 3, HAIR, sides=7, bands=4) + tube(band, RIBBON, sides=7)


def _side_locks():
    return both_sides(tube([(15, 166, 8.5, 2.8), (16.6, 157, 8, 2.6), (15, 147, 8.5, 0.6)], HAIR.shaded(0.94), sides=4))


def _ponytail():
    def shape():
        faces = tube([(0, 165, -18, 3.2), (0, 165.5, -24, 5.4), (0, 158, -28.5, 6.8), (0, 146, -27.5, 5.6),
                      (0, 133, -23.5, 0.8)], HAIR)
        faces += tube([(0, 165, -18.5, 4.6), (0, 165.4, -21.6, 4.9)], RIBBON)
        # Low enough to pass under the brim of a hat.
        return moved(faces, (0, -8, 1))

    return Tail("Hair_Tail", (0, 157, -18), 34, shape)


def _pigtails():
    def shape():
        return tube([(15, 157, -9, 2.8), (20.5, 154, -10, 4.6), (23.5, 146, -10, 5.6), (23, 138, -10, 4.0),
                     (21, 130, -11, 0.6)], HAIR) + tube([(17, 156.4, -9.3, 4.0), (19.4, 155, -9.8, 4.6)], RIBBON)

    return (Tail("Hair_L_Tail", (17, 156, -9), 26, shape),
            Tail("Hair_R_Tail", (-17, 156, -9), 26, lambda: mirrored(shape())))


SHORT = ((0, 169.5), (30, 169.5), (45, 168), (60, 163), (75, 155), (90, 160), (105, 158), (135, 149), (180, 147))
PARTED = ((0, 171), (15, 169), (45, 165), (60, 160), (75, 156), (90, 159), (105, 156), (135, 149), (180, 147))
SWEPT = ((0, 167), (30, 171), (45, 168), (60, 162), (75, 154), (90, 159), (135, 148), (180, 146), (225, 148),
         (270, 158), (285, 152), (300, 158), (330, 164.5), (360, 167))

MALE_STYLES = {
    "crop": Style(SHORT, thickness=1.3, teeth=1.0),
    "side": Style(SHORT, thickness=2.2, teeth=0.6, on_top=_quiff),
    "spiky": Style(SHORT, thickness=1.4, teeth=2.4, on_top=_spikes),
    "curly": Style(SHORT, thickness=2.0, on_top=lambda: _curls(
        ((171.5, range(0, 360, 36)), (177.5, range(20, 360, 72)), (179.5, (0,)))),
        below=lambda: _curls(((160.5, range(112, 260, 34)),))),
    "mop": Style(((0, 167), (45, 165.5), (60, 158), (75, 152), (105, 150), (180, 144)), 3.2, 0.55, teeth=3.2),
    "topknot": Style(PARTED, thickness=1.3, teeth=0, on_top=lambda: _knot((0, 183.5, -9), 6.4)),
}
FEMALE_STYLES = {
    "bob": Style(((0, 166.5), (40, 166), (45, 164), (60, 145), (105, 143), (180, 143)), 3.6, 0.28, teeth=1.2),
    "ponytail": Style(SWEPT, below=_side_locks, tails=(_ponytail(),)),
    "bun": Style(PARTED, teeth=0.4, on_top=lambda: _knot((0, 181, -13), 8.6), below=_side_locks),
    "long": Style(((0, 171), (15, 168.5), (45, 162), (60, 141), (90, 139), (120, 124), (180, 118)), 3.0, 0.06, teeth=3),
    "pigtails": Style(((0, 166.5), (45, 166), (60, 158), (75, 153), (135, 148), (180, 147)), teeth=2,
                      tails=_pigtails()),
    "pixie": Style(SWEPT, thickness=3.0, teeth=2.8),
}


def styles(build):
    return MALE_STYLES if build.male else FEMALE_STYLES


def _moustache():
    return both_sides(tube([(0, 149.9, 15.6, 1.2), (3, 149.6, 15.5, 1.6), (6, 148.4, 14.2, 1.2),
                            (7.6, 146.8, 12.8, 0.4)],
                           HAIR.shaded(0.92), sides=5))


def _jaw_beard(upper_edge, length):
    """Covers the jaw below an edge of (azimuth, height) pairs on the left side."""
    jaw = skull(MAN)

    def on_jaw(azimuth, height, padding):
        half_width, half_depth, shift = jaw.measure(height)
        angle = math.radians(azimuth)
        return vec(math.sin(angle) * (half_width + padding), height, shift + math.cos(angle) * (half_depth + padding))

    columns = []
    for azimuth, height in [(-azimuth, height) for azimuth, height in upper_edge[:0:-1]] + list(upper_edge):
        drop = vec(0, -length * math.cos(math.radians(azimuth)) ** 2 - 1, 1.5)
        columns.append((vec(0, 140, 3), on_jaw(azimuth, 141.5, 1.6) + drop, on_jaw(azimuth, 143.5, 2.4),
                        on_jaw(azimuth, max(height - 1.2, 144), 1.7), on_jaw(azimuth, height, -0.8)))
    return loft(list(zip(*columns)), lambda band, column: HAIR.shaded(0.94 - 0.07 * (column % 2)), closed=False)


BEARDS = {
    "moustache": _moustache,
    "goatee": lambda: _moustache() + _jaw_beard(((0, 145.4), (14, 145.4), (28, 147), (36, 145)), 4.5),
    "full": lambda: _moustache() + _jaw_beard(((0, 145.4), (18, 145.6), (32, 148.6), (52, 149), (70, 152), (84, 158)),
                                              5.5),
}


def beard_mesh(name):
    return Mesh().add(BEARDS[name](), rigid(HEAD))
