"""Seamless loops of the island. Their lengths differ, so that layers played together seldom line up again."""
import numpy as np

from effects import bubble
from synth import glide, mixed, noise, seeded, sequence, shaped, swell, timeline, with_echo


def sea(random, seconds=21):
    rollers = 0.25 + 0.6 * swell(seconds, 3, 2) + 0.25 * swell(seconds, 2, 3, 0.3)
    foam = swell(seconds, 3, 4, -0.14)
    return noise(random, seconds, 60, 700) * rollers + 0.45 * noise(random, seconds, 1200, 6000) * foam


def wind(random, seconds=17):
    gusts = swell(seconds, 2, 2) * (0.5 + 0.5 * swell(seconds, 5, 1, 0.2))
    return noise(random, seconds, 90, 420) * (0.45 + 0.5 * gusts) + 0.3 * noise(random, seconds, 550, 800) * gusts


def leaves(random, seconds=13):
    return noise(random, seconds, 1500, 6000) * (0.25 + swell(seconds, 2, 2) * swell(seconds, 3, 1, 0.4))


def birdsong(random):
    pitch, gap, slide = random.uniform(2000, 3800), random.uniform(0.09, 0.2), random.choice([0.7, 1.25, 1.45])
    syllables = [(index * gap, shaped(glide(gap * 0.7, pitch * drift, pitch * drift * slide), 0.015, 0.05))
                 for index, drift in enumerate(random.uniform(0.94, 1.06, random.integers(2, 7)))]
    return sequence(syllables) * random.uniform(0.2, 1)


def birds(random, seconds=29):
    return with_echo(mixed(seconds, [(random.uniform(0, seconds), birdsong(random)) for _ in range(15)]), 0.13, 0.25)


def crickets(random, seconds=11):
    def cricket(pitch, chirps):
        trill = swell(seconds, chirps * 12, 2) * swell(seconds, chirps, 8, random.uniform())
        return np.sin(2 * np.pi * pitch * timeline(seconds)) * trill

    return cricket(4100, 23) + 0.5 * cricket(4500, 29) * swell(seconds, 1) + 0.3 * cricket(3700, 17)


def rain(random, seconds=9):
    # Soft drops over a steady patter; sharp, loud ones would crackle.
    drops = [(random.uniform(0, seconds), shaped(noise(random, 0.02, 1200, 6000), 0.001, 0.004) * random.uniform(0.1, 0.6))
             for _ in range(900)]
    return 0.5 * noise(random, seconds, 500, 6000) + mixed(seconds, drops)


def stream(random, seconds=10):
    bubbles = [(random.uniform(0, seconds), bubble(random, 350, 1600)) for _ in range(900)]
    return 0.3 * noise(random, seconds, 300, 3500) + 0.6 * mixed(seconds, bubbles)


def lava(random, seconds=12):
    bubbles = [(random.uniform(0, seconds), 2 * bubble(random, 70, 220)) for _ in range(60)]
    return noise(random, seconds, 30, 140) + mixed(seconds, bubbles)


def sounds():
    return {loop.__name__: loop(seeded(loop.__name__)) for loop in (sea, wind, leaves, birds, crickets, rain, stream, lava)}
