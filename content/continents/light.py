"""Bakes sunlight, skylight and bounce.

The scenery is sampled once into clouds of points, sorted by height. Slid along any direction onto
the ground plane, the last point to land in a cell is the highest, which makes a shadow map in a
single assignment.
"""

import numpy as np
from modelling.colour import linear, rgb
from modelling.noise import smoothstep

from .grain import grain
from .shapes import CUTOUT, FLAME, FOLIAGE, GLOW, TAU, face_normals, heading, unit

GOLDEN_ANGLE = np.pi * (3 - np.sqrt(5))
SUN_RAYS, SKY_RAYS = 7, 14
SUN_RADIUS = 0.022
POINTS_PER_CELL = 2.6


class Occluders:
    """Points strewn over some of the faces, dense enough to fill shadow cells of a given size."""

    def __init__(self, parts, leaf_alpha, choose, cell, reach):
        self.cell, self.reach = cell, reach
        clouds = [self._sample(part, leaf_alpha, choose) for part in parts]
        points = np.concatenate(clouds)
        self._x, self._y, self._z = points[np.argsort(points[:, 2])].T.copy()

    def _sample(self, part, leaf_alpha, choose):
        areas = np.linalg.norm(face_normals(part.points, part.faces), axis=1) / 2
        distances = np.linalg.norm(part.points[part.faces[:, 0], :2], axis=1)
        counts = areas * choose(distances, areas) * POINTS_PER_CELL / self.cell**2
        faces = part.faces.repeat((counts + np.random.uniform(size=len(areas))).astype(int), 0)
        # A low-discrepancy sequence leaves fewer holes than random points do.
        u, v = (np.arange(len(faces)) * np.array([[0.7548776662], [0.5698402910]]) % 1)
        u, v = np.where(u + v > 1, (1 - u, 1 - v), (u, v)).astype(np.float32)[..., None]

        def blend(values):
            a, b, c = values.astype(np.float32)[faces.T]
            return a + (b - a) * u + (c - a) * v

        points = blend(part.points)
        if part.material == CUTOUT:
            columns, rows = (blend(part.uvs) * (np.array(leaf_alpha.shape[::-1]) - 1)).astype(int).T
            points = points[leaf_alpha[rows, columns] > 0.5]
        return points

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
            return (distance < 30) & (area < 0.4)

        def medium(distance, area):
            return (distance < 70) & ~fine(distance, area)

        far = Occluders(parts, leaf_alpha, lambda distance, _: distance >= 70, 0.9, 600)
        self._sun_blockers = [Occluders(parts, leaf_alpha, fine, 0.04, 40),
                              Occluders(parts, leaf_alpha, medium, 0.14, 90), far]
        self._sky_blockers = [Occluders(parts, leaf_alpha, lambda far, _: far < 70, 0.14, 90), far]

    def sun_seen(self, points, normals):
        """The share of the sun's disc that each point sees."""
        points, normals = points.astype(np.float32), np.asarray(normals, np.float32)
        to_sun = self._land.climate.to_sun
        across = unit(np.cross(to_sun, (0, 0, 1)))
        seen = np.zeros(len(points), np.float32)
        for ray in range(SUN_RAYS):
            x, y, _ = heading(ray * GOLDEN_ANGLE) * SUN_RADIUS * np.sqrt((ray + 0.5) / SUN_RAYS)
            direction = to_sun + across * x + np.cross(across, to_sun) * y
            seen += np.all([b.clear(points, normals, direction) for b in self._sun_blockers], 0)
        return np.maximum(seen / SUN_RAYS, self._painted_sun(points))

    def _painted_sun(self, points):
        """Sun that is there by choice: in ragged pools on stages and landmarks, and in flecks."""
        to_sun = self._land.climate.to_sun
        x, y = (points[:, axis] - points[:, 2] * to_sun[axis] / to_sun[2] for axis in (0, 1))
        flecks = grain(x, y, 0.8, seed=4)
        sun = self._land.climate.dapple * smoothstep(0.35, 0.8, 0.8 * flecks + 0.6 * grain(x, y, 4, 11))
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
                 + linear(rgb(climate.shade)) * climate.shade_strength
                 * (0.36 + 0.64 * sky) * (0.75 + 0.25 * upness)
                 + linear(rgb(climate.bounce)) * (0.36 - 0.24 * upness) * (0.6 + 0.4 * sky))
        colour = linear(albedo) * light
        return colour / (1 + colour**4) ** 0.25  # rolls highlights off instead of clipping them

    def bake(self, parts):
        """Replaces the colours of shapes by their lit, linear ones."""
        to_sun = self._land.climate.to_sun
        points, normals = (np.concatenate([getattr(part, name) for part in parts])
                           for name in ("points", "normals"))
        leafy = np.concatenate([[part.material in (FOLIAGE, CUTOUT)] * len(part.points)
                                for part in parts])
        facing = normals @ to_sun
        # Light passes through leaves, so they are never quite dark and shade each other softly.
        facing = np.where(leafy, 0.62 + 0.36 * facing, smoothstep(-0.4, 0.8, facing) * 0.85)
        ground = self._land.height(points[:, 0], points[:, 1])
        probes = points + leafy[:, None] * to_sun * 0.3
        probes[:, 2] = np.maximum(probes[:, 2], ground + 0.03)
        sun = self.sun_seen(probes, normals)
        sun = facing * np.where(leafy, 0.2 + 0.8 * sun, sun)
        sky = self.sky_seen(probes, normals) * (0.6 + 0.4 * smoothstep(0, 0.3, points[:, 2] - ground))
        start = 0
        for part in parts:
            rows = slice(start, start + len(part.points))
            start = rows.stop
            if part.material in (FLAME, GLOW):
                part.colours = linear(part.colours)
            else:
                part.colours = self.shade(part.colours, sun[rows], sky[rows], normals[rows, 2])
