"""A desert canyon in late sun."""

import numpy as np
from numpy.random import uniform

from .. import landmarks, leaves, plants, rocks, textures, trees
from ..climate import Climate, Soil
from ..land import Land
from ..sky import Sky
from ..trail import Trail

CLIMATE = Climate(sun_bearing=75, sun_height=24, sun="ffe6bd", sun_strength=1.45, shade="a8b0e4",
                  shade_strength=0.7, bounce="f0a468", haze="ecc9ad", haze_start=12, haze_end=640)
SOIL = Soil(earth=("c08a58", "d8ac78"), cover=("b08a56", "b97848"), cover_share=0.36,
            trail=("e6c898", "d0a470"), verge="b47c4c", litter="93683f", strewn_with="grit")
SANDSTONE = ("ac5c3c", "e0a068")
GRAVEL = ("96603e", "e0b488")
CACTUS = ("2f5a36", "86a850")
SAGE, CREOSOTE, STRAW = ("586c4c", "b2c090"), ("3e5226", "94a640"), ("96803c", "f0d88a")
DEADWOOD = ("5e4a3c", "b09a82")


def _sky():
    sky = Sky(CLIMATE, ((2.5, "f5d9b8"), (6, "b9d0d8"), (11, "72aad8"), (20, "4583c8")), "ffdcb0")
    sky.streaks("fff0dc", strength=0.5)
    sky.clouds(count=24, lit="fff4de", shaded="c4b2c4")
    sky.range("bfa8bc", height=3.4, feature=22)
    sky.range("c8988e", height=2.5, feature=14, form="tables")
    return sky


def _skyline(land):
    for bearing in np.arange(0, 360, 30) + uniform(-7, 7, 12):
        distance, height = uniform(190, 320), uniform(0.1, 0.135)
        width = np.random.choice((0.035, 0.06, 0.11))
        size = np.array([width, 0.05, height]) * distance
        land.put_afar(rocks.formation(SANDSTONE, rocks.MESA, size, sides=26), bearing, distance)
        spire = np.array([0.012, 0.012, height * 0.8]) * distance
        land.put_afar(rocks.formation(SANDSTONE, rocks.MESA, spire, sides=8),
                      bearing + 3 + 70 * width, distance)
    for bearing, distance in ((20, 52), (36, 62), (140, 58), (152, 48), (258, 64), (283, 50), (298,
                                                                                               60)):
        size = (uniform(5, 8), uniform(4, 6), uniform(5, 8))
        land.put_afar(rocks.formation(SANDSTONE, rocks.WALL, size, sides=24), bearing, distance,
                      room=size[0])
    land.put(rocks.formation(SANDSTONE, rocks.WALL, size=(7, 7, 4), sides=30), np.zeros(3), room=8)
    hoodoos = [
        rocks.formation(SANDSTONE, rocks.HOODOO, (0.8, 0.7, uniform(3, 4.5)), sides=8)
        for _ in range(4)
    ]
    land.scatter(hoodoos, count=12, aside=(12, 30), clump=(3, 1.8), room=0.7, shades_stages=False)


def build():
    land = Land(Trail(((3, 1.0, 0.6), (2, 0.9, 2.0))), CLIMATE, SOIL)
    land.sky, land.stone_texture = _sky(), textures.stone(layering=1)
    land.clearings.clear()  # pale snakes show best on the darker earth
    landmarks.add(land, SANDSTONE, DEADWOOD, rocks.bedded_arch(SANDSTONE))
    _skyline(land)

    land.line([rocks.ledges(SANDSTONE, n) for n in (2, 3, 4)], count=18, aside=(3.5, 12), room=0.8,
              shades_stages=False)
    land.line([rocks.outcrop(SANDSTONE) for _ in range(4)], count=26, aside=(2, 10), size=(0.4, 1),
              room=0.8, shades_stages=False)
    land.line([plants.saguaro(CACTUS, uniform(2.2, 3.2), n) for n in (1, 2, 2, 3)], count=30,
              aside=(2.5, 10), room=0.8, shades_stages=False)
    land.scatter([plants.saguaro(CACTUS, uniform(3, 4), n, ribs=3) for n in (1, 2, 2, 3)], count=44,
                 aside=(12, 70), room=1)
    land.line([plants.prickly_pear(("4a7a48", "9cba62"), "c8305a") for _ in range(3)], count=28,
              aside=(1.3, 5), room=0.8)
    land.line([plants.rosette(("3c6c62", "a4ccb0"), count=17) for _ in range(2)], count=28,
              aside=(1.3, 5), size=(0.6, 1.1), clump=(2, 0.6), room=0.8)
    land.line([plants.barrel_cactus(("3e6436", "b4b860"), "ffc030")], count=20, aside=(1.1, 3),
              room=1)
    land.line([plants.yucca(("3e6a3a", "b4c468"), "5c4428", h) for h in (0.4, 0.9)], count=14,
              aside=(2.5, 8), room=0.7)
    land.line([plants.ocotillo(("4e4a2c", "7c8c40"), "f04424")], count=10, aside=(3, 8), room=0.5)
    land.line([trees.log(DEADWOOD, length=1.4, radius=0.08)], count=8, aside=(1.6, 4), room=0.7)
    land.scatter([
        trees.shade_tree(DEADWOOD, CREOSOTE, leaves.SCRUB, height=3.2, cards=4, sides=4)
        for _ in range(3)
    ], count=22, aside=(12, 50))

    scrub = [plants.bush(colours, leaves.SCRUB, cards=7) for colours in (SAGE, SAGE, CREOSOTE)]
    land.line(scrub, count=190, aside=(1.7, 11), size=(0.55, 1.25), clump=(3, 0.8), room=0.5)
    land.scatter([plants.bush(colours, leaves.SCRUB, cards=3) for colours in (SAGE, CREOSOTE)],
                 count=620, aside=(10, 75), size=(1, 2.1), clump=(4, 2.2))
    flowers = [
        plants.bush(SAGE, leaves.SCRUB, radius=0.3, height=0.42, cards=5, blooms=bloom)
        for bloom in ("ffd028", "ffd028", "f0703c", "b070d8")
    ]
    land.line(flowers, count=80, aside=(1.1, 5), clump=(3, 0.5))
    tufts = [plants.blades(STRAW, count=13) for _ in range(4)]
    land.line(tufts, count=200, aside=(0.9, 2.6), size=(0.6, 1.2), clump=(4, 0.3))
    land.line([plants.grass(STRAW, width=0.6, height=0.38) for _ in range(3)], count=620,
              aside=(1.1, 12), clump=(5, 0.7))
    pebbles = [rocks.pebble(GRAVEL) for _ in range(6)]
    land.line(pebbles, count=400, aside=(0.7, 1.4), size=(0.5, 1.8), clump=(4, 0.2))
    land.line([rocks.boulder(SANDSTONE, facets=8) for _ in range(4)], count=66, aside=(1, 4),
              size=(0.18, 0.45), clump=(3, 0.35))
    land.dress_stages(pebbles, count=26, reach=(0.5, 2.2), size=(0.3, 1))
    land.dress_stages(tufts + flowers[:2], count=7, reach=(1.2, 2.6), size=(0.6, 1))
    return land
