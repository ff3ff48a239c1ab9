"""The plants that webs hang from. Each has a limb on either side of the hub, in the web's plane."""

from dataclasses import dataclass, field
from typing import Callable

import numpy as np

from modelling.colour import linear, mix, rgb
from modelling.noise import fractal, noise, smoothstep
from modelling.sheets import Sheet, frame, frames_along, spline, stack, sweep, tube, unit

from . import skin

UP = np.array([0, 0, 1])
TOWARDS_PLAYER = np.array([0, -1, 0])
RINGS_PER_BARK = 5  # the bark runs to and fro along a limb, so it needs no seam


@dataclass
class Tree:
    left: np.ndarray
    right: np.ndarray
    shadows: list  # (x, y, radius)
    sheets: list = field(default_factory=list)

    def limb(self, path, radii, sides=8, ribbed=False):
        """`radii` are spread evenly along the path."""
        rings = np.arange(len(path))
        radii = np.interp(rings, np.linspace(0, rings[-1], len(radii)), radii)[:, None]
        columns = np.arange(sides + 1)
        if ribbed:
            radii = radii * (1 - 0.16 * (columns % 2))
        angles = columns * 2 * np.pi / sides
        frames = frames_along(path, TOWARDS_PLAYER)
        points = sweep(frames, radii * np.sin(angles), radii * np.cos(angles))
        along = np.abs(rings / RINGS_PER_BARK % 2 - 1)[:, None]
        around = columns % 2 if ribbed else np.abs(2 * columns / sides - 1)
        light = 0.4 + 0.6 * smoothstep(0, 0.7, points[..., 2:])
        self.sheets.append(Sheet(points, skin.BARK.uvs(along, around), light * np.ones(3)))

    def leaf(self, root, direction, length, width, colour, droop=0.2, rows=3):
        """A blade folded along its midrib, turned to the sky and the player."""
        t = np.linspace(0, 1, rows)[:, None]
        across = np.array([-1, 0, 1]) if rows > 3 else np.array([-1, 1])
        half = width / 2 * np.sin(np.pi * t**0.8)
        height = 0.3 * half * np.abs(across) - droop * length * t**2
        points = stack(half * across, length * t, height)
        shade = (0.6 + 0.5 * t) * np.where(across == 0, 1.3, 0.9 + 0.12 * across)
        blade = Sheet(points, skin.PLAIN, np.minimum(linear(colour) * shade[..., None], 1))
        self.sheets.append(blade.moved(frame(root, direction, UP + 0.9 * TOWARDS_PLAYER)))

    def spray(self, random, root, direction, reach, count, greens, hang=0.0, **leaf):
        """A twig with leaves along it."""
        direction = unit(np.array(direction, float))
        t = np.linspace(0, 1, 4)[:, None]
        twig = root + reach * (direction * t - 0.25 * UP * t**2)
        self.limb(twig, (0.011, 0.004), 3)
        for share in np.linspace(0.3, 1, count):
            place = root + reach * (direction * share - 0.25 * UP * share**2)
            heading = 0.7 * direction + unit(random.normal(size=3)) - hang * UP
            self.leaf(place, heading, colour=mix(*greens, np.array(random.random())), **leaf)

    def spike(self, root, tip, radius, colour):
        cone = tube([root, tip], (radius, 0), 3)
        self.sheets.append(Sheet(cone, skin.PLAIN, linear(rgb(colour))))


@dataclass
class Kind:
    grow: Callable
    bark: Callable


def _forked(thickness):
    """A trunk that forks under the web, and the boughs that carry its crown."""
    left = spline([(-.2, .1, -.1), (-.22, .06, .35), (-.36, 0, .72), (-.54, 0, 1.1), (-.5, 0, 1.6),
                   (-.62, .05, 2.1), (-.9, .15, 2.6)], 21)
    right = spline([(-.22, .06, .46), (.08, .04, .7), (.4, 0, .88), (.52, 0, 1.3), (.58, 0, 1.7),
                    (.52, .08, 2.05), (.75, .2, 2.45)], 19)
    for limb in (left, right):
        limb[:, 0] += 0.025 * noise(limb[:, 2] * 6 + limb[0, 2] * 20)
    tree = Tree(left, right, [(-0.2, 0.1, 0.75)])
    tree.limb(left, thickness * np.array([2.6, 1.6, 1.25, 1, 0.9, 0.8, 0.55, 0.2]))
    tree.limb(right, thickness * np.array([1.25, 1, 0.85, 0.7, 0.55, 0.2]))
    boughs = [spline([left[15], (-.3, .15, 2.15), (.05, .3, 2.6)], 6),
              spline([right[14], (.35, -.1, 2.2), (.1, -.25, 2.5)], 6)]
    for bough in boughs:
        tree.limb(bough, (0.6 * thickness, 0.2 * thickness), 5)
    return tree, [left[-3], left[-1], right[-3], right[-1], *(b[n] for b in boughs for n in (3, 5))]


def _outwards(random, lift):
    angle = random.uniform(0, 2 * np.pi)
    return np.cos(angle), 0.7 * np.sin(angle), lift + random.uniform(-0.3, 0.3)


def _side_shoots(tree):
    """Roots and directions of the shoots that frame the web without hiding it."""
    return [(limb[np.abs(limb[:, 2] - height).argmin()], (side, 0.35, 0.6))
            for limb, side, heights in ((tree.left, -1, (1.05, 1.6)), (tree.right, 1, (0.95, 1.45)))
            for height in heights]


def _saguaro(random):
    left = spline([(-.62, 0, -.1), (-.64, 0, 1.3), (-.62, 0, 2.65)], 16)
    right = spline([(.63, 0, -.1), (.61, 0, 1), (.63, 0, 2)], 13)
    arms = [spline([(-.68, .05, 1.5), (-.98, .1, 1.55), (-1.1, .12, 1.8), (-1.1, .12, 2.25)], 8),
            spline([(-.68, .05, 1.95), (-.4, .2, 2), (-.3, .25, 2.2), (-.3, .25, 2.45)], 7),
            spline([(.68, .05, .8), (.95, .1, .86), (1.05, .12, 1.1), (1.05, .12, 1.5)], 8)]
    tree = Tree(left, right, [(-0.63, 0, 0.45), (0.62, 0, 0.4)])
    for path, radius in ((left, 0.16), (right, 0.135), *((arm, 0.1) for arm in arms)):
        dome = path[-1] + np.outer((0.5, 0.85, 1), radius * UP)
        swelling = np.interp(np.arange(len(path)), (0, 3), (0.85, 1))
        radii = radius * np.append(swelling, (0.85, 0.5, 0))
        tree.limb(np.vstack([path, dome]), radii, 20 if radius > 0.1 else 16, ribbed=True)
    for path, inwards in ((left, 0.155), (right, -0.13)):
        for height in np.arange(0.85, 1.9, 0.06):
            middle = np.interp(height, path[:, 2], path[:, 0])
            root = np.array([middle + 0.92 * inwards, -0.04, height])
            for lift in (-0.02, 0.025):
                tree.spike(root, root + (0.27 * inwards, -0.01, lift + random.normal(0, 0.008)),
                           0.004, "f0dcb0")
    return tree


def _cactus_skin(along, around):
    colour = mix("94b058", "3c6434", around**0.8 + 0.2 * fractal(along * 9, around * 2))
    tufts = np.hypot((along * 16 % 1 - 0.5) * 1.1, around)
    colour = mix(colour, "4a3c24", smoothstep(0.24, 0.16, tufts))
    return mix(colour, "f0e2b8", smoothstep(0.16, 0.08, tufts))


def _rainforest_sapling(random):
    tree, tips = _forked(0.07)
    greens = ("164c24", "448430")
    for tip in tips:
        for _ in range(8):
            tree.leaf(tip, _outwards(random, 0.4), random.uniform(0.45, 0.65), 0.24,
                      mix(*greens, np.array(random.random())), 0.45, 5)
    for root, direction in _side_shoots(tree):
        tree.spray(random, root, direction, 0.26, 4, greens, length=0.25, width=0.13, rows=6)
    for limb in (tree.left, tree.right):
        turns = np.linspace(0, 22, 36)
        vine = spline(limb[4:-3], 36) + 0.068 * stack(np.cos(turns), np.sin(turns), 0)
        tree.sheets.append(Sheet(tube(vine, 0.012, 4), skin.PLAIN, linear(rgb("5c7a2c"))))
    return tree


def _furrowed(dark, light, patch):
    def bark(along, around):
        ridges = np.abs(fractal(along * 7, around * 11, octaves=3))
        colour = mix(dark, light, smoothstep(0, 0.3, ridges) + 0.3 * noise(along * 90, around * 50))
        cover = smoothstep(0.08, 0.25, fractal(along * 7, around * 3, octaves=5, seed=5))
        return mix(colour, patch, cover * (0.75 + 0.25 * noise(along * 150, around * 60)))
    return bark


def _acacia(random):
    tree, tips = _forked(0.058)
    greens = ("38501c", "7c9030")
    for tip in tips:
        for _ in range(80):
            offset = np.array(_outwards(random, 0)) * (0.5, 0.6, 0.15) * random.random() ** 0.5
            tree.leaf(tip + offset + 0.06 * UP, _outwards(random, 0.1), 0.2, 0.1,
                      mix(*greens, np.array(0.5 + 8 * offset[2] + random.normal(0, 0.2))))
    for root, direction in _side_shoots(tree):
        tree.spray(random, root, direction, 0.3, 18, greens, length=0.08, width=0.03)
    for root in (*tree.left[7:16], *tree.right[5:15]):
        for side in (-1, 1):
            tree.spike(root, root + (0.12 * side, -0.07, random.uniform(0, 0.08)), 0.011, "d8ccb0")
    return tree


def _bamboo(random):
    culms = [spline([(x, y, -0.1), (x + 0.3 * lean, y, 1.4), (x + lean, y, height)], 16)
             for x, y, lean, height in ((-.47, 0, -.15, 3.3), (.49, 0, .12, 3.1),
                                        (-.65, .2, -.4, 2.9), (.68, .25, .35, 3.4),
                                        (-.86, .05, -.3, 2.4))]
    tree = Tree(culms[0], culms[1], [(-0.68, 0.08, 0.5), (0.62, 0.12, 0.42)])
    greens = ("3c7c2c", "9cc848")
    for culm in culms:
        tree.limb(culm, (0.05, 0.046, 0.04, 0.018))
        for root in culm[10:]:
            tree.spray(random, root, _outwards(random, 0.7), 0.4, 9, greens, 0.5,
                       length=0.27, width=0.06)
    for root, direction in _side_shoots(tree):
        tree.spray(random, root, direction, 0.3, 9, greens, 0.5, length=0.2, width=0.04)
    return tree


def _bamboo_skin(along, around):
    joint = (along * 3) % 1
    from_node = np.abs(joint - 0.5)
    colour = mix("487c30", "98ac50", 0.8 - 1.3 * from_node + 0.3 * fractal(along * 4, around * 30))
    colour = mix(colour, "e8e8c0", smoothstep(0.06, 0.025, from_node))
    return mix(colour, "3c3818", smoothstep(0.02, 0.008, from_node))


def _ghost_gum(random):
    tree, tips = _forked(0.068)
    greens = ("4c7050", "a4b878")
    for tip in tips:
        for _ in range(4):
            tree.spray(random, tip, _outwards(random, 0.6), 0.5, 12, greens, 0.9,
                       length=0.24, width=0.075)
    for root, direction in _side_shoots(tree):
        tree.spray(random, root, direction, 0.3, 8, greens, 1.2, length=0.16, width=0.04, rows=4)
    return tree


def _gum_bark(along, around):
    peel = fractal(along * 5, around * 5, octaves=5, seed=2)
    colour = mix("d4ccbc", "a8a098", 0.4 + fractal(along * 3, around * 14))
    colour = mix(colour, "7a5a44", smoothstep(0.14, 0.16, peel))
    return mix(colour, mix("b0845c", "908070", 3 * peel - 0.5), smoothstep(0.17, 0.2, peel))


SAGUARO = Kind(_saguaro, _cactus_skin)
RAINFOREST_SAPLING = Kind(_rainforest_sapling, _furrowed("2c2016", "74583c", "5c8430"))
ACACIA = Kind(_acacia, _furrowed("33241a", "8c6c48", "b89860"))
BAMBOO = Kind(_bamboo, _bamboo_skin)
GHOST_GUM = Kind(_ghost_gum, _gum_bark)
