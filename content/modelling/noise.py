"""Seeded noise over numpy arrays of points, and the blends that go with it."""

import itertools

import numpy as np


def hashed(*cells, seed=0):
    """A fixed random value in [0, 1) for each whole-numbered cell, given one array per axis."""
    state = np.uint64(seed + 1)
    with np.errstate(over="ignore"):
        for cell in cells:
            state = state * np.uint64(0x2545F4914F6CDD1D)
            state = state + np.asarray(cell).astype(np.int64).astype(np.uint64)
            state = (state ^ (state >> np.uint64(29))) * np.uint64(0x9E3779B97F4A7C15)
            state = state ^ (state >> np.uint64(32))
    return (state >> np.uint64(40)) / float(1 << 24)


def noise(*axes, seed=0):
    """Smooth value noise in [-1, 1] with features about one unit across, in any dimension."""
    cells = [np.floor(axis) for axis in axes]
    eased = [smoothstep(0, 1, axis - cell) for axis, cell in zip(axes, cells)]
    total = 0
    for corner in itertools.product((0, 1), repeat=len(axes)):
        value = hashed(*(cell + step for cell, step in zip(cells, corner)), seed=seed)
        for fraction, step in zip(eased, corner):
            value = value * (fraction if step else 1 - fraction)
        total = total + value
    return 2 * total - 1


def fractal(*axes, octaves=4, seed=0):
    """Octaves of `noise`, each twice as fine and half as strong, in [-1, 1]."""
    layers = (noise(*(axis * 2**n for axis in axes), seed=seed + n) / 2**n for n in range(octaves))
    return sum(layers) / (2 - 2 ** (1 - octaves))


def smoothstep(low, high, value):
    """Eases from 0 at `low` to 1 at `high`; `low` may be the greater."""
    t = np.clip((value - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)
