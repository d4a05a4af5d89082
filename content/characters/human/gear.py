"""Hats and held tools."""

from dataclasses import dataclass, replace

from modelling.maths import about_x, vec
from modelling.shapes import Column, Mesh, blob, box, loft, moved, rgb, ring, tube
from modelling.skeleton import Bone, Skeleton, rigid

from .build import HEAD, RIGHT_GRIP
from .paints import DYE_1, DYE_2, DYE_3

# Tools are often shown without dyes, so their paints have a little colour of their own.
STONE = replace(DYE_1, color=rgb("c4c8cd"))
CORD = replace(DYE_2, color=rgb("f2e2c0"))
WOOD = replace(DYE_3, color=rgb("d6ac7c"))

# Hats sit pushed back, so that the face still shows from above.
HAT_SEAT, HAT_TILT = (0, 168, -1.6), -13


def _crown(height, paint):
    rows = ((0, 20.2), (height * 0.45, 19.2), (height * 0.8, 14.5), (height, 6))
    return Column([(y, radius, radius + 0.4, 0) for y, radius in rows], sides=12, profile=True).shell(paint)


def _brim(half_width, half_depth, forward, droop, paint):
    inner, outer = ring(vec(0, 0, 0), 18, 18, 12), ring(vec(0, -droop, forward), half_width, half_depth, 12)
    raised = [[point + vec(0, rise, 0) for point in points] for points, rise in ((outer, 1), (inner, 1.8))]
    return loft([inner, outer] + raised, paint)


def _hat_band(paint):
    return Column(((1, 20.8, 21.2, 0), (5, 20.3, 20.7, 0)), sides=12).shell(paint)


HATS = {
    "strawhat": lambda: _crown(16, DYE_1) + _brim(33, 33, 0, 2.5, DYE_2) + _hat_band(DYE_3),
    "cap": lambda: _crown(15, DYE_1) + _brim(18, 23, 11, 1, DYE_2) + blob((0, 15.5, 0), (2.4, 1.6, 2.4), DYE_3),
    "hardhat": lambda: (_crown(17, DYE_1) + _brim(23, 26, 2.5, 0.5, DYE_1.shaded(0.9)) + _hat_band(DYE_2)
                        + tube([(0, 7, 17, 4), (0, 7, 23, 4.4)], DYE_3)),
}


def hat_mesh(name):
    return Mesh().add(moved(HATS[name](), HAT_SEAT, about_x(HAT_TILT)), rigid(HEAD))


@dataclass(frozen=True)
class Tool:
    """Modelled around the grip, with the handle along +z and the edge facing down. Dyes: head, binding, handle."""

    shape: list
    reach: float

    def skeleton(self):
        return Skeleton([Bone(RIGHT_GRIP, None, vec(0, 0, 0)), Bone("Weapon_Tip", RIGHT_GRIP, vec(0, 0, self.reach))])

    def mesh(self):
        return Mesh().add(self.shape, rigid(RIGHT_GRIP))


def _handle(length):
    return tube([(0, -0.6, -12, 2.8), (0, 0, -7, 2.1), (0, 0.8, length * 0.5, 2.1), (0, 0, length, 2.5)], WOOD)


def _binding(at):
    return tube([(0, 0, at - 5, 3.2), (0, 0, at, 5.2), (0, 0, at + 5, 3.2)], CORD)


def _axe_head(at, edge):
    rows = ((-19, 0.4, 10), (-14, 2.4, 10.5), (0, 4.4, 6.5), (9, 3, 4.5))
    rings = [ring(vec(0, y, at), width, depth, 6) for y, width, depth in rows]
    return loft(rings, lambda band, column: STONE if band else edge, cap_start=True, cap_end=True)


TOOLS = {
    "axe_onehand_stone": Tool(_handle(52) + _axe_head(43, STONE) + _binding(43), 52),
    "axe_onehand_emergency_axe1": Tool(_handle(62) + _axe_head(55, DYE_2) + box((0, 12, 55), (2, 9, 4), STONE), 62),
    "hammer_onehand_stone": Tool(_handle(46) + blob((0, -1, 39), (7, 14, 7.5), STONE) + _binding(39)
                                 + tube([(0, -2.5, 39, 7.9), (0, 2.5, 39, 7.9)], CORD), 46),
    "knife_onehand_stone": Tool(_handle(8) + _binding(9) + tube(
        [(0, 0, 10, 3.4), (0, -0.8, 20, 5.4), (0, 0, 31, 3.8), (0, 1.6, 40, 0.3)], STONE, sides=4, flatten=0.35), 40),
}
