"""Small grey textures that tile: the grain of soil, stone and bark."""

import numpy as np
from modelling.noise import smoothstep
from numpy.random import uniform
from PIL import Image, ImageDraw
from scipy import ndimage
from scipy.spatial import cKDTree

from .grain import tiling
from .leaves import leaf_outline
from .shapes import TAU

# These textures can only darken, so the colours under them are brightened by their mean.
MEAN = 0.82


def _cells(size, count, stretch=(1, 1), warp=3.0):
    """Cracked plates: a random value for each, and the distance in texels to the nearest crack."""
    rows, columns = np.mgrid[:size, :size] + [warp * tiling((size, size), 50, 2, n) for n in (1, 2)]
    box = np.multiply(size, stretch)
    tree = cKDTree(uniform(size=(count, 2)) * box, boxsize=box)
    distances, nearest = tree.query(np.stack([rows, columns], -1) * stretch % box, 2)
    return uniform(-1, 1, count)[nearest[..., 0]], distances[..., 1] - distances[..., 0]


def _embossed(height):
    return np.roll(height, 1, 0) - np.roll(height, -1, 0)


def _levelled(picture):
    picture = np.clip(picture - picture.mean() + MEAN, 0, 1)
    # Light parts lean warm and dark parts cool, as a painter would have them.
    return picture[..., None] + (picture[..., None] - MEAN) * (0.04, 0.03, -0.08)


def stone(layering, size=512):
    """`layering` runs from 0 for granite to 1 for bedded sandstone."""
    plates, crack = _cells(size, 46, (1 + 2.5 * layering, 1))
    beds = tiling((size, size), (34, 900), 1.7, 3)
    relief = (smoothstep(0, 12, crack) * smoothstep(-1.2, 0.6, tiling((size, size), 150, 3, 4))
              + 0.5 * layering * np.round(beds * 1.2) + 0.2 * tiling((size, size), 40, 2, 5))
    cracks = smoothstep(3.5, 0, crack) * smoothstep(-0.5, 1, tiling((size, size), 150, 3, 4))
    return _levelled(0.045 * plates + 0.035 * layering * beds - 0.17 * cracks
                     + 0.2 * _embossed(ndimage.gaussian_filter(relief, 1.2, mode="wrap"))
                     + 0.03 * tiling((size, size), 60, 1.2, 6))


def bark(size=256):
    plates, crack = _cells(size, 60, (0.17, 1), warp=2)
    return _levelled(0.06 * plates - 0.2 * smoothstep(3.5, 0, crack)
                     + 0.045 * tiling((size, size), (70, 7), 1.5, 7))


def soil(strewn_with, size=512):
    """Two metres of ground from close by, round a mean of a half."""
    large = size * 2
    base = (0.5 + 0.018 * tiling((large, large), 90, 1.3, 8)
            + 0.022 * tiling((large, large), 6, 2, 9))
    if strewn_with != "leaves":
        crack = _cells(large, 130, warp=5)[1]
        base -= 0.1 * smoothstep(5, 0, crack) * smoothstep(0, 1.2, tiling(base.shape, 300, 3, 10))
    canvas = Image.fromarray(base.astype(np.float32))
    draw = ImageDraw.Draw(canvas)

    def strew(count, outline, tones):
        for _ in range(count):
            turn, tone = uniform(0, TAU), uniform(*tones)
            points = outline() @ [[np.cos(turn), np.sin(turn)], [-np.sin(turn), np.cos(turn)]]
            points += uniform(0, large, 2)
            for shift in np.mgrid[-1:2, -1:2].reshape(2, -1).T * large:
                draw.polygon((points + shift + 2.5).ravel().tolist(), 0.36)
                draw.polygon((points + shift).ravel().tolist(), tone)

    def pebble():
        angles = np.linspace(0, TAU, 7, endpoint=False)
        radii = (2 + 9 * uniform()**5) * uniform(0.75, 1.2, 7)
        return np.stack([1.3 * radii * np.cos(angles), radii * np.sin(angles)], -1)

    strew(1700 if strewn_with == "grit" else 600, pebble, (0.44, 0.64))
    if strewn_with == "straw":
        strew(700, lambda: leaf_outline(uniform(30, 80), 3.5), (0.5, 0.64))
    if strewn_with == "leaves":
        strew(750, lambda: leaf_outline(uniform(26, 58), uniform(11, 22)), (0.42, 0.64))
    picture = np.asarray(canvas.reduce(2))
    return (1.25 * (picture - picture.mean()) + 0.5)[..., None].repeat(3, 2)
