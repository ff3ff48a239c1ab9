"""An orb web. It is a texture, because threads as geometry would shimmer."""

import numpy as np
from PIL import Image, ImageDraw

from modelling import scene
from modelling.colour import mix
from modelling.noise import smoothstep
from modelling.sheets import stack

HUB = (0, 0, 1.35)
RADIUS = 0.45
EXTENT = 0.64  # from the hub to the texture's edge
SIZE, OVERSAMPLING = 768, 3
SPOKES, TURNS = 30, 19
MOORING_HEIGHTS = (0.53, 0.02, -0.5)  # from the hub, on each limb


class Silk:
    """Draws threads between points of the web's plane, given as complex numbers in metres."""

    def __init__(self):
        self.picture = Image.new("L", (SIZE * OVERSAMPLING,) * 2)
        self.pen = ImageDraw.Draw(self.picture)

    def _pixel(self, point):
        point = (point / EXTENT + 1 + 1j) / 2 * SIZE * OVERSAMPLING
        return point.real, point.imag

    def thread(self, points, strength, width=3):
        self.pen.line([self._pixel(p) for p in points], int(255 * strength), width)

    def dew(self, point, radius):
        x, y = self._pixel(point)
        self.pen.ellipse((x - radius, y - radius, x + radius, y + radius), 255)

    def alpha(self):
        return np.array(self.picture.resize((SIZE, SIZE), Image.BOX)) / 255


def _frame(silk, moorings):
    """Draws the threads that hold the orb, and returns points along them."""
    corners = moorings * np.minimum(0.93, 1.3 * RADIUS / abs(moorings))
    edge = []
    for mooring, corner, following in zip(moorings, corners, np.roll(corners, -1)):
        t = np.linspace(0, 1, 40)
        side = corner + (following - corner) * t
        side *= 1 - 0.04 * np.sin(np.pi * t)
        silk.thread([mooring, corner], 0.9, 5)
        silk.thread(side, 0.9, 4)
        edge.extend(side)
    return np.array(edge)


def _weave(species, moorings, random):
    silk = Silk()
    edge = _frame(silk, moorings)
    angles = (np.arange(SPOKES) + random.uniform(-0.25, 0.25, SPOKES)) * 2 * np.pi / SPOKES
    ends = np.array([edge[np.abs(np.angle(edge / np.exp(1j * a))).argmin()] for a in angles])
    reaches = ends / abs(ends) * np.minimum(0.97 * abs(ends), 0.82 * RADIUS + 0.14 * abs(ends))

    steps = np.arange(SPOKES * TURNS)
    shares = 0.06 + 0.94 * (steps / len(steps)) ** 1.1 + random.normal(0, 0.005, len(steps))
    knots = reaches[steps % SPOKES] * shares
    for start, end in zip(knots, knots[1:]):
        if random.random() < 0.035:
            continue
        slack = (start + end) / 2 * 0.988 - 0.035j * abs(end - start)
        glint = abs(np.cos(np.angle(start) - 2.2)) ** 4
        silk.thread([start, slack, end], 0.42 + 0.4 * glint + random.uniform(0, 0.15))
        if random.random() < 0.1:
            silk.dew(slack, random.uniform(3, 6))
    for end in ends:
        silk.thread([0, end], 0.75)
    if species.signs_web:
        stitch = np.arange(23)
        zigzag = 0.14 + 0.0105 * stitch + 1j * (-1) ** stitch * (0.02 - 0.0005 * stitch)
        for arm in range(4):
            silk.thread(zigzag * np.exp(1j * np.pi * (arm / 2 + 0.25)), 0.95, 9)
    return silk.alpha()


def spin(species, tree, random, parent):
    """Adds the web between the tree's two limbs."""
    def mooring(limb, height):
        return complex(np.interp(HUB[2] + height, limb[:, 2], limb[:, 0]), height)

    moorings = np.array([mooring(tree.left, height) for height in MOORING_HEIGHTS]
                        + [mooring(tree.right, height) for height in MOORING_HEIGHTS[::-1]])
    moorings.real = np.clip(moorings.real, -0.97 * EXTENT, 0.97 * EXTENT)
    threads = _weave(species, moorings, random)
    # A breath of haze lifts the spider off whatever lies behind.
    axis = np.linspace(-EXTENT, EXTENT, SIZE)
    haze = 0.13 * smoothstep(RADIUS, 0.1, np.hypot(*np.meshgrid(axis, axis)))
    bright = threads + haze * (1 - threads)
    # A dark edge under each thread keeps it visible against a pale sky.
    alpha = bright + 0.4 * np.roll(threads, (-1, 1), (0, 1)) * (1 - bright)
    lightness = np.round(np.where(alpha > 0, bright / np.maximum(alpha, 1e-6), 0.75) * 4) / 4
    colour = mix("30281e", species.silk, lightness)
    texture = scene.image("web", np.dstack([colour, np.round(alpha * 47) / 47]))

    outline = moorings * 1.03
    mesh = stack(outline.real, 0.002, outline.imag) + HUB
    uvs = stack(outline.real, outline.imag) / (2 * EXTENT) + 0.5
    scene.mesh("Silk", np.vstack([mesh, np.add(HUB, (0, 0.002, 0))]),
               [(n, (n + 1) % 6, 6) for n in range(6)], scene.material("blend web", texture),
               np.vstack([uvs, (0.5, 0.5)]), parent=parent)
