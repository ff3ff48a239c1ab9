"""A misty bamboo grove round the ruins of a temple."""

import numpy as np
from numpy.random import normal, uniform

from .. import landmarks, leaves, plants, rocks, ruins, textures, trees
from ..climate import Climate, Soil
from ..land import Land
from ..shapes import TAU, moved
from ..sky import Sky
from ..trail import LENGTH, Trail

CLIMATE = Climate(sun_bearing=120, sun_height=36, sun="fff0d4", sun_strength=1.3, shade="b4cce0",
                  shade_strength=0.92, bounce="b8c890", haze="cfe0d6", haze_start=5, haze_end=72,
                  dapple=0.65)
SOIL = Soil(earth=("9c8858", "b8a46c"), cover=("5c8a40", "94b04c"), cover_share=0.62,
            trail=("c4b084", "a89464"), verge="70743c", litter="586838", strewn_with="straw")
STONE, PAVING = ("80847c", "c8c4b0", "7c9c48"), ("8c8c80", "ccc4ac")
BARK, DEADWOOD = ("3c2e28", "74584a"), ("4c423c", "a09484")
CANE, BAMBOO, SHRUB = ("3a6a2c", "b4cc60"), ("34682e", "9cc058"), ("23543a", "6ca848")
MAPLE, CHERRY = ("a02418", "f87c34"), ("d8749c", "ffd8e4")
TILES, LACQUER = ("26403e", "5c8c84"), "b83424"

# The pagodas stand at the ends of open glades: (bearing, distance).
PAGODAS = ((176, 34), (292, 35), (50, 34), (228, 35))


def _sky():
    sky = Sky(CLIMATE, ((4, "f4ecd0"), (9, "d4e4dc"), (20, "90bcd8")), "ffecc4")
    sky.streaks("ffffff", strength=0.5)
    sky.range("b4ccd4", height=9, feature=3.2, form="towers")
    sky.range("94b8b4", height=6, feature=2.2, form="towers")
    return sky


def _temple(land):
    for bearing, distance in PAGODAS:
        land.put_afar(ruins.pagoda(STONE, TILES, LACQUER, storeys=3), bearing, distance, vista=1.6,
                      size=0.85, room=4)
    stones = [ruins.flagstone(PAVING) for _ in range(8)]
    for row, metres in enumerate(np.arange(0, LENGTH, 0.5)):
        for aside in ((-0.45, 0, 0.45), (-0.24, 0.24))[row % 2]:
            if uniform() < 0.9:
                stone = stones[np.random.randint(len(stones))]
                land.put_beside(moved(stone, turn=uniform(0, TAU)), metres + normal(0, 0.03), aside,
                                tint=normal(1, 0.06))
    land.line([ruins.lantern(STONE)], count=15, aside=(1.3, 1.8), size=(0.8, 0.95), room=1.5)
    land.line([ruins.stupa(STONE)], count=11, aside=(3.2, 8), size=(0.7, 1), room=1.1)
    land.line([ruins.wall(STONE, length=4, courses=3),
               ruins.wall(STONE, length=3, courses=2)], count=11, aside=(2.6, 6), room=0.9)
    land.line([ruins.pillar(STONE, height) for height in (1.3, 2.1, 2.5)], count=16, aside=(2.2, 7),
              clump=(2, 0.9), room=1.3)


def build():
    land = Land(Trail(((3, 0.9, 5.2), (2, 0.8, 2.6))), CLIMATE, SOIL, banks=0.3, hills=1.5)
    land.sky, land.stone_texture = _sky(), textures.stone(layering=0)
    landmarks.add(land, STONE, DEADWOOD, ruins.gate(STONE, TILES, LACQUER), paint="d84028")
    _temple(land)

    land.line([trees.shade_tree(BARK, colours, height=3.3, cards=7) for colours in (MAPLE, CHERRY)],
              count=20, aside=(4, 14), room=1.2)
    land.line([trees.bamboo(CANE, BAMBOO, culms=5) for _ in range(4)], count=38, aside=(2, 5),
              clump=(2, 1), room=0.7)
    grove = [trees.bamboo(CANE, BAMBOO, culms=6, jointed=False) for _ in range(4)]
    land.line(grove, count=70, aside=(6, 13), clump=(3, 1.3), room=0.6)
    land.scatter(grove, count=80, aside=(13, 42), size=(1, 1.4), clump=(5, 2.2))

    land.line([rocks.outcrop(STONE) for _ in range(3)], count=20, aside=(1.8, 8), size=(0.35, 0.8),
              room=0.8)
    land.line([plants.bush(SHRUB, cards=7),
               plants.bush(BAMBOO, leaves.SPRAY, cards=7)], count=130, aside=(2.2, 11),
              size=(0.7, 1.6), clump=(2, 0.8), room=0.4)
    land.scatter([plants.bush(SHRUB, cards=3)], count=200, aside=(11, 48), size=(1.5, 3.4),
                 clump=(3, 2))
    land.scatter([plants.bush(SHRUB, cards=4)], count=30, aside=(-11, -7), size=(2.5, 4))
    azaleas = [
        plants.bush(SHRUB, leaves.LEAVES, radius=0.36, height=0.5, cards=5, blooms=bloom)
        for bloom in ("f870a8", "fff4f0")
    ]
    land.line(azaleas, count=50, aside=(1.3, 5), clump=(2, 0.5))
    ferns = [plants.fern(colours, length=0.75, width=0.28) for colours in (BAMBOO, SHRUB)]
    land.line(ferns, count=104, aside=(1.2, 5), size=(0.6, 1.1), clump=(3, 0.5))
    land.line([plants.grass(BAMBOO, width=0.6, height=0.3)], count=400, aside=(1.0, 6),
              clump=(5, 0.6))
    tufts = [plants.blades(BAMBOO, count=12, length=0.26, width=0.018) for _ in range(3)]
    land.line(tufts, count=120, aside=(0.9, 1.7), clump=(4, 0.25))
    litter = [
        plants.fallen_leaf(colour, length=0.1, slenderness=0.35)
        for colour in ("e8c858", "f09038", "e05c2c")
    ]
    land.dress_stages(litter + [rocks.pebble(PAVING, size=0.03)], count=40, reach=(0.5, 2.2))
    land.dress_stages(ferns + tufts, count=9, reach=(1.2, 2.6), size=(0.6, 1))
    return land
