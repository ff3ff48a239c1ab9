"""The red outback under a hard blue sky."""

import numpy as np
from numpy.random import uniform

from .. import animals, landmarks, leaves, plants, rocks, textures, trees
from ..climate import Climate, Soil
from ..land import Land
from ..sky import Sky
from ..trail import Trail

CLIMATE = Climate(sun_bearing=20, sun_height=32, sun="fff2dc", sun_strength=1.35, shade="acbce4",
                  shade_strength=0.75, bounce="e8b080", haze="d8d4dc", haze_start=20, haze_end=1200)
SOIL = Soil(earth=("ac5434", "c87044"), cover=("985038", "b88050"), cover_share=0.33,
            trail=("ec9c60", "d87c48"), verge="a04426", litter="843c26", strewn_with="grit")
SANDSTONE, MONOLITH, GIBBER = ("98482c", "dc9460"), ("b0401e", "d4602c"), ("6c3828", "d09068")
GHOST, DEADWOOD = ("b0a088", "fffff0"), ("686058", "c8c0b4")
GUM, SALTBUSH = ("48683c", "b4c474"), ("687c5c", "ccd8b4")
SPINIFEX, DRY = ("8c8c48", "f4dc90"), ("a08444", "f4e0a0")


def _sky():
    sky = Sky(CLIMATE, ((2, "c4dcec"), (6, "7cb8e8"), (12, "4490dc"), (20, "2468c4")), "c8e8fc")
    sky.streaks("ffffff", strength=0.6)
    sky.clouds(count=16, lit="ffffff", shaded="b8c4e4", size=0.65)
    sky.range("a8a0c4", height=1.7, feature=24, form="tables")
    return sky


def _skyline(land):
    for bearing, distance in ((192, 380), (350, 380)):
        land.put_afar(
            rocks.formation(MONOLITH, rocks.DOME, size=(70, 30, 31), sides=72, fluting=0.06,
                            crispness=0.6), bearing, distance, vista=2.5)
    for bearing in (60, 118, 245, 298):
        for n in range(5):
            size = np.array([uniform(9, 14), 11, uniform(12, 24) - 2 * abs(n - 2)])
            land.put_afar(
                rocks.formation(MONOLITH, rocks.DOME, size, sides=12, fluting=0.04, crispness=0),
                bearing + 3.6 * n, uniform(200, 240))
    for bearing, distance in ((132, 50), (222, 52), (290, 46), (30, 50), (0, 0)):
        size = (uniform(5, 7), 5, uniform(2.6, 3.6))
        land.put_afar(rocks.formation(SANDSTONE, rocks.WALL, size, sides=22), bearing, distance,
                      room=6)
    for bearing, distance in ((150, 28), (156, 30), (250, 27), (316, 28), (324, 27), (62, 28)):
        land.put_afar(animals.kangaroo(), bearing, distance, vista=0.7,
                      turn=np.pi if bearing > 300 else 0, size=uniform(0.95, 1.25), room=2)


def build():
    land = Land(Trail(((3, 0.9, 1.5), (2, 1.0, 4.2))), CLIMATE, SOIL, banks=0.12, hills=1.2)
    land.sky, land.stone_texture = _sky(), textures.stone(layering=0.6)
    landmarks.add(land, SANDSTONE, DEADWOOD, rocks.bedded_arch(SANDSTONE))
    _skyline(land)

    land.line([trees.gum(GHOST, GUM) for _ in range(5)], count=38, aside=(3.2, 17), size=(0.65, 1),
              room=1.5, shades_stages=False)
    land.scatter([trees.gum(GHOST, GUM, cards=2, sides=4) for _ in range(3)], count=48,
                 aside=(22, 120), size=(0.8, 1.3), clump=(2, 4))
    land.line([rocks.marbles(SANDSTONE) for _ in range(3)], count=12, aside=(4, 14),
              size=(0.6, 1.1), room=0.9, shades_stages=False)
    land.line([rocks.ledges(SANDSTONE, n) for n in (1, 2, 3)], count=20, aside=(2.4, 10),
              size=(0.5, 1), room=0.8, shades_stages=False)
    land.line([rocks.termite_mound(MONOLITH, height=1.3)], count=10, aside=(2.5, 10), room=1)
    land.line([plants.grass_tree(("3c6830", "a8c458"), h) for h in (0.5, 0.95)], count=24,
              aside=(2, 8), clump=(2, 0.8), room=0.7)
    land.line([trees.log(DEADWOOD, length=1.8, radius=0.09)], count=10, aside=(1.6, 4), room=0.7)
    wattle = plants.bush(GUM, leaves.SPRAY, radius=0.6, height=1.0, cards=7, blooms="ffd820")
    land.line([wattle, plants.bush(SALTBUSH, leaves.SCRUB, cards=7)], count=70, aside=(2.2, 12),
              size=(0.6, 1.2), clump=(2, 0.8), room=0.5)
    land.scatter([
        plants.bush(colours, leaves.SCRUB, radius=0.7, height=0.7, cards=3)
        for colours in (GUM, SALTBUSH)
    ], count=280, aside=(13, 130), size=(1, 2.2), clump=(4, 3))
    hummocks = [
        plants.hummock(colours)
        + plants.blades(colours, count=10, length=0.5, width=0.01, spread=1.2)
        for colours in (SPINIFEX, SPINIFEX, DRY)
    ]
    land.line(hummocks, count=210, aside=(1.2, 4.5), size=(0.55, 1.1), clump=(3, 0.6), room=0.6)
    land.line([plants.hummock(colours) for colours in (SPINIFEX, DRY)], count=420, aside=(4, 15),
              clump=(4, 0.9))
    land.scatter([
        plants.grass(colours, width=1.5, height=0.6, cards=1) for colours in (SPINIFEX, DRY)
    ], count=1100, aside=(14, 60), clump=(6, 2))
    flowers = [
        plants.bush(SALTBUSH, leaves.SCRUB, radius=0.26, height=0.32, cards=4, blooms=bloom)
        for bloom in ("e81c20", "d890e0")
    ]
    land.line(flowers, count=50, aside=(1.1, 4), clump=(3, 0.4))
    tufts = [plants.blades(DRY, count=12, length=0.26) for _ in range(3)]
    land.line(tufts, count=130, aside=(0.9, 2.2), clump=(3, 0.3))
    pebbles = [rocks.pebble(GIBBER) for _ in range(6)]
    land.line(pebbles, count=480, aside=(0.7, 2), size=(0.5, 1.8), clump=(4, 0.2))
    land.dress_stages(pebbles + [plants.fallen_leaf("d8bc84", length=0.15, slenderness=0.2)] * 3,
                      count=30, reach=(0.5, 2.2), size=(0.3, 1))
    land.dress_stages(tufts + hummocks[:1] + flowers, count=6, reach=(1.2, 2.6), size=(0.6, 1))
    return land
