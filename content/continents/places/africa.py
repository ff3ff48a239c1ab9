"""Savanna at the golden hour."""

import numpy as np
from numpy.random import uniform

from .. import animals, landmarks, leaves, plants, rocks, textures, trees
from ..climate import Climate, Soil
from ..land import Land
from ..sky import Sky
from ..trail import Trail

CLIMATE = Climate(sun_bearing=340, sun_height=19, sun="ffdca0", sun_strength=1.55, shade="b4a8cc",
                  shade_strength=0.68, bounce="f0b868", haze="f6c888", haze_start=12, haze_end=380)
SOIL = Soil(earth=("b88a4c", "cca460"), cover=("948838", "c8a850"), cover_share=0.66,
            trail=("d8a878", "b88454"), verge="9c7038", litter="80702f", strewn_with="straw")
GRANITE, MUD = ("8c7868", "d8bc98"), ("9c5430", "cc8850")
BARK, DEADWOOD = ("44301f", "80603c"), ("6c5848", "c8b498")
ACACIA, THORN = ("36481c", "94a434"), ("4a5424", "a8ac48")
GOLD, GREEN_GRASS = ("b88028", "ffdc80"), ("68762a", "d4cc60")
VOLCANO_BEARING = 188


def _sky():
    sky = Sky(CLIMATE, ((2.5, "fcc880"), (6, "f4bc90"), (11, "c4acb4"), (20, "7890c0")), "ffc860")
    sky.streaks("ffe0a8", strength=0.7)
    sky.sun(rise=6.5, colour="fffbe0", halo="ffe490")
    sky.clouds(count=15, lit="ffe4b0", shaded="c89498", rises=(5, 12))
    sky.volcano(VOLCANO_BEARING, height=7.2, colour="a88ca4", snow="fff0dc")
    sky.volcano(bearing=75, height=3.6, colour="c09c9c")
    sky.range("d4a48c", height=1.9, feature=25)
    return sky


def _plain(land):
    for bearing, distance, size in ((140, 46, 1.0), (240, 62, 1.3), (280, 34, 0.8), (45, 44, 1.0),
                                    (0, 0, 1.4)):
        land.put_afar(rocks.kopje(GRANITE), bearing, distance, size=size, room=4 * size)
    for bearing, distance in ((112, 44), (205, 52), (268, 48), (20, 55)):
        land.put_afar(trees.baobab(("80604c", "b89478"), ACACIA), bearing, distance, size=0.85,
                      room=3)
    for bearing, distance in ((150, 50), (156, 56), (228, 50), (302, 52), (308, 56), (66, 50),
                              (72, 56)):
        land.put_afar(animals.giraffe(), bearing, distance, vista=2.5,
                      turn=np.pi if bearing < 200 else 0, size=uniform(0.7, 1), room=4)
    for bearing in (CLIMATE.sun_bearing, VOLCANO_BEARING):
        land.put_afar([], bearing, distance=300, vista=2.5)
    land.scatter([trees.acacia(BARK, ACACIA) for _ in range(4)], count=26, aside=(7, 26),
                 size=(0.75, 1.05), room=2, shades_stages=False)
    distant = [trees.acacia(BARK, ACACIA, cards=2, sides=4) for _ in range(3)]
    land.scatter(distant, count=22, aside=(30, 75), size=(1, 1.4))
    land.scatter(distant, count=36, aside=(75, 220), size=(1.2, 2), clump=(2, 9))


def build():
    land = Land(Trail(((3, 0.8, 4.0), (2, 1.1, 1.0))), CLIMATE, SOIL, roll=0.2, banks=0.08,
                hills=1.2)
    land.sky, land.stone_texture = _sky(), textures.stone(layering=0.1)
    landmarks.add(land, GRANITE, DEADWOOD, rocks.boulder_arch(GRANITE))
    _plain(land)

    land.line([rocks.termite_mound(MUD) for _ in range(3)], count=22, aside=(2.2, 11),
              size=(0.6, 1.1), room=1, shades_stages=False)
    land.line([rocks.outcrop(GRANITE) for _ in range(3)], count=22, aside=(2, 12), size=(0.35, 0.9),
              room=0.9)
    land.line([plants.aloe(("4c7048", "b0b868"), "ff5c20") for _ in range(2)], count=36,
              aside=(1.3, 5), clump=(2, 0.5), room=0.9)
    land.line([trees.log(DEADWOOD, length=1.8, radius=0.1)], count=8, aside=(1.6, 4), room=0.7)
    land.line([plants.bush(THORN, leaves.SCRUB, radius=0.7, height=0.9)], count=44, aside=(3, 13),
              size=(0.7, 1.5), clump=(2, 0.9), room=0.5)
    land.scatter([plants.bush(ACACIA, leaves.SCRUB, radius=0.7, height=0.7, cards=3)], count=200,
                 aside=(14, 130), size=(1.2, 2.6), clump=(4, 2.5))
    land.scatter([plants.bush(ACACIA, leaves.SCRUB, cards=5)], count=26, aside=(-11, -7),
                 size=(2, 3))

    # Grass beside the trail covers much of the view, and every card of it is shaded over its
    # whole area, clear or not: more tussocks of one card each look as full as crossed pairs and
    # cost less.
    tall = [
        plants.grass(colours, width=0.95, height=0.72, cards=1)
        for colours in (GOLD, GOLD, GOLD, GREEN_GRASS)
    ]
    land.line(tall, count=1650, aside=(1.5, 8), size=(0.6, 1.2), clump=(7, 0.55))
    land.scatter([
        plants.grass(colours, width=1.9, height=0.65, cards=1)
        for colours in (GOLD, GOLD, GREEN_GRASS)
    ], count=1700, aside=(8, 45), clump=(8, 1.6))
    land.line([
        plants.grass(GOLD, width=0.55, height=0.3, cards=1),
        plants.grass(GREEN_GRASS, width=0.5, height=0.26, cards=1)
    ], count=780, aside=(0.95, 2.6), clump=(5, 0.35))
    flowers = [
        plants.bush(THORN, leaves.SCRUB, radius=0.25, height=0.36, cards=4, blooms=bloom)
        for bloom in ("fff4dc", "c070d0")
    ]
    land.line(flowers, count=40, aside=(1.1, 3), clump=(2, 0.4))
    tufts = [
        plants.blades(colours, count=14, length=0.38, width=0.013, spread=0.6)
        for colours in (GOLD, GOLD, GREEN_GRASS)
    ]
    land.line(tufts, count=160, aside=(0.9, 1.7), size=(0.5, 1.1), clump=(4, 0.25))
    pebbles = [rocks.pebble(GRANITE) for _ in range(5)]
    land.line(pebbles, count=260, aside=(0.6, 1.1), size=(0.4, 1.4), clump=(3, 0.15))
    land.dress_stages(pebbles, count=16, reach=(0.5, 2), size=(0.3, 0.9))
    land.dress_stages(tufts + tall[:2], count=14, reach=(1.2, 2.8), size=(0.5, 0.9))
    return land
