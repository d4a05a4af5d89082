"""The game's name in letters of chiselled amber. Each letter is an outline, then its holes, 100 units high."""

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

from .canvas import bleed, mix, ramp, rgb

LETTERS = [
    # Where it begins, and its contours.
    (0, [[(-6, -8), (88, 0), (83, 23), (55, 21), (53, 94), (41, 112), (28, 94), (28, 20), (2, 19)]]),
    (66, [[(33, 0), (57, 0), (92, 100), (65, 100), (59, 80), (31, 80), (25, 100), (-1, 100)],
          [(45, 29), (54, 61), (36, 61)]]),
    (165, [[(0, 0), (54, 0), (75, 18), (75, 44), (58, 58), (84, 106), (54, 100), (34, 64), (25, 64), (25, 100), (0, 100)],
           [(25, 20), (44, 20), (51, 26), (51, 38), (43, 45), (25, 45)]]),
    (243, [[(0, 0), (27, 0), (45, 64), (63, 0), (90, 0), (56, 100), (45, 112), (34, 100)]]),
    (341, [[(0, 0), (26, 0), (25, 100), (1, 100)]]),
    (377, [[(19, 0), (69, 0), (63, 22), (31, 21), (26, 27), (30, 33), (58, 44), (72, 60), (72, 82), (53, 100), (0, 100),
            (5, 77), (41, 79), (47, 73), (43, 65), (14, 54), (1, 39), (1, 17)]]),
    (459, [[(0, 0), (25, 0), (25, 39), (53, 39), (53, 0), (80, -8), (78, 94), (66, 112), (53, 94), (53, 61), (25, 61),
            (25, 100), (0, 100)]]),
]  # fmt: skip
SIZE = (600, 170)
ORIGIN = np.array([33, 28])
PIXELS_PER_UNIT = 4
BEVEL = 6.5
FACE = {-8: "fff4cf", 35: "ffd56e", 100: "f0953a"}
TO_LIGHT = np.array([-0.55, -0.83])
OUTLINE = (46, 26, 34)


def paint(chosen=LETTERS, frame=SIZE):
    size = tuple(side * PIXELS_PER_UNIT for side in frame)
    letters = Image.new("RGBA", size)
    for start, contours in chosen:
        _carve(letters, [(np.array(contour) + ORIGIN + (start, 0)) * PIXELS_PER_UNIT for contour in contours])
    return _framed(letters)


# The name as Korean players read it, in a rounded bold face, chiselled and framed as the Latin letters are.
KOREAN_NAME = "타르비시"
KOREAN_FONT = "/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf"


def paint_korean():
    size = tuple(side * PIXELS_PER_UNIT for side in SIZE)
    mask = Image.new("L", size)
    font = ImageFont.truetype(KOREAN_FONT, 118 * PIXELS_PER_UNIT)
    centre = (ORIGIN + (270, 50)) * PIXELS_PER_UNIT
    ImageDraw.Draw(mask).text(tuple(centre), KOREAN_NAME, 255, font, "mm")
    letters = Image.new("RGBA", size)
    _carve_mask(letters, mask)
    return _framed(letters)


def _framed(letters):
    size = letters.size
    outline = letters.getchannel("A").filter(ImageFilter.GaussianBlur(7)).point(lambda alpha: 255 * (alpha > 16))
    shadow = outline.filter(ImageFilter.GaussianBlur(26)).point(lambda alpha: alpha * 0.55)
    logo = Image.new("RGBA", size)
    for mask, drop in ((shadow, 22), (outline, 13), (outline, 0)):
        layer = Image.new("RGBA", size, OUTLINE)
        layer.putalpha(mask)
        logo.alpha_composite(layer, (0, drop))
    logo.alpha_composite(letters)
    return bleed(logo.resize((size[0] // 2, size[1] // 2), Image.LANCZOS))


ICON_SIDE = 64
# The frame, in units, of the first letter alone with its outline and shadow.
FIRST_LETTER_FRAME = (150, 170)
ICON_TILE = (35, 27, 33)
ICON_RIM = (240, 149, 58)


def paint_icon():
    """The window's icon: the logo's first letter on a dark tile with an amber rim, drawn large and then reduced."""
    scale = 4
    side = ICON_SIDE * scale
    tile = Image.new("RGBA", (side, side))
    ImageDraw.Draw(tile).rounded_rectangle(
        (0, 0, side - 1, side - 1), radius=side // 5, fill=ICON_TILE, outline=ICON_RIM, width=3 * scale
    )
    letter = paint(LETTERS[:1], FIRST_LETTER_FRAME)
    letter = letter.crop(letter.getbbox())
    letter.thumbnail((side * 0.8, side * 0.8), Image.LANCZOS)
    tile.alpha_composite(letter, ((side - letter.width) // 2, (side - letter.height) // 2))
    return tile.resize((ICON_SIDE, ICON_SIDE), Image.LANCZOS)


def _carve_mask(picture, mask):
    """As _carve, for letters given as a picture: the slope of the softened mask takes the light near the edges."""
    cover = np.array(mask) > 127
    soft = np.array(mask.filter(ImageFilter.GaussianBlur(BEVEL * PIXELS_PER_UNIT / 2)), dtype=float) / 255
    down, across = np.gradient(soft)
    slope = np.hypot(across, down)
    # Outwards is where the cover falls away; the light comes from the upper left.
    outward = -np.stack([across, down], axis=-1) / np.maximum(slope, 1e-6)[..., None]
    light = np.where(slope > 0.004, outward @ TO_LIGHT, 0)
    rows, columns = np.nonzero(cover)
    light = light[rows, columns][:, None]
    face = ramp(FACE, rows / PIXELS_PER_UNIT - ORIGIN[1])
    colours = mix(mix(face, rgb("fffbe8"), np.clip(light, 0, 1) * 0.75), rgb("a8481f"), np.clip(-light, 0, 1) * 0.72)
    pixels = np.array(picture)
    pixels[rows, columns] = np.column_stack([colours, np.full(len(rows), 255)])
    picture.paste(Image.fromarray(pixels))


def _carve(picture, contours):
    """Near an edge, a pixel slopes towards that edge and takes its light."""
    mask = Image.new("L", picture.size)
    for number, contour in enumerate(contours):
        ImageDraw.Draw(mask).polygon([tuple(point) for point in contour], fill=0 if number else 255)
    rows, columns = np.nonzero(np.array(mask))
    points = np.stack([columns, rows], axis=1).astype(float)

    nearest = np.full(len(points), np.inf)
    light = np.zeros(len(points))
    for number, contour in enumerate(contours):
        for start, end in zip(contour, np.roll(contour, -1, axis=0)):
            edge = (end - start).astype(float)
            along = np.clip((points - start) @ edge / (edge @ edge), 0, 1)
            distance = np.linalg.norm(points - start - along[:, None] * edge, axis=1)
            outward = np.array([edge[1], -edge[0]]) / np.linalg.norm(edge) * (-1 if number else 1)
            light = np.where(distance < nearest, outward @ TO_LIGHT, light)
            nearest = np.minimum(nearest, distance)

    light = np.where(nearest < BEVEL * PIXELS_PER_UNIT, light, 0)[:, None]
    face = ramp(FACE, rows / PIXELS_PER_UNIT - ORIGIN[1])
    colours = mix(mix(face, rgb("fffbe8"), light * 0.75), rgb("a8481f"), -light * 0.72)
    pixels = np.array(picture)
    pixels[rows, columns] = np.column_stack([colours, np.full(len(points), 255)])
    picture.paste(Image.fromarray(pixels))
