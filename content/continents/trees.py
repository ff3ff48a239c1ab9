"""Trees, living and dead. `bark` and `colours` are (dark, light) pairs."""

import numpy as np
from modelling.colour import mix
from numpy.random import normal, uniform

from . import leaves
from .plants import crown, fern, frond
from .shapes import BARK, SOLID, TAU, UP, arc, heading, moved, tube, unit


def limb(bark, path, radii, sides=6, material=BARK):
    colours = mix(*bark, uniform(0.1, 1, (len(path), 1)) + normal(0, 0.15, (len(path), sides)))
    return tube(material, path, radii, colours, sides, tile=0.9)


def boughs(bark, start, direction, length, radius, forks, spread=0.7, pull=0.3 * UP, wander=0.14,
           sides=7, material=BARK):
    """A limb that forks again and again, by the counts in `forks`. Returns it and its tips."""
    path = arc(start, direction, length, pull, 4 if sides > 5 else 2, wander)
    radii = radius * np.linspace(1, 0.72 if forks else 0.15, len(path))
    if start[2] <= 0:
        radii[0] *= 1.25
    if not forks:
        return [limb(bark, path, radii, sides, material)], [path[-1]]
    onward, bearing = unit(path[-1] - path[-2]), normal(0, 0.5)
    if sides > 6:  # stout enough for an open end to show
        model = [
            limb(bark, np.r_[path, [path[-1] + onward * radius]], np.r_[radii, 0], sides, material)
        ]
    else:
        model = [limb(bark, path, radii, sides, material)]
    tips = []
    for n in range(forks[0]):
        aside = heading(bearing + n * TAU / forks[0]) * spread * uniform(0.7, 1.3)
        branch, ends = boughs(bark, path[-1] - onward * radius * 0.8, onward + aside,
                              length * uniform(0.62, 0.88), radii[-1] * 0.78, forks[1:], spread,
                              pull, wander, max(sides - 1, 3), material)
        model, tips = model + branch, tips + ends
    return model, tips


def roots(bark, radius, reach, count=6):
    return [
        limb(
            bark,
            heading(angle + normal(0, 0.1, 5)) * np.array([0.1, 0.24, 0.42, 0.68, 1])[:, None]
            * reach + np.outer((2.6, 1.2, 0.4, 0.1, -0.2), UP) * radius,
            radius * np.array([0.3, 0.48, 0.42, 0.28, 0.12]), 5)
        for angle in np.arange(count) * TAU / count + normal(0, 0.2, count)
    ]


def dead_tree(bark):
    model, _ = boughs(bark, (0, 0, -0.2), UP, 1.75, 0.42, (3, 2, 2, 2), 0.85, 0.25 * UP, 0.17, 9)
    snag, _ = boughs(bark, (0, 0, 0.9), (-1, -0.2, 0.5), 0.9, 0.15, (2, ), sides=6)
    return model + snag + roots(bark, 0.42, 1.3)


def log(bark, length=1.8, radius=0.13):
    path = arc((-length / 2, 0, radius * 0.4), (1, 0, 0), length, (0, 0.8, 0), 4, 0.06)
    path = path[[0, 0, 1, 2, 3, 4, 4]]
    path[0, 0] -= 0.02
    path[-1, 0] += 0.02
    stub, _ = boughs(bark, path[3], (0.5, -0.3, 1), length * 0.2, radius * 0.45, (2, ), sides=4)
    return [limb(bark, path, radius * np.array([0, 1.1, 1, 0.9, 0.85, 0.8, 0]), 7)] + stub


def shade_tree(bark, colours, tile=leaves.LEAVES, height=4.5, cards=5, sides=6):
    model, tips = boughs(bark, (0, 0, -0.2), UP, height * 0.36, height * 0.035, (3, 2), sides=sides)
    for tip in tips:
        model += crown(colours, tile, tip,
                       np.array([0.19, 0.17, 0.13]) * height, cards, height * 0.26, 0.75)
    return model


def acacia(bark, colours, cards=7, sides=6):
    model, tips = boughs(bark, (0, 0, -0.2), UP + normal(0, 0.1, 3), 2.0, 0.19, (3, 2, 2), 0.85,
                         0.1 * UP, 0.1, sides)
    top = np.percentile([tip[2] for tip in tips], 75)
    for tip in tips:
        centre = (tip[0], tip[1], (tip[2] + top) / 2 + 0.1)
        model += crown(colours, leaves.SCRUB, centre, (0.9, 0.9, 0.16), cards, 1.8, 0.36, 0.2)
    return model


def baobab(bark, colours):
    trunk = np.outer((-0.3, 0.4, 1.6, 3, 4.1, 4.7, 4.9), UP)
    girth = np.array([1.6, 1.25, 1.25, 1.1, 0.85, 0.7, 0])[:, None] * normal(1, 0.06, 10)
    model = [limb(bark, trunk, girth, 10)]
    for n in range(6):
        branch, tips = boughs(bark, trunk[4], heading(n * TAU / 6, uniform(0.45, 1.1)), 1.8, 0.4,
                              (2, 2), sides=5)
        model += branch
        for tip in tips:
            model += crown(colours, leaves.SCRUB, tip, (0.4, 0.4, 0.1), 2, 1.4, 0.55)
    return model


def gum(bark, colours, cards=7, sides=7):
    model, tips = boughs(bark, (0, 0, -0.2), UP + normal(0, 0.13, 3), 2.1, 0.17, (2, 2, 2), 0.62,
                         0.25 * UP, 0.15, sides, SOLID)
    for tip in tips:
        model += crown(colours, leaves.SPRAY, tip - 0.25 * UP, (0.85, 0.7, 0.5), cards,
                       2.9 / cards**0.5, spin=0.15)
    return model


def buttressed(bark, colours, moss, radius=0.5, height=15.0, fins=5):
    """A rainforest giant, whose crown is above the view but dapples the ground."""
    heights = np.array([-0.3, 0.25, 0.7, 1.4, 2.4, 4, 7, height])
    flare = np.array([4.0, 2.3, 1.25, 0.6, 0.22, 0.05, 0, 0])[:, None]
    is_fin = np.tile([-0.08, 0.04, 1, 0.04], fins) * uniform(0.6, 1.2, fins).repeat(4)
    path = np.outer(heights, UP + (*normal(0, 0.03, 2), 0))
    trunk = limb(bark, path, radius * (1 - heights[:, None] / 45 + flare * (0.07 + is_fin)),
                 4 * fins)
    mossiness = 0.75 * trunk.normals[:, 2] + uniform(-0.25, 0.5, len(trunk.points))
    hollows = np.tile(np.r_[is_fin, is_fin[0]], len(heights)) < 0
    trunk.colours = mix(trunk.colours, moss, mossiness) * np.where(hollows, 0.6, 1)[:, None]
    model = [trunk] + crown(colours, leaves.LEAVES, path[-1] - UP, (3, 3, 1.2), 3, 3.6)
    for rise in uniform(1.2, 5.5, 5):
        place = heading(uniform(-2.8, -0.3)) * radius * 1.1 + path[-1] * rise / height
        model += crown(colours, leaves.LEAVES, place, (0.15, 0.1, 0.4), 2, 0.7)
    return model


def pole(bark, colours, radius=0.2, height=13.0):
    """A plain forest tree for the middle distance, with sprays of leaves down its trunk."""
    path = arc((0, 0, -0.4), UP + normal(0, 0.05, 3), height, 0.1 * UP, 5, 0.04)
    model = [limb(bark, path, radius * np.array([1.6, 1, 0.9, 0.85, 0.8, 0.6]), 5)]
    for point in path[2:5]:
        model += crown(colours, leaves.LEAVES, point + (*normal(0, 0.9, 2), 0), (1.2, 1.2, 0.4), 3,
                       2.3, 0.7)
    return model


def palm(bark, colours, height=3.0, tile=leaves.PALM, length=1.9):
    path = arc((0, 0, -0.1), UP + normal(0, 0.17, 3), height, 0.4 * UP, 4)
    head = fern(colours, tile, 12, length, length * 0.42, 2.7, 4)
    return [limb(bark, path, (0.12, 0.08, 0.07, 0.07, 0.08), 5)] + moved(head, path[-1])


def banana(colours):
    model = [limb(colours, np.outer((0, 0.6, 1.2), UP), (0.09, 0.07, 0.04), 5, SOLID)]
    for n in range(8):
        spine = arc(UP * (0.8 + 0.05 * n), heading(n * 2.4, 0.7 + 0.09 * n), 1.5, -1.9 * UP, 4)
        model.append(frond(colours, leaves.BROAD, spine, 0.55, -0.12))
    return model


def liana(bark, colours, span=4.0, lowest=2.9):
    across = np.linspace(-1, 1, 15)
    path = np.stack([across * span / 2, normal(0, 0.03, 15), lowest + 6 * np.abs(across)**2.4], -1)
    model = [limb(bark, path, 0.03, 3)]
    for point in path[3:-3] + normal(0, 0.08, (9, 3)):
        for link in range(np.random.randint(4)):
            model += crown(colours, leaves.SPRAY, point - (0.08 + 0.24 * link) * UP,
                           (0.05, 0.05, 0.02), 1, 0.5 - 0.09 * link, spin=0.1)
    return model


def bamboo(cane, colours, culms=6, jointed=True):
    """A clump of culms. Far ones do without joints."""
    model = []
    for n in range(culms):
        foot = heading(n * 2.4) * 0.3 * np.sqrt(n + 0.3)
        lean, radius = foot * 0.07 + normal(0, 0.025, 3) * (1, 1, 0), uniform(0.035, 0.062)
        heights, tones, swell = np.array([-0.2, 2, 4.5, 8]), np.full(4, 0.55), np.ones(4)
        if jointed:
            joints = np.arange(uniform(-0.3, 0), 4, uniform(0.5, 0.62))
            heights = np.r_[(joints[:, None] + (0, 0.035)).ravel(), 6, 9]
            tones = np.r_[np.tile([1, 0], len(joints)), 0.6, 0.6]
            swell = np.r_[np.tile([1.1, 0.97], len(joints)), 0.9, 0.6]

        def along(height):
            return foot + np.multiply.outer(height, UP + lean) + np.multiply.outer(
                height**2, lean / 7)

        shade = mix(*cane, tones[:, None] * 0.7 + uniform(0, 0.3)) * (normal(1, 0.08), 1, 1)
        model.append(tube(SOLID, along(heights), radius * swell, shade, 4 if jointed else 3))
        for height in (uniform(2.1, 3.8), uniform(3.8, 6), uniform(7, 8))[:2 if jointed else 3]:
            model += crown(colours, leaves.SPRAY, along(height), (0.6, 0.5, 0.5),
                           2 if jointed else 1, 0.7 + (0.13 if jointed else 0.25) * height,
                           spin=0.3)
    return model


def creepers(colours, span, height):
    """Leaves to drape over an arch."""
    model = []
    for angle in uniform(0.1, np.pi - 0.1, 16):
        place = (span * np.sign(np.cos(angle)) * abs(np.cos(angle))**0.7, -0.45,
                 height * np.sin(angle))
        model += crown(colours, leaves.LEAVES, place, (0.2, 0.1, 0.35), 3, 0.65)
    return model
