"""The sunset: sky, sun, far islands and sea in one opaque picture, and clouds that repeat sideways."""

import numpy as np
from PIL import Image

from .canvas import HEIGHT, HORIZON, SUN, WIDTH, Canvas, mix, ramp, rgb

SKY = {0: "1b2a4e", 150: "34416f", 290: "7d5b85", 390: "d27f78", 470: "f7a768", HORIZON: "ffd58a"}
SEA = {HORIZON: "e9a57c", 556: "a9798a", 600: "4f6a8e", 690: "235a7c", 800: "14405f", HEIGHT: "0d2b47"}
SUN_RADIUS = 54
# Middle, half width, height and colour.
FAR_ISLANDS = [(70, 170, 46, "c98483"), (480, 95, 50, "b0738a"), (590, 130, 28, "c98788"), (1540, 200, 70, "9c6f8e")]
# Middle, underside, length and height.
CLOUDS = [
    (170, 300, 420, 58), (470, 372, 330, 34), (330, 486, 300, 13), (860, 420, 380, 36), (1330, 215, 460, 70),
    (1120, 335, 300, 40), (1500, 400, 340, 32), (690, 478, 260, 14), (60, 120, 300, 36), (820, 62, 340, 26),
]  # fmt: skip


def paint_sky_and_sea():
    y, x = np.mgrid[:HEIGHT, :WIDTH].astype(float)
    distance = np.hypot(x - SUN[0], y - SUN[1])[..., None]
    sky = mix(ramp(SKY, y - 50 * (x / WIDTH) * (1 - y / HORIZON)), rgb("ffc877"), 0.7 * np.exp(-((distance / 200) ** 1.5)))
    for reach, strength in ((3.1, 0.07), (2.1, 0.12), (1.45, 0.22), (1, 1)):
        sky = mix(sky, rgb("fff3c9"), strength * np.clip(SUN_RADIUS * reach - distance, 0, 1))

    depth = np.maximum(y - HORIZON, 0)
    sun_path = np.exp(-(((x - SUN[0]) / (70 + depth * 0.55)) ** 2)) * np.exp(-depth / 190)
    sea = mix(ramp(SEA, y), rgb("ffbe73"), 0.8 * sun_path[..., None])

    # A little noise keeps the long gradients from showing bands.
    colours = np.where((y < HORIZON)[..., None], sky, sea) + np.random.default_rng(1).uniform(-1, 1, sky.shape)
    picture = Image.fromarray(np.clip(colours, 0, 255).astype(np.uint8)).convert("RGBA")
    return Image.alpha_composite(picture, _paint_far_islands()).convert("RGB")


def _paint_far_islands():
    random = np.random.default_rng(4)
    canvas = Canvas()
    for middle, half_width, height, colour in FAR_ISLANDS:
        steps = np.linspace(-1, 1, 9)
        ridge = [(middle + s * half_width, HORIZON - height * (1 - abs(s)) * random.uniform(0.6, 1.1)) for s in steps]
        canvas.polygon(ridge, rgb(colour))
        for left, right in zip(ridge, ridge[1:]):
            if (right[1] < left[1]) == (middle > SUN[0]):
                canvas.polygon([left, right, (right[0] - 8, HORIZON)], mix(rgb(colour), rgb("ffc58a"), 0.22))
    return canvas.finish()


def paint_clouds():
    canvas = Canvas()
    for index, cloud in enumerate(CLOUDS):
        for shift in (-WIDTH, 0, WIDTH):
            _paint_cloud(canvas, np.random.default_rng(index), cloud[0] + shift, *cloud[1:])
    return canvas.finish()


def _paint_cloud(canvas, random, middle, underside, length, height):
    """A ridge of facets over a flat underside, which catches the low sun."""
    lowness = underside / HORIZON
    top = mix(rgb("4a4f80"), rgb("eb9a86"), lowness**1.6)
    belly = mix(rgb("a9728e"), rgb("ffe0a6"), lowness * 1.15)
    steps = np.linspace(-1, 1, 12)
    xs = middle + steps * length / 2 + random.uniform(-9, 9, steps.size)
    heights = height * (1 - steps**2) ** 1.5 * random.uniform(0.55, 1.1, steps.size)
    crest = np.stack([xs, underside - heights], axis=1)
    waist = np.stack([xs + 12, underside - heights * random.uniform(0.2, 0.42, steps.size)], axis=1)
    base = np.stack([xs, underside + heights * 0.06], axis=1)
    for i in range(steps.size - 1):
        for upper, lower, warmth in ((crest, waist, 0.12), (waist, base, 0.75)):
            for facet in ([upper[i], upper[i + 1], lower[i]], [upper[i + 1], lower[i + 1], lower[i]]):
                canvas.polygon(facet, mix(top, belly, warmth + random.uniform(-0.12, 0.2)), 0.88)
