"""The tunes of the title and of the character creator: a thumb piano over slow chords, in bars that loop. And the
loop under a resuscitation, which stands in for the island's music while it lasts."""
import numpy as np

from synth import mixed, noise, note, seeded, shaped, struck, swell, timeline, with_echo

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


def resuscitation():
    """Eight beats of a pulse held on: a soft heartbeat over a low minor drone, and a breath that comes and goes."""
    random = seeded("resuscitation")
    beat = 0.8
    seconds = 8 * beat
    time = timeline(seconds)
    drone = sum(0.05 * np.sin(2 * np.pi * note(tone) * time) for tone in (-27, -20, -15))
    drone *= 0.75 + 0.25 * swell(seconds, 2)
    breath = 0.05 * noise(random, seconds, 300, 1600) * swell(seconds, 2, 2)
    thump = lambda level: level * struck(note(-33), 0.09, ((1, 1), (1.5, 0.3), (2.2, 0.1)))
    pulses = [(start + offset, thump(level)) for start in np.arange(0, seconds, beat)
              for offset, level in ((0, 0.6), (0.24, 0.4))]
    shine = [(start, 0.05 * shaped(np.sin(2 * np.pi * note(tone) * timeline(2.4)), 0.4, 0.9))
             for start, tone in ((0, 3), (1.6, 2), (3.2, 0), (4.8, -2))]
    return with_echo(mixed(seconds, [(0, drone), (0, breath), *pulses, *shine]), 0.4, 0.25, 2)


def sounds():
    return {"title": tune(TITLE_BARS), "creation": tune(CREATION_BARS), "resuscitation": resuscitation()}
