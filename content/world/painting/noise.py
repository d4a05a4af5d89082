"""Seeded noise that tiles."""

import zlib

import numpy as np


def seeded(name):
    """A random generator that depends on nothing but the name."""
    return np.random.default_rng(zlib.crc32(name.encode()))


def band(rng, shape, wavelength):
    """Tiling noise of mean 0 and deviation 1 whose features are about `wavelength` cells across."""
    rows, columns = (shape, shape) if np.isscalar(shape) else shape
    frequency = np.hypot(np.fft.fftfreq(rows)[:, None], np.fft.rfftfreq(columns)[None, :]) * wavelength
    spectrum = np.fft.rfft2(rng.standard_normal((rows, columns))) * frequency * np.exp(-frequency**2)
    field = np.fft.irfft2(spectrum, (rows, columns))
    return field / field.std()


def fractal(rng, shape, wavelength, octaves=3, gain=0.5):
    """Bands of halving wavelength summed; mean 0, deviation 1."""
    field = sum(band(rng, shape, wavelength / 2**octave) * gain**octave for octave in range(octaves))
    return field / field.std()


def cells(rng, size, count, warp=0.0):
    """Tiling cell pattern: (distance to the cell's border in texels, a random value for each cell)."""
    y, x = np.mgrid[0:size, 0:size].astype(np.float32)
    x, y = x + band(rng, size, size / 8) * warp, y + band(rng, size, size / 8) * warp
    nearest, second, value = np.full(x.shape, 1e9), np.full(x.shape, 1e9), np.zeros(x.shape)
    step = size / count
    for row in range(count):
        for column in range(count):
            centre = (np.array([column, row]) + rng.uniform(0.05, 0.95, 2)) * step
            window = np.ix_(*[np.arange(int(c - step * 1.8), int(c + step * 1.8)) % size for c in centre[::-1]])
            distance = np.hypot(*[(axis[window] - c + size / 2) % size - size / 2 for axis, c in zip((x, y), centre)])
            second[window] = np.minimum(second[window], np.maximum(distance, nearest[window]))
            value[window] = np.where(distance < nearest[window], rng.random(), value[window])
            nearest[window] = np.minimum(nearest[window], distance)
    return (second - nearest) / 2, value


def smoothstep(low, high, value):
    ratio = np.clip((value - low) / (high - low), 0, 1)
    return ratio * ratio * (3 - 2 * ratio)
