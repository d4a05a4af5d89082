"""Paints the sprites of a collection and packs them into one texture with its table of definitions."""

import numpy as np
from PIL import Image

from .canvas import TEXELS_PER_UNIT, Canvas

# The longest side of a sheet, and the steps between the widths that are tried for the smallest fit.
MAX_SIDE = 2048
WIDTH_STEP = 4
GUTTER = 2
# Enough that the game reads each coordinate as the float nearest to the texel's edge: an outline that passes a hair
# from a texel's corner must still hold it, whatever the sheet's size.
UV_DECIMALS = 8
# The game shows sprites at half their defined size.
DEFINED_UNITS_PER_TEXEL = 2 / TEXELS_PER_UNIT
VISIBLE_ALPHA = 3
# Blank columns that part a picture into strips: a narrower gap costs more in vertices than it saves in texels.
MIN_GAP = round(9.6 * TEXELS_PER_UNIT)
# The rasteriser shades the blocks of 4 x 4 pixels that an edge between two triangles crosses once for each of them,
# and sets up each triangle, so an edge inside an outline costs about as much as drawing eight rows of texels of its
# length (the sprite and its shadow both draw it), and a row its vertices: measured on the forest's frame, more rows
# for fewer blank texels cost more than they saved. With the steps, in texels, between the heights that a row may take.
# Lengths in world units, so that the outlines hug the pictures as closely at any density.
SHARED_EDGE_COST = 8 * TEXELS_PER_UNIT
ROW_COST = round(100 * TEXELS_PER_UNIT**2)
ROW_STEP = max(1, round(2 * TEXELS_PER_UNIT))
# The tallest band between two rows that is tried: taller ones enclose too much to pay.
MAX_BAND = round(240 * TEXELS_PER_UNIT)


def _reach(visible, start, end):
    """At each height from the top, in texels, how far left and right the outline must reach to enclose the visible
    texels of columns start to end; heights that need nothing give inf and -inf."""
    part = visible[:, start:end]
    seen = part.any(axis=1)
    left = np.where(seen, start + part.argmax(axis=1), np.inf)
    right = np.where(seen, end - part[:, ::-1].argmax(axis=1), -np.inf)
    # Row i spans the heights i to i + 1, so the edge must hold there for the rows on both sides of it.
    at_left = np.minimum(np.r_[np.inf, left], np.r_[left, np.inf])
    at_right = np.maximum(np.r_[-np.inf, right], np.r_[right, -np.inf])
    return at_left, at_right


def _fit(need, edge_a, edge_b, a, b, bound):
    """The line from height a to b from the given ends, moved right as far as the need there asks and no further right
    than the bound: an end that would pass it stays on it, and the other end swings out to make up for that."""
    line = np.linspace(edge_a, edge_b, b - a + 1)
    shift = max(0.0, np.max(need[a:b + 1] - line))
    edge_a, edge_b = edge_a + shift, edge_b + shift
    if edge_a <= bound and edge_b <= bound:
        return edge_a, edge_b
    # Nothing needed lies past the bound, so the line that stays on it encloses all.
    share = np.linspace(0, 1, b - a + 1)[1:]
    if edge_a > bound:
        swung = bound + np.max((need[a + 1:b + 1] - bound) / share)
        return bound, min(bound, max(edge_b, swung))
    swung = bound + np.max((need[a:b][::-1] - bound) / share)
    return min(bound, max(edge_a, swung)), bound


def _filled(need):
    """The need with the heights that need nothing given their neighbours' values, so that a row may lie there."""
    known = np.isfinite(need)
    index = np.arange(len(need))
    return np.where(known, need, np.interp(index, index[known], need[known]))


def _band_cost(top, bottom, height):
    """What a band between two rows of these widths costs: its texels, its diagonal and its lower row."""
    return (top + bottom) / 2 * height + SHARED_EDGE_COST * (np.hypot((top + bottom) / 2, height) + bottom) + ROW_COST


def _strip(visible, start, end):
    """Rows (y, left, right), bottom first, of a strip that hugs the visible texels of columns start to end.

    The rows are those whose bands cost the least to draw, by the measures above."""
    at_left, at_right = _reach(visible, start, end)
    needed = np.flatnonzero(np.isfinite(at_left))
    first, last = needed[0], needed[-1]
    # Lefts are worked out as negated rights, so that one fit serves both edges.
    need_left, need_right = -at_left[first:last + 1], at_right[first:last + 1]
    lefts, rights = _filled(need_left), _filled(need_right)
    candidates = sorted(set(range(0, last - first, ROW_STEP)) | {last - first})
    cost, previous = {0: 0.0}, {}
    for b in candidates[1:]:
        best = None
        for a in candidates:
            if a >= b:
                break
            if b - a > MAX_BAND or a not in cost:
                continue
            left_a, left_b = _fit(need_left, lefts[a], lefts[b], a, b, -start)
            right_a, right_b = _fit(need_right, rights[a], rights[b], a, b, end)
            area = _band_cost(right_a + left_a, right_b + left_b, b - a)
            if best is None or cost[a] + area < best:
                best, previous[b] = cost[a] + area, a
        if best is not None:
            cost[b] = best
    rows = [last - first]
    while rows[-1] != 0:
        rows.append(previous[rows[-1]])
    rows = rows[::-1]

    def enclose(need, ends, bound):
        edge = np.minimum(ends[rows].astype(float), bound)
        for band, (top, bottom) in enumerate(zip(rows, rows[1:])):
            edge[band], edge[band + 1] = _fit(need, edge[band], edge[band + 1], top, bottom, bound)
        return edge

    left_edge = -enclose(need_left, lefts, -start)
    right_edge = np.maximum(enclose(need_right, rights, end), left_edge)
    # Outwards to whole texels.
    left_edge, right_edge = np.floor(left_edge), np.ceil(right_edge)
    heights = np.array(rows) + first
    return list(zip(heights, left_edge, right_edge))[::-1]


def _cuts(used, length):
    """Where to part a run of texels at its gaps: the first texel of each part, and the length."""
    gaps = [(a, b) for a, b in zip(used, used[1:]) if b - a > MIN_GAP]
    return [0] + [(a + b + 1) // 2 for a, b in gaps] + [length]


def _parts(visible, start, end):
    """Strips for columns start to end, parted where blank columns or rows cross them whole."""
    part = visible[:, start:end]
    columns = _cuts(np.flatnonzero(part.any(axis=0)), end - start)
    if len(columns) > 2:
        return [strip for a, b in zip(columns, columns[1:]) for strip in _parts(visible, start + a, start + b)]
    rows = _cuts(np.flatnonzero(part.any(axis=1)), len(part))
    if len(rows) == 2:
        return [_strip(visible, start, end)]
    strips = []
    for top, bottom in zip(rows, rows[1:]):
        band = np.zeros_like(visible)
        band[top:bottom, start:end] = part[top:bottom]
        strips += _parts(band, start, end)
    return strips


def _outline(picture, is_quad):
    """Strips of rows (y, left, right), bottom first, that hug the picture: every blank texel drawn costs time.

    Where blank columns or rows part the picture, as between the tufts of a patch of grass, each part has a strip of
    its own. The strips share no texel that shows, so none is drawn twice."""
    visible = np.asarray(picture.getchannel("A")) > VISIBLE_ALPHA
    height, width = visible.shape
    if is_quad:
        return [[(height, 0, width), (0, 0, width)]]
    return _parts(visible, 0, width)


def _trimmed(picture):
    """The picture without the blank texels around what shows but one, for the filter; and where it was cut."""
    box = picture.getchannel("A").point(lambda a: 255 if a > 0 else 0).getbbox()
    if not box:
        return picture, (0, 0)
    left, top = max(box[0] - 1, 0), max(box[1] - 1, 0)
    right, bottom = min(box[2] + 1, picture.width), min(box[3] + 1, picture.height)
    return picture.crop((left, top, right, bottom)), (left, top)


def _shelves(pictures, width):
    """Shelves of pictures, tallest first, in a sheet so wide; gives (the top left corner of each, the height
    needed)."""
    corners, x, y, shelf = {}, 0, 0, 0
    for name, picture in sorted(pictures.items(), key=lambda item: -item[1].height):
        if x + picture.width > width:
            x, y, shelf = 0, y + shelf + GUTTER, 0
        corners[name] = (x, y)
        x, shelf = x + picture.width + GUTTER, max(shelf, picture.height)
    return corners, y + shelf


def _pack(pictures):
    """The shelves in the sheet of the fewest texels whose sides are no longer than allowed (or else the widest);
    gives (the top left corner of each picture, the sheet's size). The driver keeps every texel of a sheet, blank or
    not."""
    widest = max(picture.width for picture in pictures.values())
    packings = [(width, *_shelves(pictures, width)) for width in range(widest, MAX_SIDE + 1, WIDTH_STEP)]
    fitting = [packing for packing in packings if packing[2] <= MAX_SIDE] or packings[-1:]
    width, corners, height = min(fitting, key=lambda packing: (packing[0] * packing[2], packing[0]))
    return corners, (width, height)


def _define(name, species, picture, origin, corner, sheet_size, is_quad):
    strips = _outline(picture, is_quad)
    points = [(x, y) for strip in strips for y, left, right in strip for x in (left, right)]
    return {
        "Name": name,
        "Strips": [len(strip) for strip in strips],
        "Positions": [[round((x - origin[0]) * DEFINED_UNITS_PER_TEXEL, 1),
                       round((origin[1] - y) * DEFINED_UNITS_PER_TEXEL, 1)] for x, y in points],
        "Uvs": [[round((corner[0] + x) / sheet_size[0], UV_DECIMALS),
                 round(1 - (corner[1] + y) / sheet_size[1], UV_DECIMALS)]
                for x, y in points],
        "Flex": species.flex,
        "SpriteColliderSize": species.collider,
        "IsShakable": species.flex > 0,
        "IsSwayable": species.flex > 0,
        "StumpName": species.stump,
        "MinSizeRatio": species.sizes[0],
        "MaxSizeRatio": species.sizes[1],
        "MinBrightness": 0.88,
        "MaxBrightness": 1.0,
    }


def build(all_species, is_quad=False):
    """Gives (the texture, with colours multiplied by alpha; the sprite definitions)."""
    pictures, sources = {}, {}
    for species in all_species:
        for variant, name in enumerate(species.sprite_names()):
            canvas = Canvas(name)
            species.paint(canvas, variant)
            picture, glow, origin = canvas.render()
            for key, image in ((name, picture), (name + "_light", glow)):
                if image:
                    image, corner = _trimmed(image)
                    pictures[key], sources[key] = image, (species, (origin[0] - corner[0], origin[1] - corner[1]))

    corners, size = _pack(pictures)
    sheet = Image.new("RGBA", size)
    definitions = []
    for name, picture in pictures.items():
        sheet.paste(picture, corners[name])
        species, origin = sources[name]
        definitions.append(_define(name, species, picture, origin, corners[name], sheet.size, is_quad))
    return Image.frombytes("RGBA", sheet.size, sheet.convert("RGBa").tobytes()), definitions
