"""Builds a whole body in its clothes. Skin is only made where it shows."""

from dataclasses import dataclass, replace
from typing import Callable

from modelling.maths import ramp, vec
from modelling.shapes import Column, Mesh, Paint, blob, decal, loft, mirrored, moved, ring, softened, tube, warped
from modelling.skeleton import rigid

from .build import (HEAD, SIDES, WAIST_Y, arm_weights, leg_weights, limb, neck_weights, skirt_weights, torso_weights)
from .face import head
from .paints import DARK_LEATHER, SKIN

TOP_PADDING, BOTTOM_PADDING = 1.3, 0.6
LONG_SLEEVE, ROLLED_SLEEVE, SHORT_SLEEVE = 82, 99, 112
LONG_LEG, CROPPED_LEG, SHORT_LEG = 11, 28, 56
TUCKED_IN = WAIST_Y - 2


@dataclass(frozen=True)
class Outfit:
    """A top and a bottom. Lengths are the heights where the cloth ends; None leaves that garment out."""

    top: Paint | None
    bottom: Paint
    sleeve_end: float | None = LONG_SLEEVE
    sleeve: Paint | None = None
    cuff: Paint | None = None
    hem: float = TUCKED_IN
    neckline: float = 140
    leg_end: float | None = LONG_LEG
    skirt_end: float | None = None
    legs: Paint = SKIN
    shoes: Paint | None = DARK_LEATHER
    sole: Paint = DARK_LEATHER.shaded(0.7)
    boot_top: float | None = None
    trim: Callable = lambda tailor: None


class Tailor:
    """Makes one outfit on one build; an outfit's `trim` adds its details through the public methods."""

    def __init__(self, build, outfit, torn=False, features=None):
        self.build, self.torn = build, torn
        self.outfit = _worn_out(outfit) if torn else outfit
        self.mesh = Mesh().add(head(build, features), rigid(HEAD))
        self._fray = 6.0 if torn else 0.0
        self._top = self._make_torso()
        self._make_skirt()
        for side in SIDES:
            self._make_arm(side)
            self._make_leg(side)
        self.outfit.trim(self)
        if torn:
            self._rip()

    def print(self, outline, paint, layer=1, back=False, paired=False):
        """A flat detail on the top; higher layers lie over lower ones."""
        shape = decal(self._top, outline, paint, 0.2 + 0.3 * layer, back)
        self.mesh.add(shape + mirrored(shape) if paired else shape, torso_weights)

    def attach(self, shape):
        self.mesh.add(shape, torso_weights)

    def attach_to_legs(self, shape):
        """`shape` is the left one."""
        for side in SIDES:
            self._add_sided(side, shape, leg_weights(side))

    def front(self, height):
        """How far forward the top reaches."""
        _, half_depth, shift = self.build.torso.measure(height)
        return (half_depth + TOP_PADDING) * 0.95 + shift

    def band(self, paint, low, high):
        self.attach(self.build.torso.shell(paint, low, high, TOP_PADDING + 1.1))

    def collar(self, paint, height=3.6):
        neck = 7.6 if self.build.male else 6.6
        base = self.build.torso.heights[-1] - 2.4
        rows = ((base, neck + 3.6), (base + height + 1, neck + 0.9), (base + height, neck - 2))
        self.attach(loft([ring(vec(0, y, -0.8), radius, radius * 0.92, 10) for y, radius in rows], paint))

    def apron(self, paint, end):
        """A panel that hangs from the waist."""
        drape = self._drape(end + 14 * self.torn, padding=2.6)
        panel = [face for face in drape.shell(paint, fray=self._fray)[:-2] if face.flat_normal()[2] > 0.35]
        self.mesh.add(panel, skirt_weights)

    def _add_sided(self, side, shape, weigh):
        self.mesh.add(shape if side == "L" else mirrored(shape), weigh)

    def _make_torso(self):
        outfit, torso = self.outfit, self.build.torso
        neck = 5.9 if self.build.male else 4.9
        self.mesh.add(Column([(y, neck, neck, -0.6) for y in (135, 141, 147)], 8).shell(SKIN.shaded(0.9)), neck_weights)
        self.attach(torso.shell(outfit.bottom, high=WAIST_Y, padding=BOTTOM_PADDING))
        if not outfit.top or outfit.hem > WAIST_Y or outfit.neckline < torso.heights[-1]:
            self.attach(torso.shell(SKIN, low=WAIST_Y - 1))
        if not outfit.top:
            return []
        flare = 0.9 if outfit.hem < TUCKED_IN else 0.0
        top = torso.shell(outfit.top, outfit.hem, outfit.neckline, TOP_PADDING, flare, self._fray)
        self.attach(top)
        return top

    def _drape(self, end, padding):
        rows = [(y, *self.build.torso.measure(y)) for y in (76, 84, WAIST_Y)]
        _, half_width, half_depth, shift = rows[0]
        for height in (max(68, end + 3), end):
            spread = (76 - height) * 0.2
            rows.insert(0, (height, half_width + spread, half_depth + spread * 1.2, shift))
        return Column([(y, width + padding, depth + padding, z) for y, width, depth, z in rows], sides=10)

    def _make_skirt(self):
        if self.outfit.skirt_end:
            drape = self._drape(self.outfit.skirt_end, padding=1.1)
            self.mesh.add(drape.shell(self.outfit.bottom, fray=self._fray), skirt_weights)

    def _make_arm(self, side):
        outfit, arm = self.outfit, self.build.arm
        end = outfit.sleeve_end
        if end and self.torn:
            end = 118 if side == "L" else max(end, 106)
        shape = arm.shell(SKIN, high=end + 2 if end else 140)
        if end:
            shape += arm.shell(outfit.sleeve or outfit.top, low=end, padding=0.9, flare=0.4, fray=self._fray)
        if end and outfit.cuff:
            shape += arm.shell(outfit.cuff, end - 1, end + 3.5, padding=1.7)
        self._add_sided(side, warped(shape, _slope_shoulder), arm_weights(side))
        self._add_sided(side, self._hand(), rigid(limb(side, "Hand")))

    def _hand(self):
        size, x = self.build.limb_scale ** 0.7, self.build.shoulder_x
        fist = blob((x - 0.3, 72.4, 0.3), (4.7 * size, 7.6, 5.9 * size), SKIN, sides=6, bands=3)
        thumb = tube([(x - 1.6, 76, 3 * size, 2.2 * size), (x - 2.8, 70.5, 6.2 * size, 1.6 * size)], SKIN, sides=4)
        return softened(fist, vec(x, 72.4, 0), 0.4) + thumb

    def _make_leg(self, side):
        outfit, leg = self.outfit, self.build.leg
        end = outfit.leg_end
        if end and self.torn:
            end = max(end, 54 if side == "R" else 33)
        shape = []
        if not end or end > LONG_LEG:
            shape += leg.shell(outfit.legs, high=(end or outfit.skirt_end) + 5)
        if end:
            flare = 0.0 if outfit.boot_top else 1.0
            shape += leg.shell(outfit.bottom, low=end, padding=0.8, flare=flare, fray=self._fray)
        else:
            shape += leg.shell(outfit.bottom, low=outfit.skirt_end + 4, padding=0.1)
        if outfit.boot_top:
            shape += leg.shell(outfit.shoes, high=outfit.boot_top, padding=1.7)
        self._add_sided(side, shape, leg_weights(side))
        self._add_sided(side, self._foot(), rigid(limb(side, "Foot")))

    def _foot(self):
        outfit = self.outfit
        size = self.build.limb_scale ** 0.6 * (1.0 if outfit.shoes else 0.86)
        rows = ((0, 6.2, 12.6, 4.6), (2.2, 6.5, 13.0, 4.6), (6.2, 5.9, 11.6, 3.9), (9, 5.2, 7.0, 0.8),
                (12.5, 4.9, 5.2, 0))
        rings = [ring(vec(0, y, shift * size), width * size, depth * size, 8) for y, width, depth, shift in rows]

        def paint(band, column):
            return SKIN if not outfit.shoes else outfit.shoes if band else outfit.sole

        return moved(loft(rings, paint, cap_start=True, cap_end=True), (self.build.hip_x, 0, 0))

    def _rip(self):
        self.print([(3, 109), (11, 113), (12.5, 117), (6, 114)], SKIN, layer=5)
        self.print([(-12, 124), (-5, 119), (-7, 124), (-11, 127)], SKIN, layer=5)
        self.print([(-10, 108), (2, 114), (9, 124), (-3, 117)], SKIN, layer=5, back=True)


def _slope_shoulder(point):
    return point - vec(5.5 * ramp(point[1], 122, 134.5) ** 2, 0, 0)


def _worn_out(outfit):
    return replace(outfit, cuff=None, hem=max(outfit.hem, 101), legs=SKIN, boot_top=None,
                   skirt_end=outfit.skirt_end and max(outfit.skirt_end, 62))
