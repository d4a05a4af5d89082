"""Shapes are plain lists of painted faces, so they are joined with + and changed by the functions here."""

import contextlib
import math
from dataclasses import dataclass, replace
from enum import IntEnum

import numpy as np

from .maths import cross, unit, vec

# A figure is drawn some 100 to 150 pixels tall at the usual distance, where a few sides fewer around its limbs and
# its head do not show, nor half the rows along a limb or the trunk, those nearest a straight line between their
# neighbours; only close up does it need all of them. Its blobs' bands and its head's rows stay, which shape its
# outline from the side.
# A shadow lies flat and dark on the ground, and shows no facets, and nothing printed on a surface. So each model has
# coarser copies that keep these shares of the steps around and along its shapes. Where the figure is small, its
# shadow is a few pixels wide along each limb: a still coarser one, whose rounder rings may come down to three sides
# and whose limbs and trunk keep fewer of their rows, lays the same mean widths on the ground; it leaves out the
# trimmings that lie on a body, such as moss on a back, whose shadows fall inside the body's.
# Under some 160 pixels a figure is a few pixels across each limb: a small detail, the lower detail's own, keeps still
# fewer sides and rows, and its heads' rows all the same.
# Under some 140 pixels, as at the usual distance in a window 720 pixels high, a tiny detail keeps half the sides round
# a limb, half a blob's bands and a quarter of a column's rows, and lets a hair's cap, the head's outline, go as well; a
# head's rows stay. It keeps what is printed and what lies on a body, whose colours still show as a pixel or two. There
# it draws nearly the same pixels as the small detail, with a fifth fewer triangles.
LOWER_DETAIL = 0.7
LOWER_DETAIL_ROWS = 0.5
SMALL_DETAIL = 0.6
SMALL_DETAIL_ROWS = 0.25
TINY_DETAIL = 0.5
TINY_DETAIL_BANDS = 0.5
TINY_DETAIL_ROWS = 0.25
SHADOW_DETAIL = 0.6
SMALL_SHADOW_DETAIL = 0.3
SMALL_SHADOW_ROWS = 0.4
#: A small shadow's share for a model whose outline on the ground is round: a hat's brim, standing out past the head,
#: which with fewer sides would lay a square, and an animal's rounder hide.
ROUND_SMALL_SHADOW_DETAIL = 0.4
SMALL_SHADOW_FEWEST_SIDES = 3
_sides, _bands, _printing, _fewest, _rows, _trimmings, _outlines = 1.0, 1.0, True, None, 1.0, True, True


@contextlib.contextmanager
def detail(sides, bands=1.0, printing=True, fewest=None, rows=1.0, trimmings=True, outlines=True):
    """Shapes made inside keep about those shares of their rings' sides, at the same mean width, of their blobs'
    bands and of a column's rows between a shell's ends, and without `printing` leave their decals out. With
    `fewest`, a ring of more sides than a shape's least may come down to that many. Without `trimmings`, what
    `trimming` wraps is left out. Without `outlines`, a hair's cap, the head's outline, which every other detail
    keeps whole, coarsens too."""
    global _sides, _bands, _printing, _fewest, _rows, _trimmings, _outlines
    kept = _sides, _bands, _printing, _fewest, _rows, _trimmings, _outlines
    _sides, _bands, _printing, _fewest, _rows, _trimmings, _outlines = (sides, bands, printing, fewest, rows,
                                                                        trimmings, outlines)
    try:
        yield
    finally:
        _sides, _bands, _printing, _fewest, _rows, _trimmings, _outlines = kept


@contextlib.contextmanager
def keeping_sides():
    """Shapes made inside a drawn detail keep all their sides and bands, as a part that must stay inside a coarser
    body does; a shadow's detail is kept as it is."""
    if not _printing:
        yield
        return
    with detail(1.0, 1.0, _printing, _fewest, _rows, _trimmings, _outlines):
        yield


def casting_shadow():
    """Whether the shapes made now are for a shadow, which lies flat and shows nothing printed: an open shell made
    for one is better closed, since the driver then sets up only the faces of a closed piece that turn to the light,
    and those of an open one either way."""
    return not _printing


def casting_small_shadow():
    """Whether the shapes made now are for the shadow of a figure drawn small, a few pixels across each limb."""
    return not _printing and not _trimmings


def keeps_outlines():
    """Whether the shapes made now keep the head's outline as the eye reads it close up: all but the tiny detail."""
    return _outlines


def trimming(shape, stand_in=()):
    """Small things that lie on a body, such as moss on a back: the small shadow makes do with a plainer shape that
    lays about the same outline on the ground, or none."""
    return shape if _trimmings else list(stand_in)


def outside(shape, *solids, margin=0.05):
    """The shape without its faces that lie wholly inside one of the solids: closed convex shapes on the same skin, such
    as a blob that it sits half sunk in. Nothing can see those faces, in any pose or from any side. A shadow keeps them:
    its pieces stay closed, so that only their faces turned to the light are set up."""
    if not _printing:
        return shape

    def within(point, solid):
        return all(np.dot(face.flat_normal(), point - face.points[0]) < -margin for face in solid)

    return [face for face in shape
            if not any(all(within(point, solid) for point in face.points) for solid in solids)]


def for_shadow():
    return detail(SHADOW_DETAIL, SHADOW_DETAIL, printing=False)


def for_small_shadow(share=SMALL_SHADOW_DETAIL):
    return detail(share, share, printing=False, fewest=SMALL_SHADOW_FEWEST_SIDES, rows=SMALL_SHADOW_ROWS,
                  trimmings=False)


def lower_detail(share=LOWER_DETAIL, bands=1.0):
    return detail(share, bands, rows=LOWER_DETAIL_ROWS)


def small_detail():
    return detail(SMALL_DETAIL, rows=SMALL_DETAIL_ROWS)


def tiny_detail():
    return detail(TINY_DETAIL, TINY_DETAIL_BANDS, rows=TINY_DETAIL_ROWS, outlines=False)


def coarser(make, share=LOWER_DETAIL, bands=1.0, small=True, shadow_share=SMALL_SHADOW_DETAIL):
    """The coarser meshes that a model gives beside its own, made again by `make`, as `gltf.Document.add_mesh` takes
    them; `share` is the lower detail's share of the sides, `bands` of its blobs' bands. Without `small`, the lower
    detail is drawn however small the model is, and the tiny one is left out too. `shadow_share` is the small
    shadow's share of the sides and bands."""
    with lower_detail(share, bands):
        lower = make()
    with small_detail():
        smaller = make() if small else None
    with tiny_detail():
        tiny = make() if small else None
    with for_shadow():
        shadow = make()
    with for_small_shadow(shadow_share):
        small_shadow = make()
    # A small detail no coarser than the lower one, as a hair's that is all cap, is left out: the lower one is drawn
    # in its place, and the file holds no copy of it.
    if smaller and _triangles(smaller) >= _triangles(lower):
        smaller = None
    # Likewise a tiny detail no coarser than the one it would follow.
    if tiny and _triangles(tiny) >= _triangles(smaller or lower):
        tiny = None
    return {"lower": lower, "small": smaller, "tiny": tiny, "shadow": shadow, "small_shadow": small_shadow}


def _triangles(mesh):
    return sum(len(face.points) - 2 for face in mesh.shape())


def coarsened(steps, least=4, share=None):
    """As many steps around a shape (or of another `share`) as the detail in force keeps."""
    share = _sides if share is None else share
    floor = least if _fewest is None else min(least, _fewest)
    return steps if steps <= least else max(floor, round(steps * share))


def _mean_width(sides):
    """A regular polygon's mean width, for a circle of width 1 around it."""
    return sides * math.sin(math.pi / sides) / math.pi


class Dye(IntEnum):
    """Which of its material's colours tints a face. The values are the vertex alpha that the shader reads."""

    NONE = 255
    FIRST = 170
    SECOND = 85
    THIRD = 0
    # Only the skin has a fourth: the lips'.
    FOURTH = 42


@dataclass(frozen=True)
class Paint:
    """A face's material and colour. `role` lets a picture of the model tint some faces apart, such as the eyes."""

    material: str
    color: tuple = (1.0, 1.0, 1.0)
    dye: Dye = Dye.NONE
    role: str = ""

    def shaded(self, factor):
        return replace(self, color=tuple(channel * factor for channel in self.color))


def rgb(text):
    return tuple(int(text[index:index + 2], 16) / 255 for index in (0, 2, 4))


@dataclass(frozen=True)
class Face:
    """A convex polygon, counter-clockwise seen from outside. Without `normals` it is flat-shaded."""

    points: tuple
    paint: Paint
    normals: tuple | None = None

    def flat_normal(self):
        first = self.points[0]
        return unit(sum(cross(a - first, b - first) for a, b in zip(self.points[1:], self.points[2:])))

    def vertex_normals(self):
        return self.normals or (self.flat_normal(),) * len(self.points)

    def triangles(self):
        """Corner indices."""
        return [(0, index, index + 1) for index in range(1, len(self.points) - 1)]


#: How high above a model's foot a face may lie and still count as lying on the ground.
GROUND_LEVEL = 0.01


def _area(face):
    first = face.points[0]
    return np.linalg.norm(sum(cross(a - first, b - first) for a, b in zip(face.points[1:], face.points[2:]))) / 2


def seen_from_above(shape):
    """Leaves out the faces of a model standing on its foot that cover no pixel: those without area, and those that
    lie on the ground looking down, since every camera is above them, so they are always turned away from it, and
    from the sun, which leaves their shadow to the sides. The rest come highest first: seen from above, what lies
    higher up covers what lies under it, whose pixels the rasteriser then turns away by their depth before shading
    them, where in the order they were made (a site's lighter middle laid over its rim, a roof's courses over its
    slope) it shaded both."""
    seen = [face for face in shape if _area(face) > 1e-6 and (
        face.flat_normal()[1] > -0.99 or any(point[1] > GROUND_LEVEL for point in face.points))]
    return sorted(seen, key=lambda face: -sum(point[1] for point in face.points) / len(face.points))


def moved(shape, offset=(0, 0, 0), rotation=np.eye(3)):
    """Turned about the origin, then shifted."""
    return [
        Face(tuple(rotation @ point + offset for point in face.points), face.paint,
             face.normals and tuple(rotation @ normal for normal in face.normals))
        for face in shape
    ]


def warped(shape, move):
    """Every point passed through a function; the result is flat-shaded."""
    return [Face(tuple(map(move, face.points)), face.paint) for face in shape]


def mirrored(shape):
    """The same shape on the other side of the model."""
    return [
        Face(face.points[::-1], face.paint, face.normals and face.normals[::-1])
        for face in moved(shape, rotation=np.diag((-1, 1, 1)))
    ]


def both_sides(shape):
    return shape + mirrored(shape)


def softened(shape, centre, amount):
    """Leans the normals away from a centre, which rounds the shading and keeps a hint of the facets."""

    def soften(face):
        flat = face.flat_normal() * (1 - amount)
        return replace(face, normals=tuple(unit(flat + unit(point - centre) * amount) for point in face.points))

    return [soften(face) for face in shape]


def loft(rings, paint, closed=True, cap_start=False, cap_end=False):
    """Skins rings that run counter-clockwise seen from beyond the last. `paint` may be a function of (band, column)."""
    paint_at = paint if callable(paint) else lambda band, column: paint
    count = len(rings[0])
    faces = []
    for band, (low, high) in enumerate(zip(rings, rings[1:])):
        for column in range(count if closed else count - 1):
            following = (column + 1) % count
            faces.append(Face((low[column], low[following], high[following], high[column]), paint_at(band, column)))
    if cap_start:
        faces.append(Face(tuple(rings[0][::-1]), paint_at(0, 0)))
    if cap_end:
        faces.append(Face(tuple(rings[-1]), paint_at(len(rings) - 2, 0)))
    return faces


def ring(centre, half_width, half_depth, sides):
    """A level ring that starts beside the front and has a flat side there."""
    kept = coarsened(sides)
    # Fewer sides cut deeper into the same curve, so they stand a little further out, as wide on average.
    growth = _mean_width(sides) / _mean_width(kept)
    angles = ((index + 0.5) * math.tau / kept for index in range(kept))
    return [centre + vec(math.sin(angle) * half_width * growth, 0, math.cos(angle) * half_depth * growth)
            for angle in angles]


def blob(centre, radii, paint, sides=6, bands=3):
    """A faceted ellipsoid."""
    bands = coarsened(bands, least=2, share=_bands)
    rings = []
    for band in range(bands + 1):
        angle = math.pi * (band + 0.55) / (bands + 1.1)
        level = vec(*centre) - vec(0, math.cos(angle) * radii[1], 0)
        rings.append(ring(level, math.sin(angle) * radii[0], math.sin(angle) * radii[2], sides))
    return loft(rings, paint, cap_start=True, cap_end=True)


def box(centre, size, paint):
    corner = math.sqrt(0.5)
    levels = (vec(*centre) + vec(0, side * size[1] / 2, 0) for side in (-1, 1))
    rings = [ring(level, size[0] * corner, size[2] * corner, 4) for level in levels]
    return loft(rings, paint, cap_start=True, cap_end=True)


def tube(stations, paint, sides=6, flatten=1.0, across=None):
    """A closed tube through (x, y, z, radius) stations; `flatten` scales it across the model. `across` is the way
    the tube is flattened, and must never run along it: a tube that curls about in a level plane, such as a loop of
    cord laid on the ground, needs it upright, or its rings fold flat where it runs across the model."""
    centres = [vec(*station[:3]) for station in stations]
    if across is None:
        across = vec(1, 0, 0) if abs(unit(centres[-1] - centres[0])[0]) < 0.8 else vec(0, 0, 1)
    rings = []
    for index, (centre, station) in enumerate(zip(centres, stations)):
        along = unit(centres[min(index + 1, len(centres) - 1)] - centres[max(index - 1, 0)])
        front = unit(cross(across, along))
        frame = np.column_stack((cross(along, front), along, front))
        rings.append([centre + frame @ point for point in ring(vec(0, 0, 0), station[3] * flatten, station[3], sides)])
    return loft(rings, paint, cap_start=True, cap_end=True)


class Column:
    """An upright limb or trunk, given as (height, half width, half depth, forward shift) rows, lowest first. A
    `profile`, such as a head's, keeps all its rows at every seen detail, since its outline is what the eye reads."""

    def __init__(self, rows, sides, x=0.0, profile=False):
        self.heights, *self.measures = zip(*rows)
        self.sides = sides
        self.x = x
        self.profile = profile

    def _kept_heights(self):
        """As many of the rows between the column's ends as the detail in force keeps: those that its outline misses
        most without them. Every shell of the column keeps the same ones, so that one over another stays outside it."""
        kept = list(range(len(self.heights)))
        wanted = 2 + round((len(kept) - 2) * _rows)
        # A shadow, made without printing, shows no profile that fine.
        while len(kept) > wanted and not (self.profile and _printing):
            kept.remove(min(kept[1:-1], key=lambda row: self._missed(row, kept)))
        return [self.heights[row] for row in kept]

    def _missed(self, row, kept):
        """How far the column's outline moves at a row if it is drawn straight across from its kept neighbours."""
        before, after = max(k for k in kept if k < row), min(k for k in kept if k > row)
        share = (self.heights[row] - self.heights[before]) / (self.heights[after] - self.heights[before])
        return max(abs(values[before] + (values[after] - values[before]) * share - values[row])
                   for values in self.measures)

    def measure(self, height):
        return [float(np.interp(height, self.heights, values)) for values in self.measures]

    def ring(self, height, padding=0.0):
        half_width, half_depth, shift = self.measure(height)
        return ring(vec(self.x, height, shift), half_width + padding, half_depth + padding, self.sides)

    def shell(self, paint, low=-math.inf, high=math.inf, padding=0.0, flare=0.0, fray=0.0):
        """The surface between two heights. The lower edge may flare out, and fray into teeth of that length."""
        low, high = max(low, self.heights[0]), min(high, self.heights[-1])
        edge = self.ring(low, padding + flare)
        if fray:
            teeth = (1.0, 0.0, 0.65, 0.1, 0.85, 0.0, 0.5, 0.15)
            edge = [point - vec(0, fray * teeth[index % len(teeth)], 0) for index, point in enumerate(edge)]
        levels = [height for height in self._kept_heights() if low + 0.5 < height < high - 0.5] + [high]
        faces = loft([edge] + [self.ring(height, padding) for height in levels], paint, cap_end=True)
        return faces + [Face(tuple(self.ring(low, padding + flare)[::-1]), paint.shaded(0.7))]


def oval(x, y, half_width, half_height, sides=8):
    """An outline for `decal`."""
    angles = ((index + 0.5) * math.tau / sides for index in range(sides))
    return [(x + math.cos(angle) * half_width, y + math.sin(angle) * half_height) for angle in angles]


def rectangle(left, bottom, right, top):
    """An outline for `decal`."""
    return [(left, bottom), (right, bottom), (right, top), (left, top)]


def decal(shape, outline, paint, lift=0.4, back=False):
    """Prints a convex (x, y) outline on the front or the back of a shape, just above its surface."""
    if not _printing:
        return []
    if sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(outline, outline[1:] + outline[:1])) < 0:
        outline = outline[::-1]
    facing = -1 if back else 1
    low, high = min(y for _, y in outline), max(y for _, y in outline)
    printed = []
    for face in shape:
        if all(point[1] < low for point in face.points) or all(point[1] > high for point in face.points):
            continue
        normal = face.flat_normal()
        if normal[2] * facing < 0.05:
            continue
        for corners in face.triangles():
            piece = _clip([face.points[corner] for corner in corners], outline)
            if len(piece) >= 3:
                points = tuple(point + vec(0, 0, lift * facing) for point in piece)
                printed.append(Face(points, paint, (normal,) * len(points)))
    return printed


def _clip(polygon, outline):
    for (ax, ay), (bx, by) in zip(outline, outline[1:] + outline[:1]):
        depths = [(bx - ax) * (point[1] - ay) - (by - ay) * (point[0] - ax) for point in polygon]
        kept = []
        for index, point in enumerate(polygon):
            before, depth_before, depth = polygon[index - 1], depths[index - 1], depths[index]
            if (depth > 0) != (depth_before > 0):
                kept.append(before + (point - before) * depth_before / (depth_before - depth))
            if depth > 0:
                kept.append(point)
        polygon = kept
    return polygon


class Mesh:
    """Shapes, each with the rule that skins it: a function from a point to weights by bone name."""

    def __init__(self):
        self.faces = []

    def add(self, shape, weigh):
        self.faces += [(face, weigh) for face in shape]
        return self

    def shape(self):
        return [face for face, _ in self.faces]

    def posed(self, skeleton, pose):
        placed = skeleton.place(pose)

        def skin(face, weigh):
            points, normals = [], []
            for point, normal in zip(face.points, face.vertex_normals()):
                weights = weigh(point).items()
                points.append(sum(skeleton.carry(placed, bone, point) * weight for bone, weight in weights))
                tip = sum(skeleton.carry(placed, bone, point + normal) * weight for bone, weight in weights)
                normals.append(unit(tip - points[-1]))
            return Face(tuple(points), face.paint, tuple(normals))

        return [skin(face, weigh) for face, weigh in self.faces]
