"""Savanna at the golden hour."""

import numpy as np
from numpy.random import uniform

from .. import animals, landmarks, leaves, plants, rocks, textures, trees
from ..climate import Climate, Soil
from ..land import Land
from ..shapes import heading
from ..sky import Sky
from ..trail import Trail

CLIMATE = Climate(sun_bearing=340, sun_height=19, sun="ffdca0", sun_strength=1.55, shade="b4a8cc",
                  shade_strength=0.78, bounce="f0b868", haze="f6c888", haze_start=12, haze_end=380)
SOIL = Soil(earth=("b88a4c", "cca460"), cover=("948838", "c8a850"), cover_share=0.66,
            trail=("d8a878", "b88454"), verge="9c7038", litter="80702f", strewn_with="straw")
GRANITE, MUD = ("8c7868", "d8bc98"), ("9c5430", "cc8850")
BARK, DEADWOOD = ("44301f", "80603c"), ("6c5848", "c8b498")
ACACIA, THORN = ("36481c", "94a434"), ("4a5424", "a8ac48")
GOLD, GREEN_GRASS = ("b08428", "ffe48c"), ("68762a", "d4cc60")


def _sky():
    sky = Sky(CLIMATE, ((2.5, "fcc880"), (6, "f4bc90"), (11, "c4acb4"), (20, "7890c0")), "ffc860")
    sky.streaks("ffe0a8", 0.7)
    sky.sun(6.5, "fffbe0", "ffe490")
    sky.clouds(15, "ffe4b0", "c89498", (5, 12))
    sky.volcano(188, 7.2, "a88ca4", "fff0dc")
    sky.volcano(75, 3.6, "c09c9c")
    sky.range("d4a48c", 1.9, 25)
    return sky


def _plain(land):
    for bearing, distance, size in ((140, 46, 1.0), (240, 62, 1.3), (292, 34, 0.8), (45, 44, 1.0), (0, 0, 1.4)):
        land.put(rocks.kopje(GRANITE), heading(np.radians(bearing)) * distance, size=size, room=4 * size)
    for bearing, distance in ((112, 44), (205, 52), (268, 48), (20, 55)):
        land.put(trees.baobab(("80604c", "b89478"), ACACIA), heading(np.radians(bearing)) * distance,
                 size=0.85, room=3)
    for bearing, distance in ((156, 50), (160, 56), (222, 50), (318, 52), (323, 56), (66, 50), (71, 56)):
        land.put(animals.giraffe(), heading(np.radians(bearing)) * distance, np.pi * (bearing % 3 == 0),
                 uniform(0.8, 1), room=4)
    land.scatter([trees.acacia(BARK, ACACIA) for _ in range(4)], 20, (7, 26), size=(0.75, 1.05), room=2,
                 shades_stages=False)
    distant = [trees.acacia(BARK, ACACIA, 2, 4) for _ in range(3)]
    land.scatter(distant, 22, (30, 75), size=(1, 1.4))
    land.scatter(distant, 36, (75, 220), size=(1.2, 2), clump=(2, 9))


def build():
    land = Land(Trail(((3, 0.8, 4.0), (2, 1.1, 1.0))), CLIMATE, SOIL, roll=0.2, banks=0.08, hills=1.2)
    land.sky, land.stone_texture = _sky(), textures.stone(layering=0.1)
    landmarks.add(land, GRANITE, DEADWOOD, rocks.boulder_arch(GRANITE))
    land.keep_in_view(58, 24, 38)  # the setting sun
    _plain(land)

    land.line([rocks.termite_mound(MUD) for _ in range(3)], 22, (2.2, 11), size=(0.6, 1.1), room=1, shades_stages=False)
    land.line([rocks.outcrop(GRANITE) for _ in range(3)], 22, (2, 12), size=(0.35, 0.9), room=0.9)
    land.line([plants.aloe(("4c7048", "b0b868"), "ff5c20") for _ in range(2)], 36, (1.3, 5), clump=(2, 0.5), room=0.9)
    land.line([trees.log(DEADWOOD, 1.8, 0.1)], 8, (1.6, 4), room=0.7)
    land.line([plants.bush(THORN, leaves.SCRUB, 0.7, 0.9)], 44, (3, 13), size=(0.7, 1.5), clump=(2, 0.9), room=0.5)
    land.scatter([plants.bush(ACACIA, leaves.SCRUB, 0.7, 0.7, 3)], 200, (14, 130), size=(1.2, 2.6), clump=(4, 2.5))
    land.scatter([plants.bush(ACACIA, leaves.SCRUB, cards=5)], 26, (-11, -7), size=(2, 3))

    tall = [plants.grass(colours, 0.95, 0.72) for colours in (GOLD, GOLD, GOLD, GREEN_GRASS)]
    land.line(tall, 1100, (1.5, 8), size=(0.6, 1.2), clump=(7, 0.55))
    land.scatter([plants.grass(colours, 1.9, 0.65, 1) for colours in (GOLD, GOLD, GREEN_GRASS)], 1700, (8, 45),
                 clump=(8, 1.6))
    land.line([plants.grass(GOLD, 0.55, 0.3), plants.grass(GREEN_GRASS, 0.5, 0.26)], 520, (0.95, 2.6), clump=(5, 0.35))
    flowers = [plants.bush(THORN, leaves.SCRUB, 0.25, 0.36, 4, bloom) for bloom in ("fff4dc", "c070d0")]
    land.line(flowers, 40, (1.1, 3), clump=(2, 0.4))
    tufts = [plants.blades(colours, 14, 0.38, 0.013, 0.6) for colours in (GOLD, GOLD, GREEN_GRASS)]
    land.line(tufts, 200, (0.9, 1.7), size=(0.5, 1.1), clump=(4, 0.25))
    pebbles = [rocks.pebble(GRANITE) for _ in range(5)]
    land.line(pebbles, 260, (0.6, 1.1), size=(0.4, 1.4), clump=(3, 0.15))
    land.dress_stages(pebbles, 16, (0.5, 2), size=(0.3, 0.9))
    land.dress_stages(tufts + tall[:2], 14, (1.2, 2.8), size=(0.5, 0.9))
    return land
