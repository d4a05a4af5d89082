"""Draws the PC pointer's pictures: each kind's own, a pressed one (smaller and darker) and a refused one (greyed,
with a red bar), as PNGs that the cursor manager hands to the window."""

import io
import subprocess
from pathlib import Path

from PIL import Image, ImageDraw, ImageEnhance

INPUTS = ["content/ui/cursors/*.svg"]
HERE = Path(__file__).resolve().parent
PIXELS = 32


def _rasterise(path):
    png = subprocess.run(["rsvg-convert", "-w", str(PIXELS), "-h", str(PIXELS), str(path)], check=True,
                         stdout=subprocess.PIPE).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def _pressed(picture):
    darker = ImageEnhance.Brightness(picture).enhance(0.82)
    small = darker.resize((PIXELS * 7 // 8, PIXELS * 7 // 8), Image.LANCZOS)
    canvas = Image.new("RGBA", (PIXELS, PIXELS))
    canvas.paste(small, (1, 1), small)
    return canvas


def _refused(picture):
    grey = ImageEnhance.Color(picture).enhance(0.15)
    grey = ImageEnhance.Brightness(grey).enhance(0.75)
    mark = ImageDraw.Draw(grey)
    mark.ellipse((18, 18, 30, 30), fill=(42, 36, 24, 255))
    mark.ellipse((19, 19, 29, 29), outline=(232, 98, 79, 255), width=2)
    mark.line((21, 27, 27, 21), fill=(232, 98, 79, 255), width=2)
    return grey


def bake(out: Path):
    folder = out / "ui" / "cursors"
    folder.mkdir(parents=True, exist_ok=True)
    for path in sorted(HERE.glob("*.svg")):
        picture = _rasterise(path)
        picture.save(folder / f"{path.stem}.png")
        _pressed(picture).save(folder / f"{path.stem}_clicked.png")
        _refused(picture).save(folder / f"{path.stem}_disabled.png")
