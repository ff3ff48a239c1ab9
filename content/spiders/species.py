"""What tells the five spiders apart. Lengths are web units."""

from dataclasses import dataclass
from typing import Callable

from . import abdomens, trees


@dataclass
class Species:
    tree: trees.Kind
    abdomen_radii: tuple
    abdomen_shape: Callable
    abdomen: Callable
    carapace: tuple  # the colours of its top and its rim
    jaws: str
    feet: tuple  # the left ones at rest, from front to back
    leg_thickness: float
    leg: str
    leg_sheen: str
    leg_bands: tuple = ()  # (start, end, colour), from 0 at the hip to 1 at the foot
    bristles: int = 0  # on each segment
    tufted: bool = False
    roughness: float = 0.25
    silk: str = "f8f8f4"
    signs_web: bool = False  # with a cross of zigzags


SPECIES = {
    "black_widow": Species(
        trees.SAGUARO, (0.25, 0.22, 0.2), abdomens.globe, abdomens.hourglass,
        ("30303e", "121016"), "2c2228", ((.84, .27), (.46, .57), (-.22, .53), (-.72, .36)),
        0.024, "141218", "4a4e66"),
    "golden_silk_orb_weaver": Species(
        trees.RAINFOREST_SAPLING, (0.27, 0.125, 0.115), abdomens.barrel, abdomens.pearl_rows,
        ("ecece0", "3a3428"), "4a2014", ((.9, .3), (.58, .62), (-.16, .48), (-.76, .42)),
        0.024, "d87c18", "f8c850",
        ((.24, .34, "1c120c"), (.34, .41, "a83c14"), (.55, .67, "1c120c"), (.8, 1.1, "301a10")),
        bristles=2, tufted=True, roughness=0.4, silk="ffdc70"),
    "bark_spider": Species(
        trees.ACACIA, (0.25, 0.265, 0.17), abdomens.horned, abdomens.lichen,
        ("9c9078", "281a12"), "5a2414", ((.8, .34), (.46, .64), (-.2, .62), (-.66, .5)),
        0.033, "20140e", "54402c",
        ((.05, .25, "842c14"), (.46, .51, "f0e8d4"), (.68, .72, "f0e8d4")),
        bristles=4, roughness=0.8),
    "signature_spider": Species(
        trees.BAMBOO, (0.235, 0.19, 0.12), abdomens.shield, abdomens.wasp_bands,
        ("f0eee6", "7a6a54"), "6a3a18", ((.76, .46), (.58, .62), (-.38, .52), (-.62, .5)),
        0.026, "1c100a", "4a3020",
        ((.1, .14, "e8c060"), (.22, .26, "f0b020"), (.45, .49, "f4e8c0"), (.56, .59, "f0b020"),
         (.71, .74, "e8c060")), bristles=3, roughness=0.5, signs_web=True),
    "redback": Species(
        trees.GHOST_GUM, (0.245, 0.205, 0.19), abdomens.globe, abdomens.red_stripe,
        ("382c2c", "161010"), "3a2018", ((.86, .33), (.42, .56), (-.24, .5), (-.74, .32)),
        0.022, "1c1210", "584440", ((.44, .58, "442214"), (.7, .86, "542a16"))),
}
