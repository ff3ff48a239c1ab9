"""What the treasure map draws: the camp, the arch, the dead tree and the standing stone."""

import numpy as np
from numpy.random import normal

from . import camp, rocks, trees
from .shapes import SOLID, TAU, UP, moved, tube

# Metres along the trail: just past each quarter point, so as to be still ahead on reaching it.
ARCH, DEAD_TREE, STANDING_STONE = 27.0, 51.0, 76.3


def _standing_stone(stone, paint):
    """A slab carved with a coiled serpent, and a cairn."""
    planes = np.array([(1, 0, 0.13, 0.5), (-1, 0, 0.1, 0.5), (0, -1, 0, 0.2), (0, 1, 0.05, 0.25),
                       (0, 0, -1, 1.3), (0.1, 0, 1, 1.15), (0.7, 0, 0.7, 0.95),
                       (-0.8, 0, 0.6, 0.88)])
    slab = [rocks.chiselled(stone, planes, 1.0, 0.09)]
    turns = np.linspace(0, 2.25 * TAU, 34)
    coil = np.c_[-np.sin(turns), -np.cos(turns)] * (0.03 + 0.019 * turns[:, None])
    rise = np.linspace(0.06, 1, 20)
    neck = np.c_[0.1 * rise - 0.06 - 0.24 * (1 - 0.5 * rise) * np.cos(rise * 8.3), 1.08 * rise**0.9]
    line = np.r_[coil, neck] - (0, 0.32)
    radii = np.r_[np.linspace(0.012, 0.038, len(line) - 4), 0.04, 0.078, 0.06, 0.02]
    path = np.c_[line[:, 0], np.full(len(line), -0.2), line[:, 1]]
    groove = moved([tube(SOLID, path - (0.008, 0, 0.012), radii + 0.016, stone[0], 4)],
                   (0, -0.16, 0), size=np.array([1, 0.2, 1]), tint=0.6)
    model = moved(slab + groove + [tube(SOLID, path, radii, paint, 4)], 1.05 * UP,
                  tilt=(-0.04, 0.03))
    height = 0
    for size in (0.75, 0.58, 0.46, 0.34, 0.23):
        model += moved(rocks.boulder(stone, (0.6, 0.55, 0.3)),
                       (1.0 + normal(0, 0.02), -0.3, height), size=size)
        height += 0.36 * size
    return model


def add(land, stone, deadwood, arch, paint="f4e7c8"):
    """Call this before planting, so that nothing grows in front of the landmarks."""
    camp.add(land, stone, deadwood)

    land.put_across(arch, ARCH, aside=-0.3)  # the camera cuts inside here, on its way to a spider
    land.keep_in_view(ARCH, aside=0, seen_from=ARCH - 14)
    for leg in (-2.7, 2.1):
        land.reserve(ARCH, leg, room=1.0)
        land.keep_in_view(ARCH, leg, seen_from=ARCH - 13)

    for model, metres, aside in ((trees.dead_tree(deadwood), DEAD_TREE, 2.7),
                                 (_standing_stone(stone, paint), STANDING_STONE, 1.75)):
        land.put_beside(model, metres, aside, room=1.6)
        land.sun_pools.append((land.trail.at(metres, aside), 1.2))
        for lead in (8, 14):
            land.keep_in_view(metres, aside, seen_from=metres - lead)
