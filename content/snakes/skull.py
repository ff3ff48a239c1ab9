"""The shape of a head, in head lengths: x to the side, y from the nape to the snout, z up.

Its surfaces are functions of `along` (0 in the neck, 1 at the snout) and `around` (0 on the
middle line, -1 and 1 at the lips), so that the mesh and the texture can each sample them.
"""

from dataclasses import dataclass

import numpy as np
from scipy.interpolate import PchipInterpolator

from modelling.noise import smoothstep
from modelling.sheets import stack, unit

MOUTH_CORNER = 0.25  # as `along`
STATIONS = (0, 0.08, 0.16, 0.25, 0.38, 0.54, 0.7, 0.82, 0.9, 0.95, 1)
LIP_HEIGHTS = (0, 0, 0.005, 0, -0.04, -0.05, -0.04, -0.035, -0.03, -0.022, -0.012)
LENGTHS = (-0.16, -0.03, 0.1, 0.24, 0.42, 0.6, 0.77, 0.9, 0.975, 1.005, 1)


def bump(points, centre, radii):
    return np.exp(-np.sum(((points - centre) / radii) ** 2, -1))


def distance_to_line(points, start, end):
    start, span = np.array(start), np.subtract(end, start)
    share = np.clip((points - start) @ span / (span @ span), 0, 1)
    return np.linalg.norm(points - start - share[..., None] * span, axis=-1)


@dataclass
class Skull:
    """Half-widths, crown heights and chin depths at each station."""

    widths: tuple
    crowns: tuple
    chins: tuple
    squareness: float  # 0 for a round section
    eye: tuple
    eye_radius: float
    brow: float
    fang_length: float
    viper: bool = False  # with heat pits and slit pupils

    gaze = unit(np.array([0.8, 0.62, 0.06]))

    def _section(self, along, around, heights, squareness):
        y, width, lip, height = (PchipInterpolator(STATIONS, values)(along)
                                 for values in (LENGTHS, self.widths, LIP_HEIGHTS, heights))
        height = np.where(along >= 1, lip, height)
        angle = np.abs(around) * np.pi / 2
        power = 2 + squareness * smoothstep(0.1, 0.55, along)
        radius = (np.sin(angle) ** power + np.abs(np.cos(angle)) ** power) ** (-1 / power)
        return stack(width * radius * np.sin(angle), y,
                     lip + (height - lip) * radius * np.cos(angle))

    def upper(self, along, around):
        points = self._section(along, around, self.crowns, self.squareness)
        x, y, z = self.eye
        r = self.eye_radius
        ridge = distance_to_line(points, (x + 0.02, y - 1.5 * r, z + 1.5 * r),
                                 (x - 0.03, y + 1.5 * r, z + 0.75 * r))
        brow = 0.6 * self.brow * np.exp(-(ridge / 0.042) ** 2)
        socket = bump(points, (x + 0.02, y + 0.4 * r, z - 0.15 * r), (0.12, 1.6 * r, 0.85 * r))
        gland = bump(points, (0.62 * max(self.widths), 0.27, 0.2), (0.14, 0.19, 0.12))
        furrow = bump(points, (0, 0.5, 0.22), (0.09, 0.36, 0.12))
        nostril = (0.82 * self.widths[8], 0.965, 0.85 * self.crowns[8])
        nose = bump(points, nostril, (0.05, 0.06, 0.05))
        points = points + stack(brow - 0.04 * socket + 0.012 * nose, 0.25 * brow,
                                0.75 * brow + 0.03 * gland - 0.022 * furrow + 0.015 * nose)
        return points * stack(np.sign(around), 1, 1)

    def lower(self, along, around):
        points = self._section(along, around, self.chins, 0.6)
        free = smoothstep(MOUTH_CORNER, MOUTH_CORNER + 0.25, along)
        points = points * stack(np.sign(around) * (1 - 0.05 * free), 1 - 0.03 * free, 1)
        return points - stack(0, 0, 0.002 * free)

    def lining(self, along, around, roof):
        """The roof or the floor of the mouth: raised gums round a hollow."""
        lip = (self.upper if roof else self.lower)(along, np.ones_like(around))
        hollow = 0.06 * smoothstep(0.8, 0.3, np.abs(around)) - 0.014 * np.sin(np.pi * around**2)
        depth = hollow * smoothstep(0.98, 0.7, along) * (1 if roof else -0.7)
        depth = depth * smoothstep(MOUTH_CORNER, MOUTH_CORNER + 0.12, along)
        throat = 0.12 * smoothstep(MOUTH_CORNER + 0.2, MOUTH_CORNER, along) * (1 - around**2)
        # Roof and floor cross in the throat, so that no daylight shows between them.
        overlap = smoothstep(MOUTH_CORNER + 0.05, MOUTH_CORNER, along) * (-0.008 if roof else 0.008)
        return lip * stack(around * 1.002, 1, 1) + stack(0, -throat, depth + overlap)
