"""Grass, bushes, ferns and succulents. A pair of colours runs from the root to the tip."""

import numpy as np
from modelling.colour import mix
from numpy.random import normal, uniform

from . import leaves
from .shapes import (CUTOUT, FOLIAGE, SOLID, TAU, UP, arc, heading, lathe, moved, shape, sheet,
                     tube, unit)

_CORNERS = np.array([(0, 0), (1, 0), (1, 1), (0, 1)])
_QUAD = (0, 1, 2, 0, 2, 3)


def blades(colours, count=14, length=0.35, width=0.016, spread=0.8, root=0.05):
    """A tuft of single blades, for where the camera comes close."""
    angles = uniform(0, TAU, count)
    outward = heading(angles, np.pi / 2 - spread * np.sqrt(uniform(size=count)))
    lengths = length * uniform(0.55, 1.1, (count, 1))
    base = heading(angles) * root * uniform(size=(count, 1)) - 0.02 * UP
    across = heading(normal(0, 0.5, count)) * width / 2
    knee = base + outward * lengths * 0.55
    tip = knee + unit(outward * (1.7, 1.7, 0.9)) * lengths * 0.45
    points = np.stack([base, knee + across, tip, knee - across], 1)
    along = np.array([0, 0.6, 1, 0.6]) + normal(0, 0.12, (count, 1))
    return [
        shape(FOLIAGE, points,
              np.arange(count)[:, None] * 4 + (0, 1, 3, 1, 2, 3), mix(*colours, along),
              (outward + 0.5 * UP).repeat(4, 0), sway=np.tile([0, 0.2, 0.5, 0.2], count))
    ]


def grass(colours, width=0.9, height=0.6, cards=2):
    """A tussock of upright cut-out cards."""
    model = []
    for card in range(cards):
        points = np.c_[(_CORNERS[:, 0] - 0.5) * width, _CORNERS[:, 1] * normal(0, 0.1),
                       _CORNERS[:, 1] * height * uniform(0.8, 1.1) - 0.04]
        uvs = leaves.tile_uvs(leaves.GRASS, np.abs(_CORNERS - (np.random.randint(2), 0)))
        part = shape(CUTOUT, points, _QUAD, mix(*colours, _CORNERS[:, 1] * 1.15), UP, uvs,
                     _CORNERS[:, 1] * 0.7)
        model += moved([part], (*normal(0, 0.12 * width, 2), 0), 0.5 * (card - (cards - 1) / 2))
    return model


def hummock(colours, width=1.0, height=0.5):
    """A dome of needles: cards of grass fanned out from one root."""
    return [
        part for lean in (-0.95, 0.95, -0.45, 0.45, 0)
        for part in moved(grass(colours, width * 0.62, height * (1 + 0.15 * abs(lean)), 1),
                          (0, 0.08 * abs(lean), 0), tilt=(0, lean))
    ]


def crown(colours, tile, centre, radii, cards, card_size, squash=1.0, spin=0.6):
    """A mass of leaves: cards on an ellipsoid, turned to the viewer and shaded as one body."""
    n = np.arange(cards)
    outward = heading(n * 2.4 + uniform(0, TAU), np.arcsin(0.95 - 1.35 * (n + 0.5) / cards))
    places = outward * uniform(0.6, 1, (cards, 1)) * radii
    facing = unit(outward * 0.55 + (0, -1, 0.1))
    right = unit(np.cross(UP, facing) + UP * normal(0, spin * squash, (cards, 1)))
    up = np.cross(facing, right) * squash
    x, y = (_CORNERS.T - 0.5)[..., None]
    sizes = card_size * uniform(0.8, 1.2, (cards, 1, 1))
    points = places[:, None] + (right[:, None] * x + up[:, None] * y) * sizes
    roundness = points / (np.add(radii, card_size * 0.4 * np.array([1, 1, squash])))
    tone = 0.45 + 0.6 * roundness[..., 2] + normal(0, 0.1, (cards, 1))
    uvs = leaves.tile_uvs(tile, np.tile(_CORNERS, (cards, 1)))
    return [
        shape(CUTOUT, points + centre, n[:, None] * 4 + _QUAD, mix(*colours, tone),
              roundness + 0.2 * UP, uvs, 0.25)
    ]


def bush(colours, tile=leaves.LEAVES, radius=0.55, height=0.8, cards=9, blooms=None):
    centre, radii = UP * height * 0.36, np.array([radius, radius, height * 0.55]) * 0.62
    model = crown(colours, tile, centre, radii * (1.25, 1, 1), cards, radius * 1.3, spin=0.4)
    if blooms:
        model += crown((blooms, blooms), leaves.BLOOMS, centre + (0, -0.3 * radius, 0.1 * height),
                       radii, 4, radius * 0.85)
    return model


def frond(colours, tile, spine, width, fold=0.15):
    """A cut-out leaf laid along a path, with its halves folded up from the rib."""
    tangents = unit(np.gradient(spine, axis=0))
    across = unit(np.cross(spine[-1] - spine[0], UP) + normal(0, 0.1, 3))
    normals = np.cross(across, tangents)
    sides = np.array([-0.5, 0, 0.5] if fold else [-0.5, 0.5])
    points = spine[:, None] + width * (across * sides[:, None]
                                       + normals[:, None] * fold * 2 * np.abs(sides)[:, None])
    u, v = np.meshgrid(sides + 0.5, np.linspace(0, 1, len(spine)))
    return sheet(CUTOUT, points, mix(*colours, 0.1 + 0.8 * v + normal(0, 0.13)),
                 uvs=leaves.tile_uvs(tile, np.stack([u, v], -1)), sway=0.5 * v)


def fern(colours, tile=leaves.FERN, fronds=9, length=0.95, width=0.36, droop=1.7, steps=3):
    return [
        frond(
            colours, tile,
            arc((0, 0, 0), heading(n * 2.4, 0.65 + 0.75 * n / fronds), length * uniform(0.8, 1.1),
                -UP * droop, steps), width, 0) for n in range(fronds)
    ]


def broadleaf(colours, stalks=7, height=0.8, leaf=(0.5, 0.4)):
    """Great leaves, each nodding from a stalk of its own."""
    model = []
    for n in range(stalks):
        bearing = n * 2.4 + normal(0, 0.3)
        stalk = arc((0, 0, 0), heading(bearing, uniform(1.0, 1.45)),
                    height * (0.45 + 0.6 * n / stalks),
                    heading(bearing) * 0.5, 2)
        nod = heading(bearing) + (0, -0.6, uniform(-0.5, 0.1))
        size = uniform(0.75, 1.15)
        model += [
            tube(SOLID, stalk, 0.011, colours[0], 3),
            frond(colours, leaves.BROAD, arc(stalk[-1], nod, leaf[0] * size, -1.3 * UP, 2),
                  leaf[1] * size, 0.1)
        ]
    return model


def rosette(colours, count=20, length=0.7, width=0.13, lowest=0.25, droop=0.25):
    """Stiff keeled leaves, as of an agave or an aloe."""
    model = []
    taper = np.array([0.55, 1, 0.7, 0])[:, None, None]
    for n in range(count):
        spine = arc((0, 0, 0), heading(n * 2.4, lowest + (1.45 - lowest) * n / count),
                    length * uniform(0.85, 1.1), -UP * droop, 3)
        across = heading(n * 2.4 - TAU / 4)
        hollow = np.cross(across, unit(spine[-1]))
        section = np.array([-across + 0.6 * hollow, 0 * across, across + 0.6 * hollow]) * width / 2
        tone = np.linspace(0.1, 0.7, 4)[:, None] + (0.35, -0.15, 0.35)
        model.append(sheet(FOLIAGE, spine[:, None] + section * taper, mix(*colours, tone)))
    return model


def yucca(colours, trunk_colour, height=0.7, skirt=("5c4428", "a98a54")):
    """A ball of spikes on a shaggy trunk."""
    trunk = arc((0, 0, -0.1), UP + normal(0, 0.1, 3), height + 0.1, normal(0, 0.2, 3), 2)
    head = blades(colours, 60, 0.65, 0.035, 1.65) + blades(skirt, 22, 0.45, 0.05, 2.8)
    return [tube(SOLID, trunk, 0.09, trunk_colour, 5)] + moved(head, trunk[-1])


def _ribbed(colours, path, radius, ribs):
    """A cactus limb with a rounded end."""
    end = unit(path[-1] - path[-2]) * radius
    radii = np.r_[0.8, np.ones(len(path) - 1), 0.72, 0.02][:, None] * radius
    path = np.r_[path, [path[-1] + 0.65 * end, path[-1] + end]]
    crest = np.arange(2 * ribs) % 2
    tone = 0.75 * crest + np.linspace(0, 0.3, len(path))[:, None]
    return tube(SOLID, path, radii * (0.82 + 0.18 * crest), mix(*colours, tone), 2 * ribs)


def saguaro(colours, height=3.2, arms=2, ribs=8):
    radius = 0.1 + height * 0.032
    model = [_ribbed(colours, arc((0, 0, -0.1), UP, height, (0, 0, 0), 4, 0.015), radius, ribs)]
    side = np.random.randint(2)
    for arm in range(arms):
        outward = heading((arm + side) * np.pi + normal(0, 0.3) + 0.9 * (arm // 2))
        reach, rise = radius * uniform(2.8, 3.4), height * uniform(0.22, 0.4)
        elbow = np.array([(0, 0), (0.55, 0.02), (0.87, 0.22), (1, 0.6), (1.02, 0.6 + rise / reach)])
        path = elbow * reach @ [outward, UP] + UP * height * uniform(0.3, 0.55)
        model.append(_ribbed(colours, path, radius * 0.72, max(ribs - 2, 3)))
    return model


def barrel_cactus(colours, bloom):
    model = []
    for place, radius in (((0, 0, 0), 0.2), ((0.3, -0.1, 0), 0.12)):
        path = np.array([(0, 0, -0.03), (0, 0, 0.5 * radius), (0, 0, 1.3 * radius)]) + place
        model.append(_ribbed(colours, path, radius, 9))
        model += moved(blades((bloom, bloom), 9, 0.07, 0.04, 1.1), path[-1] + UP * radius)
    return model


def prickly_pear(colours, fruit, pads=13):
    rim = heading(np.arange(8) * TAU / 8)[:, [0, 2, 1]]
    rim = rim * (0.11 + 0.025 * rim[:, 2:]) * (1, 1, 1.3) + 0.14 * UP
    fan = [(8, n, (n + 1) % 8) for n in range(8)] + [(9, (n + 1) % 8, n) for n in range(8)]
    pad = shape(SOLID, np.r_[rim, [(0, -0.035, 0.15), (0, 0.035, 0.15)]], fan,
                mix(*colours, np.r_[0.6 + 0.4 * np.sin(np.arange(8) * TAU / 8), 0.3, 0.3]))
    berry = lathe(SOLID, ((0.008, 0), (0.022, 0.04), (0, 0.06)), fruit, 4)
    model, buds = [], [(np.array([x, normal(0, 0.08), -0.09]), 3.5 * x) for x in (-0.14, 0, 0.14)]
    for _ in range(pads):
        place, lean = buds.pop(0)
        size, turn = uniform(0.8, 1.1), normal(0, 0.35)
        model += moved([pad], place, turn, size, (0, lean), normal(1, 0.05))
        tip = place + heading(turn, np.pi / 2 - lean) * 0.225 * size
        buds += [(tip, 0.6 * lean + side * uniform(0.3, 0.8))
                 for side in np.random.permutation([-1, 1])[:np.random.randint(1, 3)]]
    for place, lean in buds:
        model += moved([berry], place, tilt=(0, lean))
    return model


def ocotillo(colours, bloom):
    model = []
    for n in range(11):
        cane = arc((0, 0, 0), heading(n * 2.4, uniform(1.05, 1.45)), uniform(1.5, 2.3), 0.2 * UP, 3,
                   0.07)
        tip = cane[-1] + np.outer((0, 0.06, 0.2), unit(cane[-1] - cane[-2]))
        model += [
            tube(SOLID, cane, (0.022, 0.02, 0.016, 0.01), mix(*colours, uniform(size=(4, 1))), 3),
            tube(SOLID, tip, (0.01, 0.028, 0), bloom, 3)
        ]
    return model


def aloe(colours, bloom):
    model = rosette(colours, 13, 0.48, 0.11, 0.4, -0.3)
    for _ in range(3):
        stalk = arc((0, 0, 0.1), UP + normal(0, 0.16, 3), uniform(0.5, 0.75), 0.4 * UP, 2)
        spike = stalk[-1] + np.outer((0, 0.04, 0.24), UP)
        model += [
            tube(SOLID, stalk, 0.008, colours[0], 3),
            tube(SOLID, spike, (0.005, 0.034, 0), mix("ffc838", bloom, np.array([[0], [0.6], [1]])),
                 4)
        ]
    return model


def grass_tree(colours, height):
    spear = tube(SOLID, np.outer(height + np.array([0, 0.65, 0.7, 1.2]), UP),
                 (0.012, 0.012, 0.028, 0.014), "b09458", 3)
    head = UP * height
    return [
        tube(SOLID, [-0.1 * UP, head], 0.1, "443830", 6),
        spear,
        *moved(blades(("6c5430", "c0a068"), 26, 0.5, 0.05, 2.9), head),
        *moved(hummock(colours, 1.25, 0.62), head - 0.05 * UP),
        *moved(blades(colours, 30, 0.65, 0.02, 1.9), head)
    ]


def heliconia(colours, bracts):
    """Paddle leaves, and stems of claw-shaped flowers that point left and right by turns."""
    model = broadleaf(colours, 5, 0.9, (0.7, 0.26))
    for x in (-0.14, 0.16):
        stem = arc((x, -0.15, 0), (x, -0.2, 1), uniform(0.8, 1.15), 0.1 * UP, 11)
        model.append(tube(SOLID, stem[[0, -1]], 0.009, colours[1], 3))
        for n, joint in enumerate(stem[6:]):
            claw = np.array([(0, 0, -0.03), (0.09, 0, 0), (0.19, 0, 0.11),
                             (0, 0, 0.045)]) * (1 - 0.08 * n)
            model.append(
                shape(FOLIAGE, joint + claw * ((-1)**n, 1, 1), (0, 1, 3, 1, 2, 3),
                      mix(*bracts, np.array([0, 0.1, 1, 0])), UP))
    return model


def fallen_leaf(colour, length=0.13, slenderness=0.45):
    half = slenderness / 2
    points = np.array([(-0.5, 0, 0.1), (-0.2, -half, 0.2), (0.15, -half * 0.85, 0.2),
                       (0.5, 0, 0.16), (0.15, half * 0.85, 0.3), (-0.2, half, 0.3)]) * length
    leaf = shape(FOLIAGE, points, (0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5),
                 mix("403020", colour, np.array([0.55, 1, 1, 0.7, 0.9, 0.9])), UP)
    return moved([leaf], turn=uniform(0, TAU), size=np.array([1, 1, 0.6]))


def toadstools(colour):
    profile = ((0.016, 0), (0.012, 0.11), (0.075, 0.105), (0.05, 0.15), (0, 0.165))
    one = lathe(SOLID, profile, mix("f0e4c8", colour, np.array([[0], [0], [1], [1], [0.7]])), 6)
    return [
        part for n in range(3)
        for part in moved([one],
                          heading(n * 2.4) * 0.09, size=1.2 - 0.3 * n, tilt=normal(0, 0.2, 2))
    ]
