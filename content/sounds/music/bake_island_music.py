"""Bakes the island's music: composed as MIDI files and played with the General MIDI sound font that the instruments
use, one piece for each kind of island (two for the risky ones, by their level), for each kind of fight, for the
balloon and for the warphole; the loops of the PvP island's brawl, one for the calm and two for its storm, between
which the music turns as the storm comes; and those of the warp rush, one for its lobby, one for the set-off and one
for each of its first three days, each darker and quicker than the one before as the oil fog thickens."""
import subprocess
import tempfile
import wave
from pathlib import Path

import numpy as np

from composer import DORIAN, MAJOR, MINOR, PHRYGIAN, Piece, compose
from sounds.synth import RATE, save

INPUTS = ["content/sounds/synth.py"]
SOUND_FONT = "/usr/share/sounds/sf2/default-GM.sf2"
FADE_SECONDS = 3

# Programs: 0 piano, 8 celesta, 10 music box, 11 vibraphone, 12 marimba, 21 accordion, 24 nylon guitar, 32 acoustic
# bass, 33 finger bass, 42 cello, 44 tremolo strings, 45 pizzicato, 46 harp, 47 timpani, 48 strings, 52 choir, 57
# trombone, 60 horn, 61 brass, 68 oboe, 71 clarinet, 73 flute, 75 pan flute, 89 warm pad, 94 halo pad, 116 taiko.
PIECES = [
    Piece("island_day", 84, 60, MAJOR, [1, 6, 4, 5], {"melody": 73, "arpeggio": 24, "pad": 48, "bass": 32}),
    Piece("island_home", 76, 65, MAJOR, [1, 3, 4, 1, 6, 2, 5, 5], {"melody": 10, "arpeggio": 24, "pad": 89, "bass": 32},
          repeats=3),
    Piece("island_wilds", 92, 62, DORIAN, [1, 7, 6, 7], {"melody": 68, "pluck": 45, "pad": 48, "bass": 42, "hits": 47},
          beats_per_bar=3, bars_per_chord=2),
    # The wilds of level 30 and over: the same walk, lower, slower and darker.
    Piece("island_wilds_deep", 84, 57, PHRYGIAN, [1, 7, 6, 2], {"melody": 42, "pluck": 45, "pad": 44, "bass": 32,
          "hits": 47}, beats_per_bar=3, bars_per_chord=2),
    Piece("island_outpost", 100, 64, MINOR, [1, 4, 7, 3], {"melody": 71, "pluck": 12, "pad": 48, "bass": 33},
          drums="....s.......s..."),
    Piece("island_town", 104, 67, MAJOR, [1, 5, 6, 4], {"melody": 21, "pluck": 11, "pad": 48, "bass": 32},
          drums="K...S...K.K.S..."),
    Piece("island_snow", 70, 57, MINOR, [1, 6, 3, 7], {"melody": 8, "arpeggio": 46, "pad": 48, "bass": 42}),
    Piece("combat_normal", 132, 57, MINOR, [1, 6, 7, 1], {"melody": 60, "pluck": 48, "pad": 44, "bass": 33},
          drums="!K.H.S.HK.H.S.HH", velocity={"pluck": 84}),
    Piece("combat_savage", 140, 52, PHRYGIAN, [1, 2, 1, 7], {"melody": 57, "pluck": 45, "pad": 44, "hits": 116},
          drums="!K..TK..K.T.TTKK"),
    Piece("combat_intense", 150, 60, MINOR, [1, 6, 4, 5], {"melody": 61, "pluck": 48, "pad": 44, "hits": 47},
          drums="!K.HSK.HK.HSK.SS"),
    Piece("combat_clanwar", 138, 62, MINOR, [1, 7, 6, 5], {"melody": 60, "pad": 52, "pluck": 48, "hits": 116},
          drums="!K...TK.K...T.TT"),
    Piece("balloon", 88, 58, MAJOR, [1, 4, 6, 5], {"melody": 75, "arpeggio": 46, "pad": 89, "bass": 32}),
    Piece("warphole", 96, 66, MINOR, [1, 6, 1, 7], {"melody": 8, "pad": 94, "arpeggio": 11, "bass": 38}),
    Piece("pvp_calm", 96, 57, MINOR, [1, 6, 1, 7], {"melody": 71, "pluck": 45, "pad": 48, "bass": 33},
          drums="!K.......K...T...", loop=True),
    Piece("pvp_storm", 120, 57, PHRYGIAN, [1, 2, 7, 1], {"melody": 60, "pluck": 48, "pad": 44, "hits": 116},
          drums="!K..TK..K.T.K.TTT", loop=True),
    Piece("pvp_storm_heavy", 144, 57, PHRYGIAN, [1, 2, 1, 7], {"melody": 61, "pluck": 48, "pad": 52, "hits": 116},
          drums="!K.HTK.HK.HSTKTTT", velocity={"pluck": 84}, loop=True),
    Piece("rush_lobby", 84, 62, DORIAN, [1, 7, 6, 7], {"melody": 11, "arpeggio": 46, "pad": 94, "bass": 32},
          drums="!....s.......s...", loop=True),
    Piece("rush_ready", 108, 62, MINOR, [1, 6, 7, 1], {"melody": 60, "pluck": 45, "pad": 48, "bass": 33},
          drums="!K.......K.K.....", loop=True),
    Piece("rush_day1", 112, 62, DORIAN, [1, 4, 7, 1], {"melody": 71, "pluck": 12, "pad": 48, "bass": 33},
          drums="!K...s...K.K.s...", loop=True),
    Piece("rush_day2", 124, 62, MINOR, [1, 6, 4, 5], {"melody": 68, "pluck": 45, "pad": 44, "hits": 47},
          drums="!K.H.S.HK.H.S.H.", loop=True),
    Piece("rush_day3", 136, 62, PHRYGIAN, [1, 2, 7, 1], {"melody": 61, "pluck": 48, "pad": 52, "hits": 116},
          drums="!K.HTK.HK.HSTKTT", velocity={"pluck": 84}, loop=True),
]


def render(midi, seconds, loop=False):
    with tempfile.TemporaryDirectory() as folder:
        source, target = Path(folder) / "piece.mid", Path(folder) / "piece.wav"
        source.write_bytes(midi)
        subprocess.run(["fluidsynth", "-ni", "-q", "-g", "0.5", "-r", str(RATE), "-F", str(target), "-T", "wav",
                        "-O", "s16", SOUND_FONT, str(source)], check=True, stdout=subprocess.DEVNULL)
        with wave.open(str(target)) as file:
            channels = file.getnchannels()
            samples = np.frombuffer(file.readframes(file.getnframes()), "<i2").astype(float) / 32768
    mono = samples.reshape(-1, channels).mean(axis=1)
    length = int(seconds * RATE)
    if loop:
        # What rings on past the last bar is laid over the first, so that the loop turns without a seam.
        tail = mono[length:length + length]
        mono = mono[:length].copy()
        mono[: len(tail)] += tail
        return mono
    mono = mono[:length]
    fade = min(len(mono), FADE_SECONDS * RATE)
    mono[len(mono) - fade:] *= np.linspace(1, 0, fade)
    return mono


def bake(out):
    for piece in PIECES:
        midi, seconds = compose(piece)
        # The same pieces are offered to players as MIDI files to import into a sheet.
        pieces = out / "Midi"
        pieces.mkdir(parents=True, exist_ok=True)
        (pieces / f"{piece.name}.mid").write_bytes(midi)
        save(out / "sounds" / "island_music" / f"{piece.name}.wav", render(midi, seconds, piece.loop))
