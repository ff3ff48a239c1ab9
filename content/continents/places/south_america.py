"""The floor of a rainforest."""

from .. import landmarks, leaves, plants, rocks, sunbeams, textures, trees
from ..climate import Climate, Soil
from ..land import Land
from ..sky import Sky
from ..trail import Trail

CLIMATE = Climate(sun_bearing=200, sun_height=52, sun="fff0c0", sun_strength=1.6, shade="9cccc4",
                  shade_strength=0.85, bounce="a8c070", haze="86bc9c", haze_start=6, haze_end=58,
                  dapple=0.85)
SOIL = Soil(earth=("846038", "a88048"), cover=("588434", "8cac40"), cover_share=0.45,
            trail=("cfa468", "ac7c48"), verge="6c4c2c", litter="44482a", strewn_with="leaves")
STONE = ("70746c", "b4b09c", "6c9434")
BARK, DEADWOOD, MOSS = ("54402e", "9c8260"), ("6c5844", "c4b294"), "587c2c"
DEEP, FRESH, BLUISH = ("17442a", "4e9638"), ("2a5c28", "8cbc48"), ("1a5040", "4aa468")


def _sky():
    sky = Sky(CLIMATE, ((4, "a4d0a4"), (10, "d4ecb8"), (20, "eef8d0")), "f8f8c4")
    sky.forest("96c6a2", trunks=150, width=0.55, canopy=8)
    sky.forest("80b898", trunks=90, width=0.9, canopy=11)
    return sky


def _canopy(land):
    giants = [trees.buttressed(BARK, DEEP, MOSS, radius) for radius in (0.36, 0.45, 0.55)]
    land.line(giants, count=26, aside=(3.6, 7), room=0.9)
    land.scatter(giants, count=22, aside=(8, 22), size=(1, 1.5), room=0.9)
    poles = [trees.pole(BARK, colours) for colours in (DEEP, FRESH, BLUISH)]
    land.line(poles, count=26, aside=(3, 10), size=(0.55, 0.9), room=2)
    land.scatter(poles, count=90, aside=(10, 38), size=(0.8, 1.5))
    land.line([trees.palm(BARK, FRESH, height) for height in (1.6, 2.4, 3.2)], count=44,
              aside=(2.5, 14), room=0.3)
    land.line([trees.palm(BARK, BLUISH, height=1.3, tile=leaves.FERN, length=1.4)], count=18,
              aside=(2.4, 7), room=0.4)
    for metres in range(3, 100, 6):
        land.put_beside(trees.liana(BARK, FRESH, 4 + metres % 3, 2.9 + metres % 4 * 0.2), metres,
                        metres % 7 - 1)
    sunbeams.add(land, count=15, colour="fff0b0")


def build():
    land = Land(Trail(((3, 1.1, 2.4), (2, 0.7, 0.5))), CLIMATE, SOIL, banks=0.32, hills=2)
    land.sky, land.stone_texture = _sky(), textures.stone(layering=0.15)
    arch = rocks.boulder_arch(STONE) + trees.creepers(FRESH, span=2.35, height=3.2)
    landmarks.add(land, STONE, DEADWOOD, arch, paint="f0c850")
    _canopy(land)

    land.line([rocks.outcrop(STONE) for _ in range(3)], count=22, aside=(1.8, 7), size=(0.4, 0.9),
              room=0.8)
    land.line([trees.log((BARK[0], MOSS), length=2.6, radius=0.22) for _ in range(2)], count=12,
              aside=(2, 5), room=0.5)
    land.line([trees.banana(FRESH) for _ in range(2)], count=34, aside=(2.4, 9), room=0.4)
    land.line([plants.heliconia(DEEP, ("e02818", "ffc428")) for _ in range(3)], count=40,
              aside=(1.6, 5), clump=(2, 0.5), room=0.4)
    land.line([plants.broadleaf(colours) for colours in (BLUISH, FRESH, DEEP)], count=76,
              aside=(1.4, 6), room=0.5)
    land.line([
        plants.rosette(
            ("d83040", "4c9c3c"), count=12, length=0.45, width=0.08, lowest=0.5, droop=1.2)
    ], count=34, aside=(1.1, 3), room=0.6)
    ferns = [plants.fern(colours) for colours in (FRESH, FRESH, BLUISH)]
    land.line(ferns, count=190, aside=(1.2, 7), size=(0.55, 1.2), clump=(3, 0.6))
    land.line([plants.bush(colours, cards=6) for colours in (DEEP, BLUISH, FRESH)], count=120,
              aside=(4, 11), size=(1, 2.1))
    land.scatter([plants.bush(colours, cards=4) for colours in (DEEP, BLUISH)], count=200,
                 aside=(10, 36), size=(2, 4.6))
    land.scatter([plants.bush(DEEP, cards=4)], count=30, aside=(-11, -7), size=(3, 5))
    land.line([
        plants.bush(DEEP, leaves.LEAVES, radius=0.3, height=0.45, cards=5, blooms=bloom)
        for bloom in ("f468b0", "fff0e0")
    ], count=40, aside=(1.2, 4))
    land.line([
        plants.grass(FRESH, width=0.55, height=0.28),
        plants.bush(FRESH, leaves.LEAVES, radius=0.3, height=0.22, cards=3)
    ], count=420, aside=(0.95, 3.5), clump=(5, 0.4))
    tufts = [plants.blades(FRESH, count=10, length=0.26, width=0.025) for _ in range(3)]
    land.line(tufts, count=80, aside=(0.9, 1.8), clump=(4, 0.25))
    litter = [plants.fallen_leaf(colour) for colour in ("c88c34", "9c5828", "d8b848", "84a03c")]
    land.line(litter, count=240, aside=(0.3, 1.6))
    land.dress_stages(litter + [rocks.pebble(STONE, size=0.03)], count=32, reach=(0.5, 2.2),
                      size=(0.6, 1))
    land.dress_stages(ferns + tufts + [plants.toadstools("e86428")], count=10, reach=(1.2, 2.6),
                      size=(0.5, 0.9))
    return land
