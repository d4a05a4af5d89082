"""Paints the pictures of the warp rush's help cards: flat shapes under a high sky, in the colours of its screens."""

import math
from pathlib import Path

from PIL import Image, ImageDraw

INPUTS = []

SIZE = (1024, 432)
NIGHT, DUSK, SEA, SAND, GRASS = (46, 34, 72), (98, 70, 120), (31, 79, 99), (214, 190, 140), (98, 140, 80)
RIFT, AMBER = (196, 139, 214), (242, 193, 78)
STONES = [((242, 193, 78), (184, 134, 43)), ((95, 176, 216), (47, 111, 147)), ((143, 196, 106), (79, 127, 54))]


def sky(draw):
    for y in range(SIZE[1]):
        t = y / SIZE[1]
        draw.line([(0, y), (SIZE[0], y)], fill=tuple(int(a + (b - a) * t) for a, b in zip(NIGHT, DUSK)))


def island(draw, top=300):
    draw.rectangle([0, top, SIZE[0], SIZE[1]], fill=SEA)
    draw.ellipse([120, top - 60, 900, top + 90], fill=SAND)
    draw.ellipse([200, top - 80, 820, top + 40], fill=GRASS)


def stone(draw, x, y, size, colours):
    light, dark = colours
    draw.polygon([(x, y - size), (x + size * 0.7, y - size * 0.3), (x + size * 0.5, y + size * 0.7),
                  (x - size * 0.5, y + size * 0.7), (x - size * 0.7, y - size * 0.3)], fill=dark)
    draw.polygon([(x, y - size), (x + size * 0.7, y - size * 0.3), (x, y)], fill=light)


def rift(draw, x, y, radius):
    for step in range(6):
        r = radius - step * 6
        draw.ellipse([x - r, y - r * 0.6, x + r, y + r * 0.6], outline=RIFT, width=4)


def expedition():
    picture = Image.new("RGB", SIZE)
    draw = ImageDraw.Draw(picture)
    sky(draw)
    island(draw)
    rift(draw, 512, 170, 120)
    for index in range(6):
        x = 330 + index * 72
        draw.ellipse([x - 14, 222, x + 14, 250], fill=(60, 46, 36))
        draw.rectangle([x - 10, 246, x + 10, 292], fill=(120, 90, 60))
    return picture


def craters():
    picture = Image.new("RGB", SIZE)
    draw = ImageDraw.Draw(picture)
    sky(draw)
    island(draw, 280)
    for index, (x, y) in enumerate([(300, 260), (520, 240), (740, 262)]):
        draw.ellipse([x - 90, y - 26, x + 90, y + 26], fill=(70, 58, 48))
        stone(draw, x, y - 24, 34, STONES[index])
    return picture


def homecoming():
    picture = Image.new("RGB", SIZE)
    draw = ImageDraw.Draw(picture)
    sky(draw)
    island(draw, 320)
    draw.polygon([(430, 300), (600, 300), (570, 330), (460, 330)], fill=(120, 84, 52))
    draw.polygon([(515, 180), (515, 292), (600, 292)], fill=(236, 226, 200))
    draw.ellipse([820, 60, 900, 140], fill=AMBER)
    for index in range(3):
        stone(draw, 250 + index * 60, 280, 22, STONES[index])
    return picture


WOOD, DARK_WOOD, CLOTH, LEAF = (160, 112, 63), (95, 64, 48), (214, 160, 122), (111, 154, 66)


def room(draw):
    """The inside of a house seen from its open side: plank walls, a floor, warm light from the left."""
    draw.rectangle([0, 0, SIZE[0], SIZE[1]], fill=DARK_WOOD)
    for x in range(0, SIZE[0], 96):
        draw.rectangle([x, 0, x + 90, 300], fill=WOOD)
    draw.rectangle([0, 300, SIZE[0], SIZE[1]], fill=(120, 84, 52))
    draw.polygon([(0, 0), (300, 0), (520, 432), (0, 432)], fill=(255, 214, 140, 40))


def cosy_room():
    picture = Image.new("RGB", SIZE)
    draw = ImageDraw.Draw(picture, "RGBA")
    room(draw)
    draw.rectangle([120, 230, 420, 320], fill=CLOTH)
    draw.rectangle([120, 200, 180, 320], fill=DARK_WOOD)
    draw.ellipse([600, 140, 700, 240], fill=LEAF)
    draw.rectangle([630, 230, 670, 320], fill=(150, 90, 60))
    draw.ellipse([820, 60, 900, 140], fill=AMBER)
    return picture


def furnished_set():
    picture = Image.new("RGB", SIZE)
    draw = ImageDraw.Draw(picture, "RGBA")
    room(draw)
    draw.rectangle([400, 220, 640, 240], fill=WOOD)
    for x in (420, 600):
        draw.rectangle([x, 240, x + 16, 330], fill=DARK_WOOD)
    for x in (330, 680):
        draw.rectangle([x, 250, x + 50, 270], fill=WOOD)
        draw.rectangle([x + 4, 200, x + 12, 330], fill=DARK_WOOD)
    draw.rectangle([90, 250, 280, 330], fill=CLOTH)
    return picture


IRON, PAPER, INK, GLOW = (65, 68, 76), (236, 226, 200), (70, 58, 48), (255, 214, 140, 60)


def bench(draw):
    """A heavy bench under a lamp, with a knife laid on it."""
    room(draw)
    draw.polygon([(560, 0), (660, 0), (900, 432), (420, 432)], fill=GLOW)
    draw.rectangle([200, 250, 820, 272], fill=DARK_WOOD)
    for x in (220, 780):
        draw.rectangle([x, 272, x + 24, 380], fill=DARK_WOOD)
    draw.rectangle([620, 120, 630, 250], fill=IRON)
    draw.polygon([(590, 110), (680, 110), (660, 90), (610, 90)], fill=AMBER)
    draw.polygon([(300, 238), (460, 232), (470, 240), (300, 246)], fill=(200, 204, 210))
    draw.rectangle([260, 236, 300, 248], fill=WOOD)


def estimate_sheet():
    picture = Image.new("RGB", SIZE)
    draw = ImageDraw.Draw(picture, "RGBA")
    bench(draw)
    draw.polygon([(700, 150), (860, 140), (880, 330), (715, 340)], fill=PAPER)
    for row in range(4):
        y = 180 + row * 36
        draw.line([(725, y), (850, y - 8)], fill=INK, width=5)
        draw.polygon([(860, y - 18), (870, y - 6), (850, y - 6)], fill=(140, 196, 106) if row % 2 == 0 else (224, 96, 79))
    return picture


def locked_tags():
    picture = Image.new("RGB", SIZE)
    draw = ImageDraw.Draw(picture, "RGBA")
    bench(draw)
    for index, locked in enumerate((True, False, True)):
        x = 640 + index * 110
        draw.rounded_rectangle([x, 150, x + 80, 230], 16, fill=(242, 193, 78) if locked else (113, 113, 107))
        draw.arc([x + 18, 110, x + 62, 170], 180, 360, fill=INK, width=10)
    return picture


DAY_TOP, DAY_LOW, MEADOW, MEADOW_DARK = (120, 178, 214), (196, 222, 226), (128, 172, 78), (98, 142, 60)
MOSS_BODY, MOSS_TOP, FLOWER = (112, 86, 66), (126, 168, 72), (240, 200, 72)
REED_BODY, REED_DARK, REED_LEGS = (52, 140, 140), (34, 102, 104), (232, 134, 52)
TUFT_BODY, TUFT_SHADE = (240, 226, 196), (206, 186, 150)
FIGURE_SHIRT, FIGURE_LEGS, FIGURE_HAIR = (58, 96, 150), (46, 46, 56), (238, 200, 110)
SHADOW = (40, 60, 30, 70)


def meadow(draw, horizon=210):
    """A clear day over grass, seen from high up: the far edge of the meadow under a pale sky."""
    for y in range(horizon):
        t = y / horizon
        draw.line([(0, y), (SIZE[0], y)], fill=tuple(int(a + (b - a) * t) for a, b in zip(DAY_TOP, DAY_LOW)))
    draw.rectangle([0, horizon, SIZE[0], SIZE[1]], fill=MEADOW)
    for index in range(14):
        x = (index * 151) % SIZE[0]
        y = horizon + 30 + (index * 67) % (SIZE[1] - horizon - 40)
        draw.polygon([(x, y), (x + 10, y - 22), (x + 20, y)], fill=MEADOW_DARK)


def ground_shadow(draw, x, y, width):
    draw.ellipse([x - width, y - width * 0.18, x + width, y + width * 0.18], fill=SHADOW)


def mossback(draw, x, y, scale=1.0):
    """A heavy beast with a garden on its back."""
    s = scale
    ground_shadow(draw, x, y, 110 * s)
    for leg in (-70, -30, 30, 70):
        draw.rectangle([x + leg * s - 11 * s, y - 50 * s, x + leg * s + 11 * s, y], fill=MOSS_BODY)
    draw.polygon([(x - 95 * s, y - 45 * s), (x - 80 * s, y - 120 * s), (x + 70 * s, y - 125 * s),
                  (x + 95 * s, y - 50 * s)], fill=MOSS_BODY)
    draw.polygon([(x + 85 * s, y - 100 * s), (x + 140 * s, y - 95 * s), (x + 135 * s, y - 55 * s),
                  (x + 90 * s, y - 55 * s)], fill=(98, 74, 56))
    draw.polygon([(x - 85 * s, y - 115 * s), (x - 60 * s, y - 150 * s), (x + 50 * s, y - 155 * s),
                  (x + 75 * s, y - 120 * s)], fill=MOSS_TOP)
    for dx in (-40, 0, 35):
        draw.ellipse([x + dx * s - 7 * s, y - 152 * s, x + dx * s + 7 * s, y - 138 * s], fill=FLOWER)


def reedrunner(draw, x, y, scale=1.0):
    """A long-legged runner with a reed-green coat."""
    s = scale
    ground_shadow(draw, x, y, 60 * s)
    for leg in (-12, 12):
        draw.line([(x + leg * s, y - 80 * s), (x + leg * s + 6 * s, y)], fill=REED_LEGS, width=max(2, int(7 * s)))
    draw.polygon([(x - 55 * s, y - 90 * s), (x - 20 * s, y - 130 * s), (x + 40 * s, y - 120 * s),
                  (x + 30 * s, y - 75 * s), (x - 30 * s, y - 70 * s)], fill=REED_BODY)
    draw.polygon([(x + 25 * s, y - 120 * s), (x + 45 * s, y - 210 * s), (x + 60 * s, y - 205 * s),
                  (x + 42 * s, y - 110 * s)], fill=REED_DARK)
    draw.polygon([(x + 40 * s, y - 215 * s), (x + 70 * s, y - 220 * s), (x + 88 * s, y - 205 * s),
                  (x + 58 * s, y - 198 * s)], fill=REED_BODY)
    draw.polygon([(x + 86 * s, y - 210 * s), (x + 106 * s, y - 204 * s), (x + 86 * s, y - 200 * s)], fill=REED_LEGS)


def tuftling(draw, x, y, scale=1.0):
    """A small round ball of fluff that trots after people."""
    s = scale
    ground_shadow(draw, x, y, 40 * s)
    draw.ellipse([x - 42 * s, y - 78 * s, x + 42 * s, y - 4 * s], fill=TUFT_SHADE)
    draw.ellipse([x - 38 * s, y - 82 * s, x + 36 * s, y - 14 * s], fill=TUFT_BODY)
    for ear in (-20, 14):
        draw.polygon([(x + ear * s, y - 76 * s), (x + ear * s + 6 * s, y - 100 * s), (x + ear * s + 14 * s, y - 74 * s)],
                     fill=TUFT_SHADE)
    for eye in (-12, 10):
        draw.ellipse([x + eye * s - 4 * s, y - 56 * s, x + eye * s + 4 * s, y - 48 * s], fill=INK)


def figure(draw, x, y):
    """A castaway seen from high up, about as tall as a mossback's back."""
    ground_shadow(draw, x, y, 34)
    draw.rectangle([x - 14, y - 60, x - 3, y], fill=FIGURE_LEGS)
    draw.rectangle([x + 3, y - 60, x + 14, y], fill=FIGURE_LEGS)
    draw.polygon([(x - 20, y - 60), (x - 16, y - 120), (x + 16, y - 120), (x + 20, y - 60)], fill=FIGURE_SHIRT)
    draw.ellipse([x - 18, y - 158, x + 18, y - 118], fill=(240, 198, 160))
    draw.chord([x - 20, y - 162, x + 20, y - 124], 180, 360, fill=FIGURE_HAIR)


def pets_following():
    picture = Image.new("RGB", SIZE)
    draw = ImageDraw.Draw(picture, "RGBA")
    meadow(draw)
    figure(draw, 560, 330)
    tuftling(draw, 660, 350, 0.9)
    reedrunner(draw, 360, 360, 0.9)
    for index in range(5):
        draw.ellipse([470 - index * 40, 380 + index * 6, 484 - index * 40, 388 + index * 6], fill=MEADOW_DARK)
    return picture


def pasture():
    picture = Image.new("RGB", SIZE)
    draw = ImageDraw.Draw(picture, "RGBA")
    meadow(draw, 170)
    for x in range(60, SIZE[0], 120):
        draw.rectangle([x, 230, x + 12, 300], fill=WOOD)
    draw.rectangle([40, 246, SIZE[0] - 40, 256], fill=WOOD)
    draw.rectangle([40, 276, SIZE[0] - 40, 286], fill=WOOD)
    mossback(draw, 330, 390, 0.9)
    reedrunner(draw, 620, 380, 0.8)
    tuftling(draw, 800, 400, 0.9)
    tuftling(draw, 880, 370, 0.7)
    return picture


SLICES = [(242, 193, 78), (95, 176, 216), (143, 196, 106), (214, 112, 96), (196, 139, 214), (236, 226, 200)]


def milestone_wheel():
    picture = Image.new("RGB", SIZE)
    draw = ImageDraw.Draw(picture, "RGBA")
    meadow(draw)
    cx, cy, r = 640, 220, 170
    draw.ellipse([cx - r - 12, cy - r - 12, cx + r + 12, cy + r + 12], fill=DARK_WOOD)
    for index in range(12):
        draw.pieslice([cx - r, cy - r, cx + r, cy + r], index * 30 - 90, index * 30 - 60,
                      fill=SLICES[index % len(SLICES)], outline=DARK_WOOD, width=3)
    draw.ellipse([cx - 30, cy - 30, cx + 30, cy + 30], fill=AMBER, outline=DARK_WOOD, width=4)
    draw.polygon([(cx - 18, cy - r - 30), (cx + 18, cy - r - 30), (cx, cy - r + 10)], fill=(250, 246, 236))
    tuftling(draw, 300, 400, 1.3)
    return picture


def skills_and_rank():
    picture = Image.new("RGB", SIZE)
    draw = ImageDraw.Draw(picture, "RGBA")
    meadow(draw)
    mossback(draw, 470, 380, 1.2)
    for index in range(3):
        x, y, size = 700 + index * 80, 110, 30
        points = []
        for corner in range(10):
            radius = size if corner % 2 == 0 else size * 0.45
            angle = math.pi / 2 + corner * math.pi / 5
            points.append((x + radius * math.cos(angle), y - radius * math.sin(angle)))
        draw.polygon(points, fill=AMBER if index < 2 else (113, 113, 107))
    for ring in range(3):
        draw.arc([560 - ring * 30, 150 - ring * 30, 700 + ring * 30, 290 + ring * 30], 200, 340,
                 fill=(255, 240, 180, 160 - ring * 40), width=6)
    return picture


def bake(out: Path):
    folder = out / "ui" / "cardnews"
    folder.mkdir(parents=True, exist_ok=True)
    for name, paint in {"warp_rush_expedition": expedition, "warp_rush_craters": craters,
                        "warp_rush_return": homecoming, "interior_cosy": cosy_room,
                        "interior_furnished": furnished_set, "techsupport_estimate": estimate_sheet,
                        "techsupport_locks": locked_tags, "pet_renewal_following": pets_following,
                        "pet_renewal_pasture": pasture, "pet_renewal_milestones": milestone_wheel,
                        "pet_renewal_skills": skills_and_rank}.items():
        paint().save(folder / f"{name}.png", compress_level=3)
