"""The tunes of a music box: a steel comb plucked high and softly, in phrases that loop. Heard from outside the
building it stands in, the same tune comes dulled through the walls."""
import numpy as np

from synth import RATE, mixed, note, sequence, struck, with_echo

BEAT = 0.42
# A steel tine: a bright fundamental with a faint, quickly fading overtone well above it.
COMB = ((1, 1), (2.76, 0.22), (5.4, 0.07))
# Each phrase is (beat, semitones above middle C) of the melody, and the bass note under its first beat.
SHORELINE = [
    (12, [(0, 24), (1, 28), (2, 31), (3, 28), (4, 26), (5, 24)]),
    (7, [(0, 26), (1, 31), (2, 29), (4, 28), (5, 26)]),
    (9, [(0, 28), (1, 24), (2, 21), (3, 24), (4, 28), (5, 31)]),
    (7, [(0, 29), (2, 28), (3, 26), (4, 23)]),
    (12, [(0, 24), (1, 28), (2, 31), (3, 36), (4, 35), (5, 31)]),
    (5, [(0, 33), (1, 29), (2, 28), (4, 26), (5, 24)]),
    (7, [(0, 26), (1, 23), (2, 26), (3, 29), (4, 28)]),
    (12, [(0, 24), (3, 19)]),
]
LULLABY = [
    (9, [(0, 28), (2, 31), (3, 28), (5, 24)]),
    (5, [(0, 26), (2, 29), (3, 28), (4, 26)]),
    (12, [(0, 24), (2, 28), (3, 31), (5, 36)]),
    (7, [(0, 35), (2, 31), (4, 26)]),
    (9, [(0, 28), (2, 31), (3, 33), (5, 31)]),
    (5, [(0, 29), (2, 28), (3, 26), (4, 24)]),
    (7, [(0, 26), (2, 23), (4, 19)]),
    (12, [(0, 24)]),
]
BEATS_PER_PHRASE = 6


def tune(phrases, beat):
    parts = []
    for index, (bass, melody) in enumerate(phrases):
        start = index * BEATS_PER_PHRASE * beat
        parts.append((start, 0.35 * struck(note(bass), 0.9, COMB)))
        parts += [(start + at * beat, 0.5 * struck(note(tone), 0.55, COMB)) for at, tone in melody]
    # The notes that ring past the last phrase wrap round to the first, so the loop has no seam.
    return with_echo(mixed(len(phrases) * BEATS_PER_PHRASE * beat, parts), beat * 0.75, 0.18, 3)


def muffled(samples, cutoff=900):
    """Through a wall: the highs are gone. Filtered round the loop, so it still loops cleanly."""
    spectrum = np.fft.rfft(samples)
    frequency = np.fft.rfftfreq(len(samples), 1 / RATE)
    return np.fft.irfft(spectrum / np.sqrt(1 + (frequency / cutoff) ** 4), len(samples))


def wound(steps, gap):
    """The key turning: quick clicks of the ratchet, then the comb's first tine."""
    clicks = [(index * gap, 0.5 * struck(note(40 + index % 2), 0.012, COMB)) for index in range(steps)]
    return sequence(clicks + [(steps * gap + 0.05, struck(note(24), 0.5, COMB))])


def sounds():
    shoreline, lullaby = tune(SHORELINE, BEAT), tune(LULLABY, BEAT * 1.3)
    return {"shoreline": shoreline, "shoreline_muffled": muffled(shoreline),
            "lullaby": lullaby, "lullaby_muffled": muffled(lullaby),
            "wind_up": wound(6, 0.045), "wind_down": sequence([(0, 0.5 * struck(note(38), 0.02, COMB)),
                                                               (0.08, struck(note(12), 0.35, COMB))])}
