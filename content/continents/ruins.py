"""Temple masonry. Palettes are as in `rocks`."""

import numpy as np
from modelling.colour import mix
from numpy.random import normal, uniform

from . import rocks
from .shapes import FLAME, SOLID, STONE, TAU, UP, faceted, heading, lathe, moved, sleeve


def _turned(palette, profile, sides):
    return [rocks.weathered(faceted(lathe(STONE, profile, "ffffff", sides, 1.4), 0.85), palette)]


def flagstone(palette):
    angles = np.arange(6) * TAU / 6 + normal(0, 0.2, 6)
    rim = heading(angles) * uniform(0.2, 0.27, (6, 1))
    part = rocks.hull(STONE, np.r_[rim * 1.1 - 0.02 * UP, rim + 0.022 * UP], "ffffff")
    part.uvs = part.points[:, :2] / 1.4 + uniform(size=2)
    return [rocks.weathered(part, palette, 0.6)]


def lantern(palette):
    post = ((0.32, -0.05), (0.3, 0.12), (0.12, 0.2), (0.1, 0.6), (0.27, 0.72), (0.27, 0.78), (0,
                                                                                              0.78))
    cap = ((0.15, 1.02), (0.42, 1.02), (0.44, 1.08), (0.2, 1.15), (0.05, 1.28), (0.09, 1.36),
           (0, 1.47))
    model = _turned(palette, post, 6) + _turned(palette, cap, 6)
    for angle in np.arange(4) * TAU / 4 + TAU / 8:
        model += moved(_turned(palette, ((0.05, 0.78), (0.05, 1.03)), 4), heading(angle) * 0.17)
    return model + [
        lathe(FLAME, ((0.14, 0.78), (0.14, 1.03)), mix("ffe9a0", "ff9a3c", np.eye(2, 1)), 4)
    ]


def pillar(palette, height):
    profile = ((0.4, -0.1), (0.4, 0.22), (0.3, 0.26), (0.32, 0.36), (0.23, 0.44),
               (0.21, height - 0.4), (0.27, height - 0.34), (0.22, height - 0.25),
               (0.36, height - 0.1), (0.36, height), (0, height))
    return moved(_turned(palette, profile, 8), tilt=normal(0, 0.04, 2))


def stupa(palette):
    plinth = ((1.35, -0.2), (1.35, 0.3), (1.15, 0.32), (1.1, 0.6), (1.2, 0.68), (0, 0.7))
    bell = [(0.8, 0.68), (0.78, 0.85), (0.66, 0.9), (0.64, 1.3), (0.52, 1.6), (0.25, 1.76)]
    for n in range(5):
        bell += [(0.3 - 0.05 * n, 1.82 + 0.17 * n), (0.19 - 0.035 * n, 1.94 + 0.17 * n)]
    return _turned(palette, plinth, 4) + _turned(palette, bell + [(0, 3.1)], 10)


def wall(palette, length=5, courses=4):
    """Dry masonry that has fallen away towards one end."""
    model = []
    for course in range(courses):
        for n in range(length - course - np.random.randint(2) * (course > 0)):
            place = ((n - length / 2 + 0.5 + 0.35 *
                      (course % 2)) * 0.66, normal(0, 0.025), course * 0.37 - 0.08)
            model += moved(rocks.block(palette, (0.66, 0.45, 0.38)), place, tint=normal(1, 0.05))
    return model


def roof(colours, width, depth, height):
    """A tiled roof whose corners sweep up."""
    along = np.linspace(-1, 1, 5)[:-1]
    edge = np.ones(4)
    square = np.r_[np.c_[along, -edge], np.c_[edge, along], np.c_[-along, edge], np.c_[-edge,
                                                                                       -along]]
    corner = np.abs(square).min(1)**3
    rings = []
    for reach, rise in ((0.5, 0.05), (1, 0), (1.02, 0.1), (0.65, 0.36), (0.35, 0.72), (0.2, 1),
                        (0, 1.02)):
        ridge = np.array([max(width - depth, 0), 0]) * (1 - reach)
        plan = square * (np.array([width, depth]) * reach
                         + ridge) * (1 + 0.08 * corner[:, None] * reach)
        rings.append(np.c_[plan, height * (rise + 0.42 * corner * reach**3)])
    tones = np.array([0, 0.2, 1, 0.45, 0.4, 0.8, 1])[:, None] + normal(0, 0.1, 16)
    return [faceted(sleeve(SOLID, np.array(rings), mix(*colours, tones)), 0.5)]


def gate(palette, tiles, lacquer):
    """A roofed stone arch over the y axis."""
    model = []
    for side in (-1, 1):
        for course in range(4):
            width = 1.05 if course == 0 else 0.8
            model += moved(rocks.block(palette, (width, width, 0.42), 0.02),
                           (side * 2.1, 0, course * 0.41 - 0.2))
    for angle in (np.arange(13) + 0.5) / 13 * np.pi:
        place = (1.74 * np.cos(angle), 0, 1.42 + 1.25 * np.sin(angle))
        model += moved(rocks.block(palette, (0.45, 0.72, 0.62), 0.025), place,
                       tilt=(0, np.pi / 2 - angle))
    for x in (-2.25, 2.25):
        model += moved([lathe(SOLID, ((0.13, 1.4), (0.12, 3.2)), lacquer, 6)], (x, -0.25, 0))
    model += moved(rocks.block((lacquer, lacquer), (5.2, 0.8, 0.24), 0.002), 3.12 * UP)
    return model + moved(roof(tiles, 3.0, 0.95, 0.7), 3.33 * UP)


def pagoda(palette, tiles, lacquer, storeys=4):
    model = _turned(palette, ((3.3, -1), (3.1, 0.5), (0, 0.5)), 4)
    height = 0.5
    for storey in range(storeys):
        half = 1.5 - 0.24 * storey
        model += [
            faceted(lathe(SOLID, ((half * 1.41, height), (half * 1.41, height + 1.5)), "e8dcc0", 4))
        ]
        for x in (-half, -half * 0.33, half * 0.33, half):
            post = lathe(SOLID, ((0.09, height), (0.09, height + 1.3)), lacquer, 4)
            model += [
                part for turn in range(4)
                for part in moved(moved([post], (x, -half, 0)), turn=turn * TAU / 4)
            ]
        door = moved(rocks.block(("2e2420", "2e2420"), (half * 0.55, 0.1, 0.9), 0.002),
                     (0, -half, height))
        model += door + moved(roof(tiles, half + 1.05, half + 1.05, 1.05), (height + 0.95) * UP)
        height += 1.5
    spire = ((0.2, 0), (0.08, 0.5), (0.2, 0.6), (0.06, 0.8), (0.14, 0.9), (0, 1.7))
    return moved(model + moved([lathe(SOLID, spire, "d8ac48", 5)], height * UP), turn=0.5)
