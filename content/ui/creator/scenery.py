"""A small flat-colour painter for the creator's pictures, which plants the island's own sprites in them.

Coordinates are pixels from the top left.
"""

import functools

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from world.painting import noise
from world.painting.canvas import TEXELS_PER_UNIT, Canvas
from world.painting.colors import Ramp, rgb

OVERSAMPLING = 2
SHORE_POINTS = 72


@functools.cache
def _sprite(paint, variant):
    canvas = Canvas(f"{paint.__name__}_{variant}")
    paint(canvas, variant)
    picture, _, origin = canvas.render()
    return picture, np.array(origin)


def _ink(color):
    return tuple(int(channel) for channel in (rgb(color) if isinstance(color, str) else color)) + (255,)


class Picture:
    """Whatever is painted later lies on top."""

    def __init__(self, name, width, height):
        self.rng = noise.seeded(name)
        self.width, self.height = width, height
        self._image = Image.new("RGBA", (width * OVERSAMPLING, height * OVERSAMPLING))

    def band(self, top, bottom, stops):
        """Fills the rows between two heights with a run of colours."""
        rows = Ramp(stops)(np.linspace(0, 1, (bottom - top) * OVERSAMPLING)).astype(np.uint8)
        self._image.paste(Image.fromarray(rows[:, None]).resize((self._image.width, len(rows))),
                          (0, top * OVERSAMPLING))

    def polygon(self, points, color, alpha=1.0, blur=0):
        points = np.asarray(points, dtype=float) * OVERSAMPLING
        margin = 3 * blur * OVERSAMPLING + 1
        corner = np.floor(points.min(axis=0) - margin)
        size = tuple(int(side) for side in np.ptp(points, axis=0) + 2 * margin + 2)
        coverage = Image.new("L", size)
        ImageDraw.Draw(coverage).polygon((points - corner).ravel().tolist(), fill=int(alpha * 255))
        layer = Image.new("RGBA", size, _ink(color))
        layer.putalpha(coverage.filter(ImageFilter.GaussianBlur(blur * OVERSAMPLING)) if blur else coverage)
        self._lay(layer, corner)

    def ellipse(self, centre, radii, color, alpha=1.0, blur=0):
        self.polygon(self.outline(0) * radii + centre, color, alpha, blur)

    def outline(self, roughness):
        """A closed line about the unit circle."""
        turn = np.linspace(0, 2 * np.pi, SHORE_POINTS, endpoint=False)
        waves = sum(np.sin(turn * count + self.rng.uniform(0, 2 * np.pi)) / count for count in (2, 3, 5, 8))
        return np.stack([np.cos(turn), np.sin(turn)], axis=1) * (1 + roughness * waves)[:, None]

    def cloud(self, centre, width, color, alpha):
        for shift, lift, share in ((0, 0, 0.5), (-0.14, 0.05, 0.22), (0.1, 0.07, 0.2)):
            place = np.add(centre, (shift * width, -lift * width))
            self.ellipse(place, (share * width, 0.06 * width), color, alpha, blur=1)

    def glints(self, top, bottom, count, color, alpha, middle=None, spread=None):
        """Short strokes on water, longer the nearer they are; all over it, or gathered about one line."""
        for depth in self.rng.uniform(0, 1, count):
            x = self.rng.uniform(0, self.width) if middle is None else self.rng.normal(middle, spread * (0.3 + depth))
            radii = (self.rng.uniform(0.5, 1) * (8 + 26 * depth), 0.7 + 1.1 * depth)
            self.ellipse((x, top + (bottom - top) * depth ** 1.6), radii, color, alpha * self.rng.uniform(0.4, 1))

    def peak(self, foot, width, height, ramp, cap=None, crater=0.02):
        """A faceted mountain, lit from the left. `cap` colours its upper part. Gives the middle of its top."""
        across = np.linspace(-1, 1, 8)
        rings = []
        for rise, reach in ((0, 1), (0.34, 0.62), (0.64, 0.33 + crater / 2), (1, crater)):
            ring = np.stack([across * reach * width / 2, np.sqrt(1 - across ** 2) * reach * width * 0.1 - rise * height], 1)
            rings.append(ring + foot + self.rng.normal(0, height * 0.035 * (0 < rise < 1), ring.shape))
        for level, (lower, upper) in enumerate(zip(rings, rings[1:])):
            shades = Ramp(cap if cap and level == len(rings) - 2 else ramp)
            for index in range(len(across) - 1):
                for facet in ((lower[index], lower[index + 1], upper[index]),
                              (lower[index + 1], upper[index + 1], upper[index])):
                    self.polygon(facet, shades(0.52 - 0.42 * across[index] + self.rng.normal(0, 0.06)))
        return np.add(foot, (0, -height))

    def plant(self, paint, foot, scale, variant=0):
        """One of the island's sprites, at `scale` pixels a world unit."""
        picture, origin = _sprite(paint, variant)
        zoom = scale * OVERSAMPLING / TEXELS_PER_UNIT
        picture = picture.resize((int(picture.width * zoom), int(picture.height * zoom)), Image.LANCZOS)
        self._lay(picture, np.multiply(foot, OVERSAMPLING) - origin * zoom)

    def _lay(self, layer, corner):
        left, top = (int(value) for value in corner)
        if left + layer.width > 0 and top + layer.height > 0:
            self._image.alpha_composite(layer, (max(left, 0), max(top, 0)), (max(-left, 0), max(-top, 0)))

    def save(self, path):
        path.parent.mkdir(parents=True, exist_ok=True)
        self._image.resize((self.width, self.height), Image.BOX).save(path, compress_level=3)
