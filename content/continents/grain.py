"""Noise that tiles and is cheap enough to paint millions of texels with."""

from functools import cache

import numpy as np
from scipy import ndimage

TABLE_SIZE = 512
TEXELS_PER_FEATURE = 16


def tiling(shape, feature, roughness=1.5, seed=0):
    """A picture of unit deviation whose largest features span `feature` texels (rows, columns)."""
    down, across = np.broadcast_to(feature, 2)
    frequency = np.hypot(
        np.fft.fftfreq(shape[0])[:, None] * down,
        np.fft.rfftfreq(shape[1]) * across)
    white = np.fft.rfft2(np.random.default_rng(seed).normal(size=shape))
    picture = np.fft.irfft2(white / (0.25 + frequency**2)**(roughness / 2), shape)
    return ((picture - picture.mean()) / picture.std()).astype(np.float32)


@cache
def _table(roughness):
    return tiling((TABLE_SIZE, TABLE_SIZE), TEXELS_PER_FEATURE, roughness)


def grain(x, y, feature, seed=0, roughness=2.2):
    """Noise of unit deviation over a plane, with features about `feature` across."""
    x, y = np.broadcast_arrays(x, y)
    scale = TEXELS_PER_FEATURE / feature
    where = [x.ravel() * scale + 97.3 * seed, y.ravel() * scale + 41.7 * seed]
    values = ndimage.map_coordinates(_table(roughness), where, order=1, mode="grid-wrap")
    return values.reshape(x.shape)
