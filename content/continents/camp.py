"""The expedition's camp, which fills the first view of every continent."""

import itertools

import numpy as np
from modelling.colour import mix
from numpy.random import normal, uniform

from . import rocks, trees
from .shapes import (BARK, FLAME, FOLIAGE, SOLID, TAU, UP, arc, faceted, heading, lathe, moved,
                     sheet, tube)

CANVAS = ("c9b184", "f3e6c4")
TIMBER = ("7a5230", "b98a52")
ROPE, IRON, RED = "d8c294", "3a3532", "c23a28"


def _rod(start, end, radius, colour=TIMBER[0]):
    return tube(SOLID, [start, end], radius, colour, 5)


def _plank(size, place, colour, tilt=(0, 0)):
    corners = np.array(list(itertools.product((-0.5, 0.5), repeat=3))) * size
    return moved([rocks.box_mapped(faceted(rocks.hull(BARK, corners, colour)), 0.9)], place,
                 tilt=tilt)


def _tent(width=1.0, length=2.1, height=1.5):
    down, along = np.meshgrid(np.linspace(0, 1, 6), np.linspace(0, 1, 13), indexing="ij")
    model = []
    for side in (-1, 1):
        sag = 0.1 * np.sin(np.pi * down) + 0.07 * np.sin(np.pi * along) * (1 - down)
        sag += 0.03 * down * (np.arange(13) % 3 > 0)
        roof = np.stack([side * width * down, along * length, height * (1 - down) - sag], -1)
        cloth = mix(*CANVAS, 0.95 - 0.45 * down - 0.4 * (np.arange(13) % 3 == 0))
        model.append(sheet(SOLID, roof[::-1, ::side], cloth[::-1]))
        # The door flap is gathered to the side and tied.
        edge = roof[:, 0]
        hem = edge * (np.array([0, 0.12, 0.42, 0.8, 0.72, 0.62])[:, None] * (1, 0, 0) + (0, 0, 1))
        pleats = np.linspace(edge, hem, 5, axis=1) - np.outer((0, 0.07, 0.02, 0.09, 0.03),
                                                              (0, 1, 0))
        flap = mix(*CANVAS, np.array([0.8, 1, 0.2, 1, 0.5]))
        model.append(sheet(SOLID, pleats[::-1, ::-side], flap))
        for y in (0, length):
            peg = (side * (width + 0.35), y - 0.25, 0)
            model += [
                _rod((side * width * 0.6, y, height * 0.36), peg, 0.007, ROPE),
                _rod(peg, np.add(peg, (side * 0.04, 0, 0.14)), 0.015)
            ]
    inside = np.array([[(-width, 0.25, -0.1), (width, 0.25, -0.1)], [(0, 0.25, height - 0.1)] * 2])
    model.append(sheet(SOLID, inside * (0.92, 1, 1), mix("a07c54", "403024", np.eye(2, 1)[::-1])))
    return model + [_rod((0, y, 0), (0, y, height + 0.18), 0.025) for y in (-0.03, length)]


def _crate(size=0.5):
    model = []
    for n in range(3):
        model += _plank((0.94, 0.94, 0.31), (0, 0, 0.17 + n / 3),
                        mix(*TIMBER, np.array(uniform(0.5, 1))))
    for x, y in itertools.product((-0.45, 0.45), repeat=2):
        model += _plank((0.13, 0.13, 1.02), (x, y, 0.5), TIMBER[0])
    return moved(model + _plank((1.15, 0.05, 0.12), (0, -0.48, 0.5), TIMBER[0], (0, 0.8)),
                 size=size)


def _barrel():
    heights = np.array([0, 0.12, 0.125, 0.17, 0.175, 0.33, 0.485, 0.49, 0.535, 0.54, 0.66])
    profile = np.r_[np.c_[0.26 - 0.5 * (heights - 0.33)**2, heights], [(0, 0.65)]]
    hoops = np.isin(np.arange(12), (2, 3, 7, 8))[:, None] * np.ones(10)
    return [lathe(BARK, profile, mix(mix(*TIMBER, uniform(size=(1, 10))), IRON, hoops), 10)]


def _fire(stone):
    model = []
    for angle in np.arange(9) * TAU / 9:
        model += moved(rocks.boulder(stone, facets=8),
                       heading(angle) * 0.36, size=uniform(0.15, 0.21))
    for angle in np.arange(5) * TAU / 5:
        model.append(
            _rod(heading(angle) * 0.27,
                 heading(angle + 2) * 0.04 + 0.22 * UP, 0.035, "33221a"))
    for n in range(9):
        spine = arc((normal(0, 0.07), -0.012 * n, 0.04), UP,
                    uniform(0.4, 0.58) - 0.03 * n, UP, 4, 0.2)
        points = spine[:, None] + np.multiply.outer(np.outer((0.04, 0.07, 0.05, 0.02, 0), (-1, 1)),
                                                    (1, 0, 0))
        rise = np.linspace(0, 1, 5)[:, None] + np.zeros(2)
        model.append(
            sheet(FLAME, points, mix("ffe678", "f2571a", rise + 0.45 - 0.09 * n), sway=rise))
    for angle in (0.2, 2.0, 3.4):
        model.append(_rod(heading(angle) * 0.52, heading(angle) * -0.05 + 1.05 * UP, 0.015))
    pot = ((0, 0.5), (0.1, 0.52), (0.125, 0.6), (0.1, 0.68), (0.115, 0.7), (0, 0.69))
    return model + [lathe(SOLID, pot, IRON), _rod(0.7 * UP, 0.97 * UP, 0.006, IRON)]


def _lantern():
    base = lathe(SOLID, ((0, 0), (0.07, 0), (0.07, 0.03)), IRON, 6)
    glass = lathe(FLAME, ((0.055, 0.03), (0.065, 0.1), (0.045, 0.18)), "ffd877", 6)
    cap = lathe(SOLID, ((0.075, 0.18), (0.02, 0.24), (0.005, 0.33)), IRON, 6)
    return [base, glass, cap]


def _flag(height=2.45):
    u, v = np.meshgrid(np.linspace(0, 1, 8), np.linspace(-1, 1, 3))
    ripple, droop = np.sin(8 * u), 0.1 * u * u - 0.03 * np.sin(7 * u)
    z = height - 0.25 + 0.21 * v * (1 - 0.9 * u) - droop
    cloth = np.stack([-0.85 * u, 0.07 * ripple * u, z], -1)
    pennant = sheet(FOLIAGE, cloth, mix(RED, "e8603a", ripple), sway=u)
    pole, bracket = _rod((0, 0, 0), UP * height, 0.024), _rod((0, 0, 1.45), (-0.34, 0, 1.5), 0.014)
    return [pole, bracket, pennant] + moved(_lantern(), (-0.3, 0, 1.17))


def add(land, stone, deadwood):
    land.put_beside(_tent(), metres=10.6, aside=2.1, turn=-0.5)
    land.reserve(metres=11.4, aside=2.5, room=1.7)
    land.put_beside(_fire(stone), metres=7.6, aside=-1.25, room=0.9)
    land.put_beside(_flag(), metres=12.0, aside=0.95, room=0.3)
    stack = _crate(0.52)
    stack += moved(_crate(0.36), (0.03, 0, 0.53), turn=0.4)
    stack += moved(_crate(0.4), (0.5, -0.3, 0), turn=-0.3)
    land.put_beside(stack, metres=8.5, aside=2.05, turn=0.35, room=0.9)
    land.put_beside(_barrel(), metres=8.0, aside=2.95, room=0.5)
    land.put_beside(trees.log(deadwood, 1.1, 0.15), metres=8.3, aside=-2.15, turn=0.6, room=0.7)
    for metres, aside, radius in ((7.8, -1.1, 1.2), (10.2, 2.0, 2.0)):
        land.reserve(metres, aside, radius)
        land.keep_in_view(metres, aside, seen_from=0, tallest=0.3)
        land.clearings.append((land.trail.at(metres, aside), 0.85 * radius))
        land.sun_pools.append((land.trail.at(metres, aside), radius))
