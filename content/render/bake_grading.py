"""Bakes what the screen passes read: each climate's light over the day, the lens textures and the photo logo."""
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

INPUTS = []

RAMP_ROWS = 192
LENS_SIZE = (320, 180)
# The lens's glow at its brightest: the grading's `LensGlow` is its colour there.
GLOW_PEAK = 1.1
LOGO_FONT = "/usr/share/fonts/truetype/nanum/NanumSquareB.ttf"

# Hour: the light that the picture is multiplied by, and the haze that lifts its shadows.
TEMPERATE_DAY = {
    0: ((0.30, 0.39, 0.66), (0.010, 0.022, 0.060)),
    4: ((0.30, 0.39, 0.66), (0.010, 0.022, 0.060)),
    5.2: ((0.62, 0.60, 0.84), (0.050, 0.035, 0.100)),
    6.2: ((1.00, 0.85, 0.84), (0.085, 0.035, 0.085)),
    7.5: ((1.00, 0.93, 0.84), (0.060, 0.045, 0.040)),
    10: ((1.00, 0.99, 0.96), (0.000, 0.005, 0.015)),
    15: ((1.00, 0.99, 0.96), (0.000, 0.005, 0.015)),
    17.5: ((1.00, 0.92, 0.76), (0.060, 0.025, 0.010)),
    19.3: ((1.00, 0.77, 0.55), (0.115, 0.020, 0.040)),
    20.5: ((0.70, 0.54, 0.68), (0.060, 0.016, 0.080)),
    21.6: ((0.30, 0.39, 0.66), (0.010, 0.022, 0.060)),
    24: ((0.30, 0.39, 0.66), (0.010, 0.022, 0.060)),
}

# Climate: a factor on the light at all hours, and haze added to it.
CLIMATES = {
    "grassland": ((1.00, 1.00, 1.00), (0.000, 0.000, 0.000)),
    "tropical": ((1.00, 1.00, 0.95), (0.000, 0.012, 0.010)),
    "snow": ((0.94, 0.98, 1.00), (0.005, 0.012, 0.030)),
    "volcanic": ((1.00, 0.92, 0.86), (0.035, 0.010, 0.000)),
}


# The prologue's train grades by bands of its own in place of hours, six of them from the bottom: a lightning flash,
# the rainy night between flashes, three of the tunnel's dark, and the day outside. The rainy night is where the
# raptor is fought: dark and blue, but light enough that the player sees it among the seats.
PROLOGUE_BANDS = (
    ((1.00, 1.00, 1.00), (0.220, 0.260, 0.360)),
    ((0.56, 0.62, 0.84), (0.030, 0.045, 0.090)),
    ((0.20, 0.20, 0.24), (0.000, 0.000, 0.010)),
    ((0.12, 0.12, 0.15), (0.000, 0.000, 0.000)),
    ((0.20, 0.20, 0.24), (0.000, 0.000, 0.010)),
    ((1.00, 0.98, 0.93), (0.010, 0.008, 0.012)),
)


def to_picture(values):
    return Image.fromarray(np.round(np.clip(values, 0, 1) * 255).astype(np.uint8))


def ramp(tint, added_haze):
    """Two texels a row, light and haze, with midnight at the bottom."""
    hours = (np.arange(RAMP_ROWS)[::-1] + 0.5) / RAMP_ROWS * 24
    keys = np.array(list(TEMPERATE_DAY.values())).reshape(len(TEMPERATE_DAY), -1)
    rows = np.stack([np.interp(hours, list(TEMPERATE_DAY), column) for column in keys.T], axis=1).reshape(-1, 2, 3)
    return to_picture(np.stack([rows[:, 0] * tint, rows[:, 1] + added_haze], axis=1))


def prologue_ramp():
    band = (np.arange(RAMP_ROWS)[::-1] * len(PROLOGUE_BANDS)) // RAMP_ROWS
    return to_picture(np.array([PROLOGUE_BANDS[index] for index in band]))


def lens_coordinates():
    return np.meshgrid(np.linspace(0, 1, LENS_SIZE[0]), np.linspace(0, 1, LENS_SIZE[1]))


def overlay():
    """Sunlight spilling in from the top left, with faint shafts: its strength, in grey, over GLOW_PEAK. The grading
    gives it its colour, so that it reads one channel instead of three."""
    x, y = lens_coordinates()
    across, down = (x + 0.1) * 1.6, y + 0.25
    shafts = 1 + 0.18 * np.sin(np.arctan2(down, across) * 23)
    glow = np.exp(-(across**2 + down**2) * 1.3) * shafts
    return to_picture(glow / GLOW_PEAK)


def logo(name="T A R V I S H"):
    """The game's name in cream letters on a soft shadow; Korean players read it in Hangul."""
    lettering = Image.new("L", (400, 96))
    ImageDraw.Draw(lettering).text((200, 48), name, 255, ImageFont.truetype(LOGO_FONT, 56), "mm")
    picture = Image.new("RGBA", lettering.size)
    picture.putalpha(lettering.filter(ImageFilter.GaussianBlur(5)))
    picture.paste((255, 246, 224, 255), mask=lettering)
    return picture


def bake(out: Path):
    folder = out / "render"
    (folder / "lens").mkdir(parents=True)
    for name, (tint, haze) in CLIMATES.items():
        ramp(tint, haze).save(folder / f"ramp_{name}.png")
    prologue_ramp().save(folder / "ramp_prologue.png")
    overlay().save(folder / "lens/overlay.png")
    logo().save(folder / "photo_logo.png")
    logo("타 르 비 시").save(folder / "photo_logo_korean.png")
