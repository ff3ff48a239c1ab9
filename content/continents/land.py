"""A continent's terrain, and the placing of models on it."""

import numpy as np
from modelling.noise import smoothstep
from numpy.random import normal, uniform

from .grain import grain
from .shapes import TAU, UP, heading, merged, moved, unit
from .trail import HALF_WIDTH, LENGTH, LOOK_AHEAD

ANKLE_HEIGHT = 0.09
KNEE_HEIGHT = 0.5
HEAD_HEIGHT = 1.7


def _distance_to_segments(point, starts, ends):
    spans = ends - starts
    along = ((point - starts) * spans).sum(-1) / (spans * spans).sum(-1)
    return np.linalg.norm(starts + np.clip(along, 0, 1)[..., None] * spans - point, axis=-1)


class Land:
    """Models are built facing -y; `put` turns that side to where the walker sees them from."""

    def __init__(self, trail, climate, soil, roll=0.25, banks=0.25, hills=3.0):
        self.trail, self.climate, self.soil = trail, climate, soil
        self.parts = []
        # (place, radius) of ground that is trodden bare, so that a snake stands out against it
        self.clearings = [(stage.place, 0.8) for stage in trail.stages if not stage.is_spider]
        self.sun_pools = [(stage.place, 1.25) for stage in trail.stages]  # sunlit whatever is above
        self.sky = None
        self.stone_texture = None
        self._relief = roll, banks, hills
        self._taken = np.empty((0, 3))
        self._stages = np.array([stage.place for stage in trail.stages])
        self._sight_lines = []  # (from, to, the tallest thing that may stand between)
        for stage in trail.stages:
            self._sight_lines += [(stage.arrival, stage.place, KNEE_HEIGHT),
                                  (stage.anchor, stage.place, 0)]
            self._sight_lines.append((stage.first_sight, stage.place, 0.8))
            if stage.is_spider:  # room for its tree, and an open backdrop for its web
                behind = stage.place + stage.facing * 3
                self._sight_lines.append((stage.anchor, behind, 0.9))
        self._stage_radii = np.array([1.35 if stage.is_spider else 0.85 for stage in trail.stages])

    def height(self, x, y):
        x, y = np.asarray(x, float), np.asarray(y, float)
        height = self._rough_height(x, y)
        levels = self._rough_height(*self._stages.T[:2])
        for (stage_x, stage_y, _), level in zip(self._stages, levels):
            nearness = smoothstep(3.8, 1.8, np.hypot(x - stage_x, y - stage_y))
            height = height + (level - height) * nearness
        return height

    def _rough_height(self, x, y):
        roll, banks, hills = self._relief
        aside = np.abs(self.trail.locate(x, y)[1])
        return (roll * grain(x, y, 22, seed=1, roughness=5)
                + banks * smoothstep(1.5, 7, aside) * (1 + 0.7 * grain(x, y, 5, 2, roughness=4))
                + hills * smoothstep(20, 160, aside)
                * (0.6 + 0.5 * grain(x, y, 70, 3, roughness=4)))

    def grounded(self, place):
        return np.array([place[0], place[1], self.height(place[0], place[1])])

    def put(self, model, place, turn=0.0, size=1.0, room=0.0, tint=1.0):
        """Stands a model on the ground, and keeps later ones `room` metres from it."""
        metres, aside = self.trail.locate(place[0], place[1])
        view = place - self.trail.at(metres - np.clip(6 + 1.6 * aside, 7, 23))
        turn += np.arctan2(view[1], view[0]) - TAU / 4
        self.parts += moved(model, self.grounded(place), turn, size, tint=tint)
        if room:
            self._taken = np.vstack([self._taken, (place[0], place[1], room)])

    def put_beside(self, model, metres, aside, **details):
        self.put(model, self.trail.at(metres, aside), **details)

    def reserve(self, metres, aside, room):
        self.put_beside([], metres, aside, room=room)

    def put_across(self, model, metres, aside):
        """Stands a model square to the trail."""
        forward = self.trail.forward(metres)
        place = self.grounded(self.trail.at(metres, aside))
        self.parts += moved(model, place, np.arctan2(forward[1], forward[0]) - TAU / 4)

    def put_afar(self, model, degrees, distance, vista=None, **details):
        """`vista` is the height of the tallest thing that may then stand in front of it."""
        place = heading(np.radians(degrees)) * distance
        self.put(model, place, **details)
        if vista:
            self._open_vista(place, vista)

    def keep_in_view(self, metres, aside, seen_from, tallest=0.9):
        """Keeps tall things out of the line from a point of the trail to a place beside it."""
        self._sight_lines.append((self.trail.at(seen_from), self.trail.at(metres, aside), tallest))

    def _open_vista(self, place, tallest):
        """Keeps tall things from hiding a far place while the walker is facing it."""
        metres = np.arange(LENGTH)
        eyes = self.trail.at(metres)
        facing = np.argmax(
            (unit(place - eyes) * unit(self.trail.at(metres + LOOK_AHEAD) - eyes)).sum(1))
        for eye in self.trail.at(facing + np.array([-3, 0, 2])):
            self._sight_lines.append((eye, place, tallest))

    def scatter(self, models, count, aside, size=(0.8, 1.25), clump=(1, 0.0), room=0.0,
                shades_stages=True):
        """Strews models between two distances right of the trail, in clumps of (number, spread)."""
        models = [merged(model) for model in models]
        extents = [self._extent(model) for model in models]
        clumps = max(1, round(count / clump[0]))
        for metres in (np.arange(clumps) + uniform(-0.3, 1.3, clumps)) * LENGTH / clumps:
            centre = self._beside(metres, uniform(*aside))
            clump_tint = 1 + normal(0, 0.04) + normal(0, 0.015, 3)
            for _ in range(clump[0]):
                which, scale = np.random.randint(len(models)), uniform(*size)
                radius, spread, height = extents[which] * scale
                for attempt in range(4):
                    place = centre + normal(0, clump[1] + 0.4 * attempt * radius, 3) * (1, 1, 0)
                    if self._is_free(place, radius, spread, height, room, shades_stages):
                        self.put(models[which], place, normal(0, 0.25), scale, room * radius,
                                 clump_tint + normal(0, 0.03))
                        break

    def line(self, models, count, aside, **details):
        """As `scatter`, on both sides of the trail."""
        self.scatter(models, count * 0.55, aside, **details)
        self.scatter(models, count * 0.45, (-aside[0], -min(aside[1], 8)), **details)

    def dress_stages(self, models, count, reach, size=(0.8, 1.25)):
        """Strews models round each stage, where the camera comes closest to the ground."""
        models = [merged(model) for model in models]
        for stage in self.trail.stages:
            bearing = np.arctan2(stage.facing[1], stage.facing[0])
            for _ in range(count):
                model, scale = models[np.random.randint(len(models))], uniform(*size)
                place = stage.place + heading(bearing + uniform(-1.7, 1.7)) * uniform(*reach)
                if self._is_free(place, *self._extent(model) * scale, 0, True):
                    self.put(model, place, normal(0, 0.3), scale, tint=normal(1, 0.04))

    def _beside(self, metres, aside):
        # Far out, the trail's own bends would bunch things up.
        near = self.trail.at(metres, min(aside, 4.0))
        return near + near / np.linalg.norm(near) * max(aside - 4.0, 0)

    @staticmethod
    def _extent(model):
        """The radius of what a walker could bump into, the radius of the whole, and the height."""
        points = np.concatenate([part.points for part in model])
        low = points[points[:, 2] <= max(HEAD_HEIGHT, points[:, 2].min())]
        radius, spread = (np.percentile(np.hypot(*some.T[:2]), 90) for some in (low, points))
        return np.array([radius, spread, points[:, 2].max()])

    def _is_free(self, place, radius, spread, height, room, shades_stages):
        to_stages = np.linalg.norm(self._stages - place, axis=1)
        if height < ANKLE_HEIGHT:
            return to_stages.min() > 0.55
        if abs(self.trail.locate(place[0], place[1])[1]) < HALF_WIDTH + 0.7 * radius:
            return False
        if np.any(to_stages < self._stage_radii + 0.8 * radius):
            return False
        starts, ends, tallest = (np.array(column) for column in zip(*self._sight_lines))
        reach = 0.45 + np.where(tallest > KNEE_HEIGHT, spread, radius)
        if np.any((_distance_to_segments(place, starts, ends) < reach) & (height > tallest)):
            return False
        if not shades_stages:
            sun = self.climate.to_sun
            shadow_tip = place + (UP - sun / sun[2]) * height
            if _distance_to_segments(self._stages, place, shadow_tip).min() < 0.6 + radius:
                return False
        to_others = np.linalg.norm(self._taken[:, :2] - place[:2], axis=1)
        return not np.any(to_others < self._taken[:, 2] + room * radius)
