"""Draws the sample tribes' emblems as the 32 by 32 PNGs that players send from the emblem editor, for the online test
world and the gallery to serve as a gateway would."""

import subprocess
from pathlib import Path

INPUTS = ["content/ui/emblems/*.svg"]
HERE = Path(__file__).resolve().parent
PIXELS = 32


def bake(out: Path):
    folder = out / "ui" / "emblems"
    folder.mkdir(parents=True, exist_ok=True)
    for path in sorted(HERE.glob("*.svg")):
        subprocess.run(["rsvg-convert", "-w", str(PIXELS), "-h", str(PIXELS), "-o", str(folder / f"{path.stem}.png"),
                        str(path)], check=True)
