"""The red outback under a hard blue sky."""

import numpy as np
from numpy.random import uniform

from .. import animals, landmarks, leaves, plants, rocks, textures, trees
from ..climate import Climate, Soil
from ..land import Land
from ..shapes import heading
from ..sky import Sky
from ..trail import Trail

CLIMATE = Climate(sun_bearing=20, sun_height=38, sun="fff2dc", sun_strength=1.35, shade="acbce4",
                  shade_strength=0.75, bounce="e8b080", haze="d8d4dc", haze_start=20, haze_end=900)
SOIL = Soil(earth=("ac5434", "c87044"), cover=("985038", "c49458"), cover_share=0.33,
            trail=("ec9c60", "d87c48"), verge="a04426", litter="843c26", strewn_with="grit")
SANDSTONE, MONOLITH, GIBBER = ("98482c", "dc9460"), ("b0401e", "d4602c"), ("6c3828", "d09068")
GHOST, DEADWOOD = ("b0a088", "fffff0"), ("686058", "c8c0b4")
GUM, SALTBUSH = ("48683c", "b4c474"), ("687c5c", "ccd8b4")
SPINIFEX, DRY = ("84903c", "fce890"), ("a08444", "f4e0a0")


def _sky():
    sky = Sky(CLIMATE, ((2, "c4dcec"), (6, "7cb8e8"), (12, "4490dc"), (20, "2468c4")), "c8e8fc")
    sky.streaks("ffffff", 0.6)
    sky.clouds(16, "ffffff", "b8c4e4", size=0.65)
    sky.range("a8a0c4", 1.7, 24, flat_tops=True)
    return sky


def _skyline(land):
    for bearing, distance in ((177, 300), (350, 330)):
        land.put_afar(rocks.formation(MONOLITH, rocks.DOME, (68, 30, 29), 72, 0.045, 0.4), bearing, distance)
    for bearing in (60, 118, 245, 298):
        for n in range(5):
            size = np.array([uniform(9, 14), 11, uniform(12, 24) - 2 * abs(n - 2)])
            land.put_afar(rocks.formation(MONOLITH, rocks.DOME, size, 12, 0.04, 0), bearing + 3.6 * n,
                          uniform(200, 240))
    for bearing, distance in ((132, 50), (222, 52), (290, 46), (30, 50), (0, 0)):
        size = (uniform(5, 7), 5, uniform(2.6, 3.6))
        land.put(rocks.formation(SANDSTONE, rocks.WALL, size, 22), heading(np.radians(bearing)) * distance, room=6)
    for bearing, distance in ((150, 28), (154, 30), (236, 27), (318, 28), (322, 27), (62, 28)):
        land.put(animals.kangaroo(), heading(np.radians(bearing)) * distance, np.pi * (bearing % 4 == 0),
                 uniform(1, 1.25), room=3)


def build():
    land = Land(Trail(((3, 0.9, 1.5), (2, 1.0, 4.2))), CLIMATE, SOIL, banks=0.12, hills=1.2)
    land.sky, land.stone_texture = _sky(), textures.stone(layering=0.6)
    landmarks.add(land, SANDSTONE, DEADWOOD, rocks.bedded_arch(SANDSTONE))
    _skyline(land)

    land.line([trees.gum(GHOST, GUM) for _ in range(5)], 30, (3.2, 17), size=(0.65, 1), room=1.5, shades_stages=False)
    land.scatter([trees.gum(GHOST, GUM, 2, 4) for _ in range(3)], 48, (22, 120), size=(0.8, 1.3), clump=(2, 4))
    land.line([rocks.marbles(SANDSTONE) for _ in range(3)], 12, (4, 14), size=(0.6, 1.1), room=0.9, shades_stages=False)
    land.line([rocks.ledges(SANDSTONE, n) for n in (1, 2, 3)], 20, (2.4, 10), size=(0.5, 1), room=0.8)
    land.line([rocks.termite_mound(MONOLITH, 1.3)], 10, (2.5, 10), room=1)
    land.line([plants.grass_tree(("3c6830", "a8c458"), h) for h in (0.5, 0.95)], 24, (2, 8), clump=(2, 0.8), room=0.7)
    land.line([trees.log(DEADWOOD, 1.8, 0.09)], 10, (1.6, 4), room=0.7)
    wattle = plants.bush(GUM, leaves.SPRAY, 0.6, 1.0, 7, "ffd820")
    land.line([wattle, plants.bush(SALTBUSH, leaves.SCRUB, cards=7)], 70, (2.2, 12), size=(0.6, 1.2), clump=(2, 0.8), room=0.5)
    land.scatter([plants.bush(colours, leaves.SCRUB, 0.7, 0.7, 3) for colours in (GUM, SALTBUSH)], 280, (13, 130),
                 size=(1, 2.2), clump=(4, 3))
    hummocks = [plants.hummock(colours) + plants.blades(colours, 10, 0.5, 0.01, 1.2) for colours in (SPINIFEX, SPINIFEX, DRY)]
    land.line(hummocks, 210, (1.2, 4.5), size=(0.55, 1.1), clump=(3, 0.6), room=0.6)
    land.line([plants.hummock(colours) for colours in (SPINIFEX, DRY)], 420, (4, 15), clump=(4, 0.9))
    land.scatter([plants.grass(colours, 1.5, 0.6, 1) for colours in (SPINIFEX, DRY)], 1100, (14, 60), clump=(6, 2))
    flowers = [plants.bush(SALTBUSH, leaves.SCRUB, 0.26, 0.32, 4, bloom) for bloom in ("e81c20", "d890e0")]
    land.line(flowers, 50, (1.1, 4), clump=(3, 0.4))
    tufts = [plants.blades(DRY, 12, 0.26) for _ in range(3)]
    land.line(tufts, 130, (0.9, 2.2), clump=(3, 0.3))
    pebbles = [rocks.pebble(GIBBER) for _ in range(6)]
    land.line(pebbles, 480, (0.7, 2), size=(0.5, 1.8), clump=(4, 0.2))
    land.dress_stages(pebbles + [plants.fallen_leaf("d8bc84", 0.15, 0.2)] * 3, 30, (0.5, 2.2), size=(0.3, 1))
    land.dress_stages(tufts + hummocks[:1] + flowers, 6, (1.2, 2.6), size=(0.6, 1))
    return land
