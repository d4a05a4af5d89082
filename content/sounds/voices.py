"""The voices that a player chooses from: a wordless greeting of two vowels, sung by a buzz shaped by formants."""
import numpy as np

from synth import RATE, noise, seeded, sequence, swell, timeline

# The first three formants of a man, in hertz.
VOWELS = {"a": (730, 1150, 2450), "e": (500, 1850, 2500), "i": (300, 2200, 2950), "o": (480, 820, 2500),
          "u": (330, 800, 2300)}
FORMANT_LEVELS = (1, 0.55, 0.2)
FORMANT_WIDTH = 90
# Each voice is its pitch, its breathiness, and syllables of (first vowel, last vowel, seconds, first and last tone).
VOICES = [
    (1.00, 0.03, [("e", "i", 0.2, 1.1, 1.25), ("o", "o", 0.28, 1.05, 0.9)]),
    (0.82, 0.04, [("o", "u", 0.42, 1.15, 0.88)]),
    (1.22, 0.03, [("i", "a", 0.16, 1.0, 1.2), ("u", "u", 0.28, 1.5, 1.35)]),
    (0.92, 0.12, [("a", "a", 0.14, 1.0, 0.98), ("a", "a", 0.26, 1.3, 1.05)]),
    (1.10, 0.02, [("o", "o", 0.15, 1.25, 1.25), ("e", "i", 0.3, 1.0, 1.12)]),
    (0.74, 0.08, [("u", "u", 0.16, 1.0, 0.98), ("u", "a", 0.26, 1.05, 1.22)]),
    (1.34, 0.06, [("a", "i", 0.38, 1.3, 1.05)]),
]
# What every voice says when hurt and when it faints: a syllable as above, and how much more breath it takes.
CRIES = {"hurt": (("a", "u", 0.22, 1.35, 0.95), 0.08), "faint": (("o", "u", 0.8, 1.05, 0.62), 0.1)}
# Speaking pitch in hertz, and how much higher the formants lie.
GENDERS = {"male": (118, 1.0), "female": (215, 1.17)}


def syllable(name, pitch, tract, breath, first, last, seconds, start, end):
    time = timeline(seconds)
    along = time / seconds
    fundamental = pitch * (start + (end - start) * along ** 1.5) * (1 + 0.012 * np.sin(2 * np.pi * 6 * time))
    phase = 2 * np.pi * np.cumsum(fundamental) / RATE
    formants = tract * (np.outer(VOWELS[first], 1 - along) + np.outer(VOWELS[last], along))
    samples = np.zeros(len(time))
    for harmonic in range(1, int(4200 / pitch)):
        resonance = sum(level / (1 + ((harmonic * fundamental - formant) / FORMANT_WIDTH) ** 2)
                        for formant, level in zip(formants, FORMANT_LEVELS))
        samples += (resonance + 0.25 / harmonic ** 2) * np.sin(harmonic * phase) / harmonic ** 0.5
    samples = samples / samples.std() + breath * (1 + 6 * np.exp(-time / 0.04)) * noise(seeded(name), seconds, 800, 3500)
    return samples * swell(seconds, 1, 0.4)


def sounds():
    greetings = {}
    for gender, (pitch, tract) in GENDERS.items():
        for number, (height, breath, syllables) in enumerate(VOICES, 1):
            name = f"{gender}_{number}"
            starts = np.cumsum([0] + [each[2] * 0.92 for each in syllables])
            greetings[name] = sequence([(start, syllable(name, pitch * height, tract, breath, *each))
                                        for start, each in zip(starts, syllables)])
            for cry, (shape, more_breath) in CRIES.items():
                greetings[f"{cry}_{name}"] = syllable(f"{cry}_{name}", pitch * height, tract, breath + more_breath,
                                                      *shape)
    return greetings
