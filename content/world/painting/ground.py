"""Painters of the tiling ground textures. Alpha holds the height by which neighbouring grounds interlock."""

import numpy as np
from PIL import Image, ImageDraw

from . import noise
from .canvas import DISC, LEAF, NEEDLE
from .colors import Ramp, rgb

SIZE = 512
OVERSAMPLING = 2
# The direction in the picture (y down) that the camera shows as "up": things that stand are painted along it.
UPRIGHT = -np.pi / 4


class Ground:
    """A texture being painted: a wash of light and shade, then marks that wrap round its edges."""

    def __init__(self, name, ramp, mottle=0.07, relief=0.0):
        self.rng = noise.seeded(name)
        self.ramp = Ramp(ramp)
        self.light = 0.5 + noise.fractal(self.rng, SIZE, 170, 5, 0.7) * mottle + relief
        self.height = noise.fractal(self.rng, SIZE, 190, 5, 0.62)
        washed = Image.fromarray(self.ramp(self.light).astype(np.uint8))
        self._image = washed.resize((SIZE * OVERSAMPLING,) * 2, Image.NEAREST)
        self._draw = ImageDraw.Draw(self._image)

    def mark(self, outline, color):
        fill = tuple(int(c) for c in np.clip(color, 0, 255))
        low, high = outline.min(axis=0), outline.max(axis=0)
        wraps = [[0] + [SIZE] * int(low[axis] < 0) + [-SIZE] * int(high[axis] > SIZE) for axis in (0, 1)]
        for dx in wraps[0]:
            for dy in wraps[1]:
                self._draw.polygon(((outline + (dx, dy)) * OVERSAMPLING).ravel().tolist(), fill=fill)

    def _stamp(self, shape, place, angle, length, width, color):
        turn = np.array([[np.cos(angle), np.sin(angle)], [-np.sin(angle), np.cos(angle)]])
        self.mark(shape * (length, width) @ turn + place, color)

    def _places(self, count):
        for place in self.rng.uniform(0, SIZE, (count, 2)):
            yield place, self.light[int(place[1]), int(place[0])]

    def daubs(self, count, size, contrast):
        """Flat brush marks in the wash's own colours."""
        for place, light in self._places(count):
            length = size * self.rng.uniform(0.6, 1.4)
            self._stamp(DISC, place, -UPRIGHT + self.rng.normal(0, 0.3), length, length * 0.6,
                        self.ramp(light + self.rng.normal(0, contrast)))
        return self

    def blades(self, count, length, contrast):
        """Little fans of standing grass."""
        for place, light in self._places(count):
            color = self.ramp(light + self.rng.normal(0.02, contrast))
            for lean in (-0.32, 0, 0.32):
                self._stamp(NEEDLE, place + (lean * 7, lean * 7), UPRIGHT + lean + self.rng.normal(0, 0.1),
                            length * self.rng.uniform(0.6, 1.2), 3.2, color)
        return self

    def litter(self, count, size, tints, shape=LEAF):
        """Leaves, petals or specks in colours of their own."""
        tints = tints.split()
        for place, light in self._places(count):
            length = size * self.rng.uniform(0.6, 1.3)
            color = rgb(tints[self.rng.integers(len(tints))]) * 0.72 + self.ramp(light) * 0.28
            self._stamp(shape, place, self.rng.uniform(0, 6.28), length, length * 0.6, color)
        return self

    def pebbles(self, count, size, ramp):
        ramp = Ramp(ramp)
        for place, light in self._places(count):
            length, tone = size * self.rng.uniform(0.45, 1.3), self.rng.uniform(0.15, 0.75)
            angle = self.rng.uniform(0, 3.14)
            self._stamp(DISC, place + (0, length * 0.24), angle, length * 1.1, length * 0.9, self.ramp(light - 0.3))
            self._stamp(DISC, place, angle, length, length * 0.8, ramp(tone))
            self._stamp(DISC, place - (0, length * 0.14), angle, length * 0.66, length * 0.5, ramp(tone + 0.2))
        return self

    def finish(self):
        image = self._image.resize((SIZE, SIZE), Image.BOX)
        detail = np.asarray(image.convert("L")).astype(float)
        height = 0.5 + self.height * 0.17 + (detail - detail.mean()) / detail.std() * 0.05
        image.putalpha(Image.fromarray((height.clip(0, 1) * 255).astype(np.uint8)))
        return image


def _ripples(name, waves, strength):
    """Wind-blown ridges: a slow rise and a steep lee."""
    rng = noise.seeded(name + " ripples")
    y, x = np.mgrid[0:SIZE, 0:SIZE] / SIZE
    phase = 2 * np.pi * (waves * y - (waves // 2) * x) + noise.band(rng, SIZE, 210) * 1.9
    return (np.sin(phase) + 0.4 * np.sin(2 * phase)) * strength * noise.smoothstep(-1.4, 1, noise.band(rng, SIZE, 240))


def _plates(name, count, crack, depth):
    border, value = noise.cells(noise.seeded(name + " plates"), SIZE, count, 3.5)
    return (value - 0.5) * 0.1 - (1 - noise.smoothstep(0, crack, border)) * depth


def grassland(name):
    ground = Ground(name, "4a7634 68943d 86ab49 a7c05b ccd67c").daubs(1500, 22, 0.035).blades(2300, 17, 0.085)
    return ground.litter(46, 5, "f6f2d8 f3dc62", DISC)


def temperate_forest(name):
    ground = Ground(name, "2b4f2d 406b33 59853a 789d45 a0b65a", 0.09).daubs(1500, 22, 0.045).blades(1300, 16, 0.09)
    return ground.litter(260, 10, "8c7a38 a8873c 6f6a30 b07438 8fa846")


def tropical_forest(name):
    ground = Ground(name, "3b4c30 526838 6a8440 8aa04c b4bc66", 0.1).daubs(1500, 22, 0.045).blades(1700, 20, 0.09)
    return ground.litter(260, 13, "2c7a40 7cbc4c a08a3a 8a6434")


def desert(name):
    ground = Ground(name, "b27a48 cf9a5a e2b670 efcd8c f8e3b0", 0.05, _ripples(name, 8, 0.1))
    return ground.daubs(1400, 4, 0.1).pebbles(22, 9, "9a6644 d8a870")


def tundra(name):
    ground = Ground(name, "565c44 72794f 909360 aeab78 cfc79c", 0.1).daubs(1900, 18, 0.06).blades(800, 12, 0.1)
    return ground.litter(200, 7, "a8683f c3c9ae 8b5a4a", DISC).pebbles(26, 11, "686c70 b9b8ae")


def snow_field(name):
    ground = Ground(name, "a9bfdd c9d9ec e3ecf6 f3f7fb ffffff", 0.075, _ripples(name, 4, 0.09))
    return ground.daubs(600, 14, 0.035).litter(420, 2.6, "ffffff", DISC)


def swamp_mud(name):
    ground = Ground(name, "37382a 4c4d30 626238 77793f 8d9649", 0.12).daubs(1700, 22, 0.05).blades(420, 17, 0.13)
    return ground.litter(240, 9, "5f8a3c 4b7438", DISC)


def volcanic(name):
    ground = Ground(name, "221d24 383037 4f4447 685a58 85756e", 0.07, _plates(name, 7, 3, 0.26))
    return ground.daubs(900, 6, 0.08).pebbles(50, 10, "2c272e 7c6f6c").litter(26, 3.5, "f0762c", DISC)


def pebble_beach(name):
    ground = Ground(name, "6a6a68 888680 a4a096 bdb8aa d6d0c0").daubs(1500, 6, 0.1)
    return ground.pebbles(520, 12, "737a84 a5a5a0 d6d0c0").pebbles(50, 22, "6a727e 9fa1a0 d0ccc0")


def sand_beach(name):
    ground = Ground(name, "c9a970 e0c388 eed7a0 f6e5b8 fdf3d4", 0.05, _ripples(name, 12, 0.045))
    return ground.daubs(2400, 3.4, 0.13).pebbles(12, 8, "b9a488 fbf3e2")


def warm_seabed(name):
    return Ground(name, "c4ab76 dbc48c e9d6a2 f2e3b6 f9eecc", 0.05, _ripples(name, 10, 0.09)).daubs(900, 4, 0.1)


def cold_seabed(name):
    return Ground(name, "62686a 7d8280 989a94 b0b0a6 c6c4b8").daubs(900, 8, 0.08).pebbles(170, 14, "6a737e c0c0b6")


def lake_bed(name):
    ground = Ground(name, "66593c 83744a 9f8f5e b7a775 cdbf92", 0.07).daubs(1300, 12, 0.05)
    return ground.pebbles(210, 11, "77766c a8a28c d2cab0").pebbles(22, 22, "6c706c 9c9c8c c8c4ae")


def lava(name):
    crust = _plates(name, 6, 15, 0.78)
    return Ground(name, "ffe27a ff9a26 e04a14 80221a 38181c", 0.06, crust + 0.36)


# Texture name -> painter.
PAINTERS = {paint.__name__: paint for paint in (
    grassland, temperate_forest, tropical_forest, desert, tundra, snow_field, swamp_mud, volcanic, pebble_beach,
    sand_beach, warm_seabed, cold_seabed, lake_bed, lava)}
