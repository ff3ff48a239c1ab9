"""The loop, the camera's walk round it and the stages where creatures wait."""

from dataclasses import dataclass

import numpy as np
from scipy import ndimage
from scipy.spatial import cKDTree

from .shapes import TAU, UP, heading, unit

LENGTH = 100.0
FRAMES = 900
EYE_HEIGHT = 1.5
PITCH = np.radians(-4)
LOOK_AHEAD = 8.0
HALF_WIDTH = 0.72

STAGE_FRAMES = range(116, 867, 50)
SPIDER_STAGES = (2, 5, 8, 11, 14)
STAGE_LEAD = 6.0  # far enough that the creature is near the middle when the camera leaves the trail


@dataclass
class Stage:
    frame: int
    is_spider: bool
    place: np.ndarray
    facing: np.ndarray
    arrival: np.ndarray  # where the camera leaves the trail
    first_sight: np.ndarray  # where the walker is a second before that

    @property
    def name(self):
        return f"{'Spider' if self.is_spider else 'Snake'}{self.frame}"

    @property
    def anchor(self):
        """Where the camera stands during the fight, on the ground."""
        return self.place - self.facing * (1.8 if self.is_spider else 2.4)


class Trail:
    """A level loop. `bends` are (waves round the loop, metres, phase) that push it off a circle."""

    def __init__(self, bends):
        angles = np.linspace(0, TAU, 4001)
        radii = 16 + sum(metres * np.cos(waves * angles + phase) for waves, metres, phase in bends)
        line = heading(angles + TAU / 4) * radii[:, None]
        walked = np.r_[0, np.linalg.norm(np.diff(line, axis=0), axis=1).cumsum()]
        self._line = line * LENGTH / walked[-1]
        self._walked = walked * LENGTH / walked[-1]
        self._tree = cKDTree(self.at(np.arange(0, LENGTH, 0.1))[:, :2])
        self.stages = [self._stage(n, frame) for n, frame in enumerate(STAGE_FRAMES)]

    def at(self, metres, aside=0.0):
        """The place so far along the trail and so far to its right, which is the outside."""
        centre = np.stack([
            np.interp(np.mod(metres, LENGTH), self._walked, axis) for axis in self._line.T
        ], -1)
        if not np.any(aside):
            return centre
        return centre + np.cross(self.forward(metres), UP) * np.asarray(aside)[..., None]

    def forward(self, metres):
        return unit(self.at(np.add(metres, 0.2)) - self.at(np.add(metres, -0.2)))

    def locate(self, x, y):
        """How far along and how far to the right of the trail places are."""
        distance, nearest = self._tree.query(np.stack([x, y], -1))
        inside = np.hypot(x, y) < np.linalg.norm(self._tree.data[nearest], axis=-1)
        return nearest * 0.1, np.where(inside, -distance, distance)

    def walk(self, height):
        """The eye's place and direction at each frame, over ground of the given height."""
        metres = np.arange(FRAMES) * LENGTH / FRAMES
        eyes = self.at(metres)
        ground = ndimage.gaussian_filter1d(height(eyes[:, 0], eyes[:, 1]), 14, mode="wrap")
        ahead = ndimage.gaussian_filter1d(self.at(metres + LOOK_AHEAD) - eyes, 10, 0, mode="wrap")
        slope = (np.roll(ground, -round(LOOK_AHEAD / LENGTH * FRAMES)) - ground) / LOOK_AHEAD
        eyes[:, 2] = ground + EYE_HEIGHT
        return eyes, heading(np.arctan2(ahead[:, 1], ahead[:, 0]), PITCH + slope / 3)

    def _stage(self, number, frame):
        metres = (frame - 1) * LENGTH / FRAMES
        is_spider = number in SPIDER_STAGES
        aside = (1.45 if is_spider else 1.05) * (1 if number % 2 else -1)
        place, arrival = self.at(metres + STAGE_LEAD, aside), self.at(metres - 1)
        return Stage(frame, is_spider, place, unit(place - arrival), arrival, self.at(metres - 4))
