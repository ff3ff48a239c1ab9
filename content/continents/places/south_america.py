"""The floor of a rainforest."""

from .. import landmarks, leaves, plants, rocks, sunbeams, textures, trees
from ..climate import Climate, Soil
from ..land import Land
from ..sky import Sky
from ..trail import Trail

CLIMATE = Climate(sun_bearing=200, sun_height=52, sun="fff0c0", sun_strength=1.6, shade="9cccc4",
                  shade_strength=0.95, bounce="a8c070", haze="86bc9c", haze_start=6, haze_end=58, dapple=0.7)
SOIL = Soil(earth=("846038", "a88048"), cover=("588434", "8cac40"), cover_share=0.5,
            trail=("cfa468", "ac7c48"), verge="6c4c2c", litter="44482a", strewn_with="leaves")
STONE = ("565c54", "969884", "6c9434")
BARK, DEADWOOD, MOSS = ("54402e", "9c8260"), ("6c5844", "c4b294"), "587c2c"
DEEP, FRESH, BLUISH = ("17442a", "4e9638"), ("2e6426", "9cc844"), ("1a5040", "4aa468")


def _sky():
    sky = Sky(CLIMATE, ((4, "a4d0a4"), (10, "d4ecb8"), (20, "eef8d0")), "f8f8c4")
    sky.forest("96c6a2", 150, 0.55, 8)
    sky.forest("80b898", 90, 0.9, 11)
    return sky


def _canopy(land):
    giants = [trees.buttressed(BARK, DEEP, MOSS, radius) for radius in (0.36, 0.45, 0.55)]
    land.line(giants, 26, (3, 7), room=0.9)
    land.scatter(giants, 22, (8, 22), size=(1, 1.5), room=0.9)
    poles = [trees.pole(BARK, colours) for colours in (DEEP, FRESH, BLUISH)]
    land.line(poles, 26, (3, 10), size=(0.55, 0.9), room=2)
    land.scatter(poles, 110, (10, 38), size=(0.8, 1.5))
    land.line([trees.palm(BARK, FRESH, height) for height in (1.6, 2.4, 3.2)], 44, (2.5, 14), room=0.3)
    land.line([trees.palm(BARK, BLUISH, 1.3, leaves.FERN, 1.4)], 18, (2.4, 7), room=0.4)
    for metres in range(3, 100, 6):
        land.put_beside(trees.liana(BARK, FRESH, 4 + metres % 3, 2.3 + metres % 4 * 0.2), metres, metres % 7 - 1)
    sunbeams.add(land, 15, "fff0b0")


def build():
    land = Land(Trail(((3, 1.1, 2.4), (2, 0.7, 0.5))), CLIMATE, SOIL, banks=0.32, hills=2)
    land.sky, land.stone_texture = _sky(), textures.stone(layering=0.15)
    arch = rocks.boulder_arch(STONE) + trees.creepers(FRESH, 2.35, 3.2)
    landmarks.add(land, STONE, DEADWOOD, arch, paint="f0c850")
    _canopy(land)

    land.line([rocks.outcrop(STONE) for _ in range(3)], 22, (1.8, 7), size=(0.4, 0.9), room=0.8)
    land.line([trees.log((BARK[0], MOSS), 2.6, 0.22) for _ in range(2)], 12, (2, 5), room=0.5)
    land.line([trees.banana(FRESH) for _ in range(2)], 34, (2.4, 9), room=0.4)
    land.line([plants.heliconia(DEEP, ("e02818", "ffc428")) for _ in range(3)], 40, (1.6, 5), clump=(2, 0.5), room=0.4)
    land.line([plants.broadleaf(colours) for colours in (BLUISH, FRESH, DEEP)], 90, (1.4, 6), room=0.5)
    land.line([plants.rosette(("d83040", "4c9c3c"), 12, 0.45, 0.08, 0.5, 1.2)], 34, (1.1, 3), room=0.6)
    ferns = [plants.fern(colours) for colours in (FRESH, FRESH, BLUISH)]
    land.line(ferns, 230, (1.2, 7), size=(0.55, 1.2), clump=(3, 0.6))
    land.line([plants.bush(colours, cards=6) for colours in (DEEP, BLUISH, FRESH)], 120, (4, 11), size=(1, 2.1))
    land.scatter([plants.bush(colours, cards=4) for colours in (DEEP, BLUISH)], 240, (10, 36), size=(2, 4.6))
    land.scatter([plants.bush(DEEP, cards=4)], 30, (-11, -7), size=(3, 5))
    land.line([plants.bush(DEEP, leaves.LEAVES, 0.3, 0.45, 5, bloom) for bloom in ("f468b0", "fff0e0")], 40, (1.2, 4))
    land.line([plants.grass(FRESH, 0.55, 0.28), plants.bush(FRESH, leaves.LEAVES, 0.3, 0.22, 3)], 420, (0.95, 3.5),
              clump=(5, 0.4))
    tufts = [plants.blades(FRESH, 10, 0.26, 0.025) for _ in range(3)]
    land.line(tufts, 120, (0.9, 1.8), clump=(4, 0.25))
    litter = [plants.fallen_leaf(colour) for colour in ("c88c34", "9c5828", "d8b848", "84a03c")]
    land.line(litter, 400, (0.3, 1.6))
    land.dress_stages(litter + [rocks.pebble(STONE, 0.03)], 45, (0.5, 2.2), size=(0.6, 1))
    land.dress_stages(ferns + tufts + [plants.toadstools("e86428")], 10, (1.2, 2.6), size=(0.5, 0.9))
    return land
