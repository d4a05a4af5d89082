"""Painters of the textures that are neither ground nor sprite: waves, masks, roads and the cloud."""

import numpy as np
from PIL import Image

from . import noise
from .colors import Ramp
from .ground import SIZE, Ground
from .noise import smoothstep


def _image(*channels):
    return Image.fromarray((np.dstack(channels).clip(0, 1) * 255).astype(np.uint8))


def waves():
    """A net of light, soft swell, foam lace and glints."""
    rng = noise.seeded("waves")
    net = 1 - smoothstep(0.3, 3.4, noise.cells(rng, SIZE, 8, 6)[0])
    net *= smoothstep(-1.3, 0.9, noise.band(rng, SIZE, 130))
    swell = 0.5 + noise.fractal(rng, SIZE, 210, 3, 0.45) * 0.19
    lace = 0.8 - smoothstep(0, 8, noise.cells(rng, SIZE, 22, 2.5)[0]) * 0.6 + noise.band(rng, SIZE, 60) * 0.09
    return _image(net, swell, lace, smoothstep(0.9, 2.6, noise.band(rng, SIZE, 24)))


def ground_mask():
    """Light and warmth over a whole chunk, and a fine grain."""
    rng = noise.seeded("ground mask")
    light, warmth = (0.5 + noise.fractal(rng, 256, wavelength, 3, 0.55) * 0.17 for wavelength in (80, 110))
    return _image(light, warmth, 0.5 + noise.fractal(rng, 256, 50, 4, 0.8) * 0.16)


def damage():
    """Cracks that are laid over a worn structure."""
    cracks = smoothstep(0, 2, noise.cells(noise.seeded("damage"), 256, 5, 4)[0])
    return _image(*[0.35 + 0.65 * cracks] * 3)


def slopes(ground):
    """The companion of a ground texture for the PC renderer: its slope along x and z, and its roughness."""
    height = np.asarray(ground.convert("L").resize((SIZE // 2,) * 2, Image.BOX)) / 255
    along_x, along_z = np.roll(height, 1, 1) - np.roll(height, -1, 1), np.roll(height, -1, 0) - np.roll(height, 1, 0)
    return _image(0.5 + along_x * 2, 0.5 + along_z * 2, 1 - height * 0.3)


def cloud():
    """Its shadow's shape, black all round the edge. Alpha is the shape too: it tells where there is none at all."""
    y, x = np.mgrid[-1:1:256j, -1:1:256j]
    billows = noise.fractal(noise.seeded("cloud"), 256, 100, 4, 0.5) * 0.13
    shape = _image(*[smoothstep(0, 0.16, 0.6 - np.hypot(x, y) + billows) * smoothstep(1, 0.85, np.hypot(x, y))] * 4)
    # Read without filtering, which costs the grading far less at every pixel: twice as fine, its steps are too small
    # to see.
    return shape.resize((512, 512), Image.BILINEAR)


def _courses(name, ramp, rows, columns, joint):
    """Rectangles laid in staggered rows."""
    rng = noise.seeded(name)
    y, x = np.mgrid[0:SIZE, 0:SIZE] / SIZE
    row = (y * rows).astype(int)
    along = (x * columns + row * 0.5) % columns
    to_joint = np.minimum((0.5 - np.abs(y * rows % 1 - 0.5)) / rows, (0.5 - np.abs(along % 1 - 0.5)) / columns) * SIZE
    return _paving(name, ramp, to_joint, rng.random((rows, columns))[row, along.astype(int)], joint)


def _paving(name, ramp, to_joint, tone, joint):
    laid = smoothstep(0.4, joint, to_joint)
    light = (0.45 + tone * 0.35 + noise.fractal(noise.seeded(name), SIZE, 40, 3, 0.7) * 0.04) * (0.2 + 0.8 * laid)
    return _image(*np.moveaxis(Ramp(ramp)(light) / 255, 2, 0), laid * (0.35 + 0.5 * tone))


def roads():
    """Dirt and stone in the lower half, planks and bricks in the upper. Alpha frays a road's edge."""
    dirt = Ground("road dirt", "7d5d3c 9c7a4e b6945f c9aa74 ddc38f").daubs(1400, 12, 0.06)
    dirt.pebbles(70, 9, "8c8068 d8ceb4")
    flags = noise.cells(noise.seeded("flags"), SIZE, 7, 2)
    stone = _paving("road stone", "5c5a48 85837a a7a498 c4c0b0 e0dbc8", *flags, 5)
    plank = _courses("road plank", "3f2a1e 77502f a0723f bd9055 d8b074", 10, 2, 3.5)
    brick = _courses("road brick", "6d5c50 8f4f3a ad5f42 c67c54 dba070", 14, 7, 3)
    sheet = Image.new("RGBA", (SIZE * 2, SIZE * 2))
    for picture, corner in ((dirt.finish(), (0, SIZE)), (stone, (SIZE, SIZE)), (plank, (0, 0)), (brick, (SIZE, 0))):
        sheet.paste(picture, corner)
    return sheet


def road_masks():
    """Side by side in quarters: a lone piece, a dead end (at the top) and a link."""
    y, x = np.mgrid[1:-1:128j, -1:1:128j]
    reaches = (np.hypot(x, y), np.hypot(x, np.maximum(y - 0.35, 0) / 0.65), np.abs(x), np.ones(x.shape))
    return _image(*[np.hstack([smoothstep(1, 0.55, reach) for reach in reaches])] * 3)
