"""Synthesises every sound as a WAV file, and publishes the banks of banks/ with their list for each platform."""
import json
import shutil
from pathlib import Path
from xml.etree import ElementTree

import ambience
import companions
import effects
import interface
import music_box
import prologue
import theme
import voices
from synth import save

INPUTS = ["content/sounds/banks/*.xml"]
PLATFORMS = ["Android", "Windows"]


def listing(bank):
    names = [event.get("key") for event in ElementTree.parse(bank).find("events")]
    events = [{"Name": name, "ObjectPath": f"\\Events\\{bank.stem}\\{name}"} for name in names]
    return {"Language": "SFX", "ShortName": bank.stem, "Path": f"{bank.stem}.bnk", "IncludedEvents": events}


def bake(out):
    for module in (ambience, companions, effects, interface, music_box, prologue, theme, voices):
        for name, samples in module.sounds().items():
            save(out / "sounds" / module.__name__ / f"{name}.wav", samples)
    banks = sorted(Path(__file__).with_name("banks").glob("*.xml"))
    for platform in PLATFORMS:
        folder = out / "SoundBanks" / platform
        folder.mkdir(parents=True)
        for bank in banks:
            shutil.copy(bank, folder / f"{bank.stem}.bnk.bytes")
        info = {"SoundBanksInfo": {"SoundBanks": [listing(bank) for bank in banks]}}
        (folder / "SoundbanksInfo.json").write_text(json.dumps(info, indent=1))
