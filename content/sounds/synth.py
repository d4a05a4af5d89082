"""The building blocks from which all sounds are synthesised. A sound is a numpy array of samples in [-1, 1]."""
import wave
import zlib

import numpy as np

RATE = 22050


def seeded(name):
    return np.random.default_rng(zlib.crc32(name.encode()))


def timeline(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def note(semitones):
    """The frequency that many semitones above middle C."""
    return 261.63 * 2 ** (semitones / 12)


def noise(random, seconds, low, high):
    """Noise between two frequencies, of unit power. Shaped as a spectrum, it loops without a seam."""
    count = int(seconds * RATE)
    frequency = np.maximum(np.fft.rfftfreq(count, 1 / RATE), 1)
    band = 1 / np.sqrt((1 + (low / frequency) ** 4) * (1 + (frequency / high) ** 4) * frequency)
    samples = np.fft.irfft(np.fft.rfft(random.standard_normal(count)) * band, count)
    return samples / samples.std()


def shaped(samples, attack, decay):
    """Rises over `attack` seconds, dies away with the time constant `decay`, and ends in silence."""
    time = np.arange(len(samples)) / RATE
    return samples * np.minimum(time / attack, 1) * np.exp(-time / decay) * np.minimum(time[::-1] / 0.01, 1)


def glide(seconds, start, end):
    """A sine that slides from one frequency to another."""
    return np.sin(2 * np.pi * np.cumsum(np.geomspace(start, end, int(seconds * RATE))) / RATE)


def struck(frequency, decay, partials=((1, 1), (4, 0.25), (9.2, 0.05))):
    """A struck bar; by default a wooden one. The higher partials die sooner."""
    time = timeline(decay * 6)
    return sum(shaped(level * np.sin(2 * np.pi * frequency * ratio * time), 0.002, decay / ratio ** 0.7)
               for ratio, level in partials if frequency * ratio < RATE / 2)


def mixed(seconds, parts):
    """Adds up (start time, sound) pairs. What runs over the end wraps to the start, as a loop needs."""
    total = np.zeros(int(seconds * RATE))
    for start, samples in parts:
        np.add.at(total, (int(start * RATE) + np.arange(len(samples))) % len(total), samples)
    return total


def sequence(parts):
    """As `mixed`, and long enough for all parts to ring out."""
    return mixed(max(start + len(samples) / RATE for start, samples in parts) + 0.01, parts)


def swell(seconds, cycles, sharpness=1, phase=0):
    """Rises from 0 to 1 and falls again, a whole number of times."""
    return (0.5 - 0.5 * np.cos(2 * np.pi * (timeline(seconds) * cycles / seconds + phase))) ** sharpness


def with_echo(samples, delay, feedback, repeats=4):
    """For loops: the echoes wrap around."""
    return sum(np.roll(samples, int(delay * RATE) * count) * feedback ** count for count in range(repeats + 1))


def save(path, samples, peak=0.8):
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes((samples / np.abs(samples).max() * peak * 32767).astype("<i2").tobytes())
