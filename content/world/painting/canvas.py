"""A depth-sorted polygon canvas for sprites.

Coordinates are world units as the camera shows them: x to the right, y up the screen, the origin where the
thing meets the ground. A greater depth is nearer to the viewer.
"""

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from . import noise
from .colors import unit

# About one texel to a pixel of the screen at the camera's usual zoom: the sheets are the largest pictures that the
# island keeps in memory, and more texels would only be thrown away as the screen samples them.
TEXELS_PER_UNIT = 1.0
# Blurs and grain, in world units, so that a change of density keeps the look.
CONTACT_BLUR = 4
HALO_BLUR = 7.2
GRAIN_WAVELENGTH = 12.8
OVERSAMPLING = 2
MARGIN = 10
CONTACT_SHADE = (18, 28, 34)
CONTACT_OPACITY = 95
GRAIN = 0.022

# Outlines along the x axis from the stem (0) to the tip (1).
LEAF = np.array([(0, 0), (0.2, 0.36), (0.5, 0.5), (0.8, 0.3), (1, 0), (0.8, -0.3), (0.5, -0.5), (0.2, -0.36)])
NEEDLE = np.array([(0, 0.3), (0.35, 0.5), (1, 0), (0.35, -0.5), (0, -0.3)])
DISC = np.array([(0.5 * np.cos(a), 0.5 * np.sin(a)) for a in np.linspace(0, 2 * np.pi, 14, endpoint=False)])


def curve(*points, steps=12):
    """Points along the Bezier curve with these control points."""
    ratio = np.linspace(0, 1, steps)[:, None]
    level = [np.asarray(point, dtype=float) for point in points]
    while len(level) > 1:
        level = [a * (1 - ratio) + b * ratio for a, b in zip(level, level[1:])]
    return level[0]


def sideways(path):
    """Unit normals to the right of a path."""
    along = unit(np.gradient(path, axis=0))
    return np.stack([along[:, 1], -along[:, 0]], axis=1)


class Canvas:
    """Collects polygons and paints them far to near."""

    def __init__(self, name):
        self.rng = noise.seeded(name)
        self._polygons = []
        self._glowing = []
        self._contacts = []

    def polygon(self, points, color, depth, glows=False):
        entry = (float(depth), np.asarray(points, dtype=float), tuple(int(c) for c in np.clip(color, 0, 255)))
        self._polygons.append(entry)
        if glows:
            self._glowing.append(entry)

    def dabs(self, shape, places, angles, lengths, widths, colors, depths, glows=False):
        """Many copies of an outline; every argument after `places` is one value or one for each place."""
        places = np.atleast_2d(places)
        count = len(places)
        angles, lengths, widths, depths = (np.broadcast_to(v, count) for v in (angles, lengths, widths, depths))
        along, across = shape[None, :, 0] * lengths[:, None], shape[None, :, 1] * widths[:, None]
        cos, sin = np.cos(angles)[:, None], np.sin(angles)[:, None]
        outlines = np.stack([along * cos - across * sin, along * sin + across * cos], axis=-1) + places[:, None, :2]
        for outline, color, depth in zip(outlines, np.broadcast_to(colors, (count, 3)), depths):
            self.polygon(outline, color, depth, glows)

    def ellipse(self, centre, width, height, color, depth, glows=False):
        self.polygon(DISC * (width, height) + centre[:2], color, depth, glows)

    def ribbon(self, path, widths, color, depth, span=(-1, 1), glows=False):
        """A band along a path; `span` picks a lengthwise part of it, from -1 (left) to 1 (right)."""
        half = sideways(path) * np.broadcast_to(widths, len(path))[:, None] / 2
        self.polygon(np.vstack([path + half * span[0], (path + half * span[1])[::-1]]), color, depth, glows)

    def contact(self, radius, centre=(0, 0)):
        """The soft shade where the thing stands on the ground."""
        self._contacts.append(DISC * (radius * 2, radius * 1.05) + centre)

    def render(self):
        """Gives (picture, its glow or None, the origin in texels from the top left)."""
        points = np.vstack([outline for _, outline, _ in self._polygons] + self._contacts)
        margin = MARGIN * (2 if self._glowing else 1)
        left, top = points[:, 0].min() - margin, points[:, 1].max() + margin
        size = np.ceil((np.ptp(points, axis=0) + 2 * margin) * TEXELS_PER_UNIT).astype(int)

        def paint(entries):
            image = Image.new("RGBA", tuple(size * OVERSAMPLING))
            draw = ImageDraw.Draw(image)
            scale = np.array([1, -1]) * TEXELS_PER_UNIT * OVERSAMPLING
            for _, outline, color in sorted(entries, key=lambda entry: entry[0]):
                draw.polygon(((outline - (left, top)) * scale).ravel().tolist(), fill=color + (255,))
            return image.resize(tuple(size), Image.BOX)

        picture = Image.new("RGBA", tuple(size), CONTACT_SHADE)
        shade = paint([(0, outline, CONTACT_SHADE) for outline in self._contacts]).getchannel("A")
        picture.putalpha(shade.filter(ImageFilter.GaussianBlur(CONTACT_BLUR * TEXELS_PER_UNIT)).point(lambda a: a * CONTACT_OPACITY // 255))
        picture.alpha_composite(self._add_grain(paint(self._polygons)))
        glow = _with_halo(paint(self._glowing)) if self._glowing else None
        return picture, glow, (-left * TEXELS_PER_UNIT, top * TEXELS_PER_UNIT)

    def _add_grain(self, image):
        texels = np.asarray(image).astype(np.float32)
        texels[..., :3] *= 1 + noise.fractal(self.rng, texels.shape[:2], GRAIN_WAVELENGTH * TEXELS_PER_UNIT, 2, 0.8)[..., None] * GRAIN
        return Image.fromarray(texels.clip(0, 255).astype(np.uint8))


def _with_halo(image):
    texels = np.asarray(image).copy()
    alpha = texels[..., 3].astype(float)
    halo = np.asarray(image.getchannel("A").filter(ImageFilter.GaussianBlur(HALO_BLUR * TEXELS_PER_UNIT))).astype(float)
    texels[..., :3] = texels[alpha > 200][:, :3].mean(axis=0)
    texels[..., 3] = np.clip(alpha * 0.6 + halo * 1.1, 0, 255)
    return Image.fromarray(texels)
