"""Bakes sunlight, skylight and bounce.

The scenery is sampled once into clouds of points, sorted by height. Slid along any direction onto
the ground plane, the last point to land in a cell is the highest, which makes a shadow map in a
single assignment.
"""

import numpy as np
from modelling.colour import linear, rgb
from modelling.noise import smoothstep

from .grain import grain
from .shapes import CUTOUT, FLAME, FOLIAGE, GLOW, TAU, UP, face_normals, heading, unit

GOLDEN_ANGLE = np.pi * (3 - np.sqrt(5))
SUN_RAYS, SKY_RAYS = 7, 14
SUN_RADIUS = 0.022
POINTS_PER_CELL = 2.6


def _strewn(part, leaf_alpha, choose, cell):
    """Points over the faces that `choose(distance, area)` picks, enough to fill shadow cells."""
    areas = np.linalg.norm(face_normals(part.points, part.faces), axis=1) / 2
    distances = np.linalg.norm(part.points[part.faces[:, 0], :2], axis=1)
    counts = areas * choose(distances, areas) * POINTS_PER_CELL / cell**2
    faces = part.faces.repeat((counts + np.random.uniform(size=len(areas))).astype(int), 0)
    # A low-discrepancy sequence leaves fewer holes than random points do.
    u, v = np.arange(len(faces)) * np.array([[0.7548776662], [0.5698402910]]) % 1
    u, v = np.where(u + v > 1, (1 - u, 1 - v), (u, v)).astype(np.float32)[..., None]

    def blend(values):
        a, b, c = values.astype(np.float32)[faces.T]
        return a + (b - a) * u + (c - a) * v

    points = blend(part.points)
    if part.material == CUTOUT:
        columns, rows = (blend(part.uvs) * (np.array(leaf_alpha.shape[::-1]) - 1)).astype(int).T
        points = points[leaf_alpha[rows, columns] > 0.5]
    return points


class Occluders:
    """Points that cast shadows, in cells of a given size, out to `reach` from the origin."""

    def __init__(self, points, cell, reach):
        self.cell, self.reach = cell, reach
        self._x, self._y, self._z = points[np.argsort(points[:, 2])].T.copy()

    def clear(self, points, normals, direction):
        """Whether each point sees the sky in an upward direction."""
        size = int(2 * self.reach / self.cell)
        slide_x, slide_y = (float(axis / direction[2]) for axis in direction[:2])
        shift = self.reach + float(np.random.uniform(0, self.cell))

        def cells(x, y, z):
            column = ((x - z * slide_x + shift) / self.cell).astype(np.int32).clip(0, size - 1)
            row = ((y - z * slide_y + shift) / self.cell).astype(np.int32).clip(0, size - 1)
            return row * size + column

        tops = np.full((size, size), -np.inf, np.float32)
        tops.ravel()[cells(self._x, self._y, self._z)] = self._z
        tops[[0, -1]] = tops[:, [0, -1]] = -np.inf
        x, y, z = (points + normals * np.float32(1.5 * self.cell)).T
        return tops.ravel()[cells(x, y, z)] < z + 0.5 * self.cell


class Light:
    def __init__(self, land, parts, leaf_alpha):
        self._land = land
        parts = [part for part in parts if part.material not in (FLAME, GLOW)]

        def fine(distance, area):
            return (distance < 30) & (area < 0.5)

        def medium(distance, area):
            return (distance < 70) & ~fine(distance, area)

        def cloud(choose, cell):
            return np.concatenate([_strewn(part, leaf_alpha, choose, cell) for part in parts])

        close = cloud(fine, 0.04)
        near = cloud(lambda distance, _: distance < 70, 0.14)
        far = Occluders(cloud(lambda distance, _: distance >= 70, 0.9), 0.9, 600)
        self._sky_blockers = [Occluders(near, 0.14, 90), far]
        self._sun_blockers = [
            Occluders(close, 0.04, 40),
            Occluders(cloud(medium, 0.14), 0.14, 90), far
        ]
        self._undergrowth = Occluders(close[self._is_low(close)], 0.04, 40)

    def _is_low(self, points):
        """Which points still cast shadows into painted sun, so that nothing seems to float."""
        metres = np.arange(-40, 41)
        levels = self._land.height(*np.meshgrid(metres, metres, indexing="ij"))
        heights = points[:, 2] - levels[tuple(
            np.round(points[:, :2] + 40).astype(int).clip(0, 80).T)]
        low = heights < 0.7
        for place, radius in self._land.sun_pools:
            low |= ((np.hypot(points[:, 0] - place[0], points[:, 1] - place[1]) < radius)
                    & (heights < 2.4))
        return low

    def sun_seen(self, points, normals):
        """The share of the sun's disc that each point sees."""
        points, normals = points.astype(np.float32), np.asarray(normals, np.float32)
        painted = self._painted_sun(points) * self._disc_seen([self._undergrowth], points, normals)
        return np.maximum(self._disc_seen(self._sun_blockers, points, normals), painted)

    def overhung(self, points):
        """Whether something low stands right over each point of the ground."""
        return ~self._undergrowth.clear(points.astype(np.float32), np.zeros(3, np.float32), UP)

    def _disc_seen(self, blockers, points, normals):
        to_sun = self._land.climate.to_sun
        across = unit(np.cross(to_sun, (0, 0, 1)))
        seen = np.zeros(len(points), np.float32)
        for ray in range(SUN_RAYS):
            x, y, _ = heading(ray * GOLDEN_ANGLE) * SUN_RADIUS * np.sqrt((ray + 0.5) / SUN_RAYS)
            direction = to_sun + across * x + np.cross(across, to_sun) * y
            seen += np.all([blocker.clear(points, normals, direction) for blocker in blockers], 0)
        return seen / SUN_RAYS

    def _painted_sun(self, points):
        """Sun that is there by choice: in ragged pools on stages and landmarks, and in flecks."""
        to_sun = self._land.climate.to_sun
        x, y = (points[:, axis] - points[:, 2] * to_sun[axis] / to_sun[2] for axis in (0, 1))
        flecks = grain(x, y, 0.8, seed=4)
        sun = self._land.climate.dapple * smoothstep(0.35, 0.8,
                                                     0.8 * flecks + 0.6 * grain(x, y, 4, 11))
        for place, radius in self._land.sun_pools:
            distance = np.hypot(points[:, 0] - place[0], points[:, 1] - place[1])
            near = np.flatnonzero(distance < 2 * radius)
            pool = 0.9 * smoothstep(1.1, 0.8, distance[near] / radius + 0.2 * flecks[near])
            sun[near] = np.maximum(sun[near], pool)
        return sun

    def sky_seen(self, points, normals):
        """The share of the sky in front of each point that is open."""
        points, normals = points.astype(np.float32), np.asarray(normals, np.float32)
        seen = total = 0
        for ray in range(SKY_RAYS):
            direction = heading(ray * GOLDEN_ANGLE % TAU, np.arcsin(0.3 + 0.68 * ray / SKY_RAYS))
            weight = np.maximum(normals @ direction + 0.2, 0.02)
            clear = np.all([b.clear(points, normals, direction) for b in self._sky_blockers], 0)
            seen, total = seen + weight * clear, total + weight
        return seen / total

    def shade(self, albedo, sun, sky, upness):
        """The linear colour of an sRGB surface that gets these shares of sun and sky."""
        climate = self._land.climate
        sun, sky, upness = (np.asarray(share)[..., None] for share in (sun, sky, upness))
        light = (linear(rgb(climate.sun)) * climate.sun_strength * sun
                 + linear(rgb(climate.shade)) * climate.shade_strength * (0.36 + 0.64 * sky)
                 * (0.75 + 0.25 * upness)
                 + linear(rgb(climate.bounce)) * (0.36 - 0.24 * upness) * (0.6 + 0.4 * sky))
        colour = linear(albedo) * light
        return colour / (1 + colour**4)**0.25  # rolls highlights off instead of clipping them

    def bake(self, parts):
        """Replaces the colours of shapes by their lit, linear ones."""
        to_sun = self._land.climate.to_sun
        points, normals = (np.concatenate([getattr(part, name) for part in parts])
                           for name in ("points", "normals"))
        leafy = np.concatenate([[part.material in (FOLIAGE, CUTOUT)] * len(part.points)
                                for part in parts])
        facing = normals @ to_sun
        # Light passes through leaves, so they are never quite dark and shade each other softly.
        facing = np.where(leafy, 0.54 + 0.3 * facing, smoothstep(-0.3, 0.95, facing) * 0.85)
        ground = self._land.height(points[:, 0], points[:, 1])
        probes = points + leafy[:, None] * to_sun * 0.3
        probes[:, 2] = np.maximum(probes[:, 2], ground + 0.03)
        sun = self.sun_seen(probes, normals)
        sun = facing * np.where(leafy, 0.2 + 0.8 * sun, sun)
        sky = (self.sky_seen(probes, normals)
               * (0.6 + 0.4 * smoothstep(0, 0.3, points[:, 2] - ground)))
        # The sky is brighter to one side, which gives form to what stands in shade.
        side = heading(np.radians(self._land.climate.sun_bearing + 110), 0.5)
        sky = sky * (1 + 0.55 * (normals @ side))
        rooted = np.where(leafy, 0.5 + 0.5 * smoothstep(-0.03, 0.22, points[:, 2] - ground), 1)
        sun = sun * rooted
        start = 0
        for part in parts:
            rows = slice(start, start + len(part.points))
            start = rows.stop
            if part.material in (FLAME, GLOW):
                part.colours = linear(part.colours)
            else:
                part.colours = self.shade(part.colours, sun[rows], sky[rows], normals[rows, 2])
