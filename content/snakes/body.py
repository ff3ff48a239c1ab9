"""A snake's body from the nape to the tip of the tail, with its hood or rattle."""

import numpy as np
from scipy.interpolate import PchipInterpolator

from modelling.colour import linear, mix
from modelling.noise import smoothstep
from modelling.sheets import Sheet, distances, frame, frames_along, stack, sweep, unit

from . import face
from .skeleton import hood_spread

SIDES = 14
NECK_RINGS = 44
RATTLE_SEGMENTS = 7


class Body:
    def __init__(self, species, skeleton):
        self.species, self.skeleton = species, skeleton
        neck = skeleton.neck[::-1]
        # Rings crowd towards the head, where the neck bends most and the hood needs an outline.
        steps = np.linspace(0, 1, NECK_RINGS) ** 1.25 * (len(neck) - 1)
        rings = stack(*(np.interp(steps, np.arange(len(neck)), axis) for axis in neck.T))
        self.path = np.concatenate([rings, skeleton.coil[-2::-1], skeleton.tail[1:]])
        self.along = distances(self.path)
        self.frames = np.array([frame(point, tangent) for point, tangent in
                                zip(self.path, np.gradient(self.path, axis=0))])
        self.frames[-len(skeleton.tail):] = frames_along(skeleton.tail)

        girth, nape = species.girth, species.nape
        tip = 0.3 * girth if species.rattle else 0.002
        self.radii = PchipInterpolator(
            (0, 0.03, 0.17, 0.36, 0.62, 0.8, 0.92, 1),
            (nape, nape, 0.84 * girth, girth, girth, 0.82 * girth, 0.52 * girth, tip),
        )(self.along / self.along[-1])
        # Scales shrink with the body, so the texture runs in half-circumferences, not metres.
        half_girths = np.pi * np.maximum(self.radii, 0.4 * girth)
        self.texture_along = np.cumsum(np.diff(self.along, prepend=0) / half_girths)
        self.length_in_girths = self.texture_along[-1]

    def sheet(self):
        around = np.linspace(-1, 1, SIDES + 1)
        across, upward = np.sin(np.pi * around), np.cos(np.pi * around)
        upward = np.maximum(upward, -0.84) + 0.06 * (around == 0)
        radii = self.radii[:, None]
        if self.species.hood:
            spread = hood_spread(self.species, self.along)[:, None]
            upward = upward * (1 - 0.5 * spread) - spread * (0.75 * across**2 - 0.3)
            across = across * (1 + spread * (self.species.hood.widening - 1))
        points = sweep(self.frames, radii * across, radii * upward)
        uvs = stack(self.texture_along[:, None] / self.length_in_girths,
                    0.005 + 0.99 * np.abs(around))
        return Sheet(points, uvs, self._daylight(points), self._weights())

    def _weights(self):
        skeleton = self.skeleton
        tail = self.along[-len(skeleton.tail)::3]
        places = [*distances(skeleton.neck[::-1]), *tail]
        bones = [*skeleton.neck_bones[::-1], "Coil", "Coil", *skeleton.tail_bones]
        return {bone: np.interp(self.along, places, [name == bone for name in bones])[:, None]
                for bone in dict.fromkeys(bones)}

    def _daylight(self, points):
        """Darkens the coil where its turns and the ground shut out the sky."""
        normals = unit(points - self.path[:, None])
        coil = slice(NECK_RINGS - 3, None)
        offsets = self.path[coil] - points[:, :, None]
        facing = np.maximum(np.sum(unit(offsets) * normals[:, :, None], -1), 0)
        apart = np.abs(self.along[:, None, None] - self.along[coil]) > 0.35
        cover = facing * apart * self.radii[coil] ** 2 / np.maximum(np.sum(offsets**2, -1), 1e-3)
        light = np.exp(-0.55 * cover.sum(-1)) * (0.35 + 0.65 * smoothstep(0, 0.08, points[..., 2]))
        grounded = smoothstep(NECK_RINGS - 8, NECK_RINGS - 1, np.arange(len(points)))[:, None]
        return mix(np.ones(3), np.array([0.1, 0.07, 0.07]), grounded * (1 - light))

    def rattle(self):
        """Interlocking beads of horn, their broad side towards the player."""
        beads = np.arange(RATTLE_SEGMENTS)[:, None]
        along = np.append(beads + (0, 0.3, 0.8), RATTLE_SEGMENTS)[:, None] * 0.021 - 0.006
        swell = np.append((0.62, 1.05, 0.9) * (1 - 0.45 * (beads / RATTLE_SEGMENTS) ** 2), 0)
        shade = np.append(np.tile((0, 0.85, 1), RATTLE_SEGMENTS), 1)[:, None]
        angles = np.linspace(0, 2 * np.pi, 9)
        radii = 0.029 * swell[:, None]
        points = stack(radii * np.sin(angles), along, 0.7 * radii * np.cos(angles))
        colours = linear(mix("3a2410", "e2c48c", shade))
        bead = Sheet(points, face.PLAIN, colours, {self.skeleton.tail_bones[-1]: 1})
        return bead.moved(self.frames[-1])
