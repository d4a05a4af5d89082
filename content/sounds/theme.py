"""The tunes of the title and of the character creator: a thumb piano over slow chords, in bars that loop."""
import numpy as np

from synth import mixed, note, struck, swell, timeline, with_echo

BEAT = 0.72
BEATS_PER_BAR = 3
TINE = ((1, 1), (2, 0.18), (5.9, 0.06))
C, F, G, A_MINOR = (0, 4, 7), (-7, -3, 0), (-5, -1, 2), (-3, 0, 4)
# Each bar is a chord and the melody's (beat, semitones above middle C).
TITLE_BARS = [
    (C, [(0, 16), (1.5, 14), (2, 12)]), (A_MINOR, [(0, 9), (2, 12)]), (F, [(0, 14), (1, 12), (2, 9)]), (G, [(0, 7)]),
    (C, [(0, 16), (1.5, 19), (2, 21)]), (A_MINOR, [(0, 19), (2, 16)]), (F, [(0, 12), (1, 14), (2, 16)]), (G, [(0, 14)]),
    (F, [(0, 21), (1.5, 19), (2, 21)]), (C, [(0, 24), (2, 19)]), (A_MINOR, [(0, 21), (1, 19), (2, 16)]), (G, [(0, 19)]),
    (F, [(0, 9), (1, 12), (2, 14)]), (C, [(0, 16), (2, 12)]), (G, [(0, 14), (1.5, 9), (2, 7)]), (C, [(0, 12)]),
]
CREATION_BARS = [
    (A_MINOR, [(0, 12), (2, 16)]), (F, [(0, 14), (1.5, 12)]), (C, [(0, 7), (1, 12), (2, 14)]), (G, [(0, 11)]),
    (A_MINOR, [(0, 16), (2, 19)]), (F, [(0, 21), (1.5, 16)]), (C, [(0, 19), (1, 16), (2, 12)]), (G, [(0, 14)]),
    (F, [(1, 9), (2, 12)]), (C, [(0, 16)]), (F, [(1, 12), (2, 14)]), (G, [(0, 19), (2, 14)]),
]


def pad(chord, seconds):
    time = timeline(seconds)
    voices = sum(np.sin(2 * np.pi * note(tone) * detune * time) for tone in chord for detune in (0.998, 1.002))
    return 0.035 * voices * swell(seconds, 1)


def tune(bars):
    bar_seconds = BEAT * BEATS_PER_BAR
    parts = []
    for index, (chord, melody) in enumerate(bars):
        start = index * bar_seconds
        parts.append((start, pad(chord, bar_seconds * 1.5)))
        parts.append((start, 0.5 * struck(note(chord[0] - 12), 0.7, TINE)))
        parts += [(start + beat * BEAT, 0.2 * struck(note(chord[beat]), 0.4, TINE)) for beat in (1, 2)]
        parts += [(start + beat * BEAT, 0.55 * struck(note(tone), 0.6, TINE)) for beat, tone in melody]
    return with_echo(mixed(len(bars) * bar_seconds, parts), BEAT * 0.5, 0.22)


def sounds():
    return {"title": tune(TITLE_BARS), "creation": tune(CREATION_BARS)}
