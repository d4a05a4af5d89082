"""The bare head and its expressions."""

from dataclasses import dataclass, replace

from modelling.maths import about_y, vec
from modelling.shapes import (Column, Dye, Paint, blob, both_sides, decal, loft, moved, oval, rgb, softened,
                              trimming)

from .paints import SKIN

CENTRE = vec(0, 160, -2)
EYE_X, EYE_Y, BROW_Y, MOUTH_Y = 6.9, 156.6, 162.6, 147.6

EYE_WHITE = Paint("skin", rgb("fffdf8"))
LASH = Paint("skin", rgb("2b1d1c"))
# The brows take the hair's colour, darkened as the portrait's are.
BROW = Paint("skin", rgb("a8a8a8"), Dye.SECOND, role="brow")
# The irises and lips take the colours chosen for them, the lips a shade darker, as the portrait's do.
LIP_SHADE = 0.8
IRIS = Paint("skin", (1.0, 1.0, 1.0), Dye.THIRD, role="eye")
LIP = Paint("skin", (LIP_SHADE,) * 3, Dye.FOURTH, role="lip")
# Until a colour is chosen the eyes are brown (the skin shader's default), and lips the skin's own, reddened.
EYES_UNCHOSEN = rgb("54382a")
OPEN_MOUTH = Paint("skin", rgb("6e2a2c"))
BLUSH = Paint("skin", rgb("ffe0d9"), Dye.FIRST)
FRECKLE = Paint("skin", rgb("cfa58c"), Dye.FIRST)


def unchosen_lips(skin):
    """The lips' colour of a figure with this skin whose lips have no colour of their own."""
    return tuple(min(1.0, lip * tone / LIP_SHADE) for lip, tone in zip(rgb("d9827f"), skin))


@dataclass(frozen=True)
class Features:
    """What tells one face from another. `mood` runs from -1 (sad) over 0 (content) to 1 (beaming)."""

    eye_height: float = 3.3
    brow_weight: float = 1.3
    brow_slant: float = 0.0
    mouth_width: float = 3.9
    freckles: bool = False
    mood: int = 0


def default_features(build):
    return Features(eye_height=3.0, brow_weight=1.6) if build.male else Features(3.5, 0.95, mouth_width=3.3)


def skull(build):
    jaw = 1.0 if build.male else 0.88
    return Column((
        (140.5, 5.6 * jaw, 5.0, 5.0), (143.5, 11.4 * jaw, 11.0, 2.6), (149, 15.2 * jaw ** 0.4, 14.6, 1.0),
        (155, 16.4, 16.0, 0), (165, 16.6, 16.4, -0.3), (172, 14.2, 14.4, -0.6), (177, 8.6, 9.0, -0.8),
        (178.6, 3, 3, -0.8)), sides=12, profile=True)


def head(build, features=None):
    features = features or default_features(build)
    surface = skull(build).shell(SKIN)
    half = _eye(surface, build, features) + _brow(surface, features) + _mouth(surface, build, features)
    half += decal(surface, oval(10.2, 150.9, 2.7, 1.6, 6), BLUSH, 0.15)
    if features.freckles:
        for x, y in ((7.4, 151.6), (9.6, 150.4), (11.2, 151.8)):
            half += decal(surface, oval(x, y, 0.5, 0.5, 4), FRECKLE, 0.3)
    ear = moved(blob((0, 0, 0), (1.9, 4.0, 3.0), SKIN.shaded(0.96)), (16.0, 154.6, -0.6), about_y(-22))
    # The ears and the nose stand a unit or two off the head: a small shadow has them inside the head's.
    return softened(surface + both_sides(half), CENTRE, 0.78) + trimming(both_sides(ear) + _nose(build))


def _stroke(surface, stations, paint, lift):
    """A line through (x, y, thickness) stations."""
    faces = []
    for (ax, ay, a_size), (bx, by, b_size) in zip(stations, stations[1:]):
        outline = [(ax, ay - a_size / 2), (bx, by - b_size / 2), (bx, by + b_size / 2), (ax, ay + a_size / 2)]
        faces += decal(surface, outline, paint, lift)
    return faces


def _eye(surface, build, features):
    height = features.eye_height * (0.9 if features.mood else 1)
    top = EYE_Y + height * 0.92
    flick = (EYE_X + 3.7, top - 1.9, 0.5) if build.male else (EYE_X + 4.5, top - 0.9, 0.5)
    lid = [(EYE_X - 3.2, top - 1.7, 0.5), (EYE_X - 1.3, top - 0.1, 1.0), (EYE_X + 1.6, top - 0.2, 1.2), flick]
    return (decal(surface, oval(EYE_X, EYE_Y, 3.3, height), EYE_WHITE, 0.15)
            + decal(surface, oval(EYE_X - 0.35, EYE_Y, 2.35, height * 0.95), IRIS, 0.3)
            + decal(surface, oval(EYE_X - 0.35, EYE_Y + 0.3, 1.25, height * 0.52, 6), LASH, 0.45)
            + decal(surface, oval(EYE_X + 0.5, EYE_Y + 1.2, 0.8, 0.8, 4), EYE_WHITE, 0.6)
            + _stroke(surface, lid, LASH, 0.6))


def _brow(surface, features):
    inner = {-1: 1.5, 0: 0.0, 1: 0.7}[features.mood] - features.brow_slant
    outer = {-1: -1.5, 0: -0.6, 1: 0.0}[features.mood] + features.brow_slant / 2
    middle = 0.7 + (inner + outer) / 2 + (0.0 if features.mood < 0 else 0.2)
    weight = features.brow_weight
    stations = [(3.6, BROW_Y + inner, weight), (7.4, BROW_Y + middle, weight), (10.8, BROW_Y + outer, weight * 0.55)]
    return _stroke(surface, stations, BROW, 0.3)


def _mouth(surface, build, features):
    width, fullness = features.mouth_width, (1.05 if build.male else 1.7)
    if features.mood > 0:
        def grin(inset):
            return [(0, MOUTH_Y - 2.7 + inset), (width * 0.62 - inset / 2, MOUTH_Y - 1.9 + inset),
                    (width * 1.2 - inset * 1.6, MOUTH_Y + 1.3 - inset), (0, MOUTH_Y + 1.0 - inset)]

        teeth = [(0, MOUTH_Y - 0.5), (width * 0.75, MOUTH_Y - 0.2), (width * 0.92, MOUTH_Y + 0.8), (0, MOUTH_Y + 0.55)]
        return (decal(surface, grin(0), LIP, 0.15) + decal(surface, grin(0.5), OPEN_MOUTH, 0.3)
                + decal(surface, teeth, EYE_WHITE, 0.45))
    curve = 1.0 if features.mood == 0 else -0.9
    stations = [(0, MOUTH_Y - 0.45 * curve, fullness), (width * 0.55, MOUTH_Y - 0.15 * curve, fullness * 0.85),
                (width, MOUTH_Y + 0.9 * curve, 0.45)]
    return _stroke(surface, stations, LIP, 0.3)


def _nose(build):
    size = 1.0 if build.male else 0.78
    tint = replace(SKIN, color=rgb("fff0e8"))
    rows = ((150.4, 1.3, 15.6), (151.7, 2.2, 15.6 + 2.2 * size), (155.6, 0.8, 15.7))
    rings = [[vec(-width * size - 0.3, y, 14.4), vec(-width * size * 0.45, y, tip), vec(width * size * 0.45, y, tip),
              vec(width * size + 0.3, y, 14.4)] for y, width, tip in rows]
    return softened(loft(rings, tint, cap_start=True), vec(0, 152, 11), 0.4)
