"""Paints the pictures of the warp rush's help cards: flat shapes under a high sky, in the colours of its screens."""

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


def bake(out: Path):
    folder = out / "ui" / "cardnews"
    folder.mkdir(parents=True, exist_ok=True)
    for name, paint in {"warp_rush_expedition": expedition, "warp_rush_craters": craters,
                        "warp_rush_return": homecoming, "interior_cosy": cosy_room,
                        "interior_furnished": furnished_set, "techsupport_estimate": estimate_sheet,
                        "techsupport_locks": locked_tags}.items():
        paint().save(folder / f"{name}.png", compress_level=3)
