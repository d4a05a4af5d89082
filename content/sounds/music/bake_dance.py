"""Bakes the dance floor's two tracks and their charts: each track is composed as MIDI and played with the instruments'
sound font, and its chart puts a note on the beats where the drums and the melody land, so that the notes are heard."""
import json

from bake_island_music import render
from composer import MAJOR, MINOR, Piece, compose
from sounds.synth import save

INPUTS = ["content/sounds/synth.py", "content/sounds/music/composer.py", "content/sounds/music/bake_island_music.py"]

# A note flies this long before it reaches the target, and the first comes after the countdown.
FLIGHT_SECONDS = 2.0
FIRST_BEAT = 4
TRACKS = [
    (Piece("minigame_01", 120, 60, MAJOR, [1, 5, 6, 4, 1, 5, 4, 5], {"melody": 81, "pluck": 11, "pad": 89, "bass": 38},
           drums="!K.H.S.HK.KHS.HH", velocity={"pluck": 76}),
     # One bar of what is asked of the player: D dot, L U R N arrows, . nothing.
     ["D...D...D.D.D...", "D...L...D...R...", "D.D.U...D.D.N...", "L...R...U...N..."]),
    (Piece("minigame_02", 128, 57, MINOR, [1, 6, 3, 7, 1, 6, 4, 5], {"melody": 80, "arpeggio": 12, "pad": 89,
                                                                      "bass": 39},
           drums="!K..S.K.K..S.KHH", velocity={"arpeggio": 58}),
     ["D...D...D...D...", "L...D...R...D...", "D.D.D...U...N...", "D...L.R.D...U..."]),
]
PATTERNS = {"D": 16, "L": 1, "U": 2, "R": 4, "N": 8}


def chart(piece, bars, seconds):
    beat = 60 / piece.tempo
    notes = []
    for bar in range(1, bars):
        pattern = bars_of(piece)[bar % len(bars_of(piece))]
        for eighth, mark in enumerate(pattern[::2]):
            time = (bar * piece.beats_per_bar + eighth / 2) * beat
            if mark in PATTERNS and FIRST_BEAT * beat <= time < seconds - 2:
                notes.append({"TimeKey": round(time, 4), "TransitionTime": FLIGHT_SECONDS,
                              "Pattern": PATTERNS[mark]})
    return notes


def bars_of(piece):
    return next(bars for track, bars in TRACKS if track is piece)


def bake(out):
    charts = {}
    for piece, _ in TRACKS:
        midi, seconds = compose(piece)
        bars = len(piece.chords) * piece.bars_per_chord * piece.repeats
        save(out / "sounds" / "minigame" / f"{piece.name}.wav", render(midi, seconds))
        charts[piece.name] = chart(piece, bars, seconds)
    asset = {"DefaultTransitionTime": FLIGHT_SECONDS, "NormalTime": 0.22, "GreatTime": 0.15, "PerfectTime": 0.09,
             "MiniGame01Notes": charts["minigame_01"], "MiniGame02Notes": charts["minigame_02"],
             "MusicNames": [piece.name for piece, _ in TRACKS]}
    (out / "mini_game_dance_note.json").write_text(json.dumps(asset, indent=1))
