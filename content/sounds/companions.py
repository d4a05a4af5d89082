"""The guide's companions: the dog's barks, and K's bike as it rides up and away."""
import numpy as np

from synth import RATE, glide, noise, seeded, sequence, shaped, timeline


def woof(random, pitch):
    """One bark: a throaty tone that drops, its overtones and a breath of noise."""
    seconds = 0.16
    voice = sum(level * glide(seconds, pitch * ratio, pitch * ratio * 0.7) for ratio, level in
                ((1, 1), (2, 0.6), (3, 0.35), (4.2, 0.2)))
    breath = 0.4 * noise(random, seconds, 600, 3500)
    return shaped(voice + breath, 0.008, 0.06)


def engine(random, seconds, rise):
    """A small motor: firing pulses at a rate that climbs (or falls) with `rise`, through a rattle."""
    time = timeline(seconds)
    rate = 28 * np.geomspace(1, rise, len(time))
    phase = np.cumsum(rate) / RATE
    pulses = np.maximum(0, np.sin(2 * np.pi * phase)) ** 6
    body = np.convolve(pulses, np.exp(-np.arange(int(0.01 * RATE)) / (0.002 * RATE)), "same")
    rattle = 0.15 * noise(random, seconds, 200, 1800)
    fade = np.minimum(time / 0.4, 1) * np.minimum((seconds - time) / 0.8, 1)
    return (body / np.abs(body).max() + rattle) * fade


def sounds():
    random = seeded("companions")
    return {
        "dog_bark_farewell": sequence([(0, woof(random, 420)), (0.24, woof(random, 470)),
                                       (0.62, woof(random, 400))]),
        "bike_arrive": engine(random, 2.6, 0.55),
        "bike_leave": engine(random, 3.0, 1.8),
    }
