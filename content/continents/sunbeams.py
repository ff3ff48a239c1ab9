"""Shafts of light through a canopy."""

import numpy as np
from modelling.colour import rgb
from numpy.random import uniform

from .shapes import GLOW, sheet, unit


def add(land, count, colour):
    """They stand well off the trail, where they cover little of the screen."""
    to_sun = land.climate.to_sun
    brightness = np.outer((0, 0.8, 1, 0.6), (0, 1, 0))[..., None]
    for metres in (np.arange(count) + uniform(size=count)) * 100 / count:
        foot = land.grounded(land.trail.at(metres, uniform(2.5, 7)))
        across = unit(np.cross(to_sun, foot - land.trail.at(metres - 14)))
        for beam in range(2):
            spine = foot + across * 0.9 * beam + np.outer((0, 1.8, 4.5, 10), to_sun)
            points = spine[:, None] + np.outer((-1, 0, 1), across) * uniform(0.2, 0.6)
            land.parts.append(sheet(GLOW, points, brightness * rgb(colour) * uniform(0.2, 0.34)))
