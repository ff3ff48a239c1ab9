"""What tells the ten snakes apart. Lengths are metres, and larger than life."""

from dataclasses import dataclass, replace
from typing import Callable, Optional

from .markings import bands, belly, diamonds, hooded, plain, triangles
from .skull import Skull


@dataclass
class Face:
    crown: str
    cheek: str
    lip: str
    chin: str
    iris: str
    mottle: Optional[str] = None
    mask: Optional[str] = None  # a stripe from the eye to the corner of the mouth
    mask_border: Optional[str] = None


@dataclass
class Hood:
    widening: float
    length: float


@dataclass
class Species:
    skull: Skull
    head_length: float
    girth: float  # the body's greatest radius
    stance: str
    face: Face
    markings: Callable
    belly: Callable
    scale_rows: int = 11  # on one flank
    roughness: float = 0.42
    mouth: str = "e8929a"
    tongue: str = "30101c"
    rattle: bool = False
    hood: Optional[Hood] = None

    @property
    def nape(self):
        """The neck's radius where it meets the head."""
        return 0.165 * self.head_length


WEDGE = Skull(
    widths=(0.13, 0.19, 0.35, 0.41, 0.375, 0.295, 0.24, 0.19, 0.125, 0.065, 0),
    crowns=(0.13, 0.185, 0.215, 0.22, 0.22, 0.21, 0.185, 0.16, 0.13, 0.07, 0),
    chins=(-0.11, -0.16, -0.19, -0.19, -0.18, -0.16, -0.135, -0.11, -0.085, -0.06, 0),
    squareness=1.3, eye=(0.218, 0.69, 0.105), eye_radius=0.074, brow=0.055, fang_length=0.36,
    viper=True)
LANCE = replace(
    WEDGE, widths=(0.13, 0.19, 0.34, 0.39, 0.355, 0.28, 0.22, 0.15, 0.085, 0.04, 0),
    eye=(0.202, 0.68, 0.105), brow=0.045, fang_length=0.4)
COFFIN = Skull(
    widths=(0.13, 0.18, 0.235, 0.27, 0.28, 0.25, 0.205, 0.16, 0.11, 0.06, 0),
    crowns=(0.13, 0.18, 0.205, 0.21, 0.215, 0.21, 0.18, 0.14, 0.105, 0.055, 0),
    chins=(-0.11, -0.155, -0.18, -0.18, -0.175, -0.155, -0.13, -0.105, -0.08, -0.055, 0),
    squareness=1.5, eye=(0.178, 0.7, 0.095), eye_radius=0.074, brow=0.035, fang_length=0.26)
BLUNT = replace(
    COFFIN, widths=(0.13, 0.195, 0.29, 0.335, 0.335, 0.295, 0.25, 0.2, 0.135, 0.07, 0),
    crowns=(0.13, 0.185, 0.225, 0.24, 0.24, 0.225, 0.195, 0.155, 0.115, 0.06, 0),
    squareness=0.9, eye=(0.212, 0.7, 0.1), brow=0.042)

SPECIES = {
    "western_diamondback": Species(
        WEDGE, 0.28, 0.064, "loaded",
        Face("806a4c", "a8926a", "dccca6", "eee2c2", "e0a830", "4c3a28", "3a2a1c", "f4ead0"),
        diamonds(plain("8c7654", "ac9870", "5c4a34"), "2c1e14", "70522f", "f6ecd2",
                 ("f2eee2", "16130f")),
        belly("efe2bc", "d4c096"), scale_rows=13, roughness=0.6, mouth="f0a8a8", rattle=True),
    "eastern_diamondback": Species(
        WEDGE, 0.3, 0.07, "loaded",
        Face("66562f", "8a7846", "cdbb7c", "e6d8a0", "e08a20", "33280f", "17120c", "f6e8b0"),
        diamonds(plain("6e6036", "988a54", "4a3e20"), "15110c", "54401f", "f2d878",
                 ("a8944e", "2a2212")),
        belly("e6d494", "bfa968", "5a4a2a"), scale_rows=13, roughness=0.6, mouth="f0a8a8",
        rattle=True),
    "jararacussu": Species(
        LANCE, 0.3, 0.068, "loaded",
        Face("201c16", "b8942e", "e8c850", "f0dc88", "d8902c", None, "14110e", "f2cc40"),
        triangles(plain("a8862a", "d8b648", "5e4a1c"), "14110e", "2e2618", "f8dc5c"),
        belly("f0da7c", "d8b648", "2a2214"), scale_rows=13, roughness=0.55, mouth="eea0a0"),
    "tommygoff": Species(
        LANCE, 0.28, 0.058, "loaded",
        Face("6e5440", "a88a66", "ecd470", "f4e28c", "d8b868", "523c2c", "2e1e16", "d8c08c"),
        triangles(plain("8c7660", "b09478", "6a5442"), "352218", "74503a", "ecdcba"),
        belly("f0e2aa", "d2bc8c", "7a6046"), scale_rows=13, roughness=0.6, mouth="f2b4b0"),
    "green_mamba": Species(
        COFFIN, 0.27, 0.046, "swaying",
        Face("2c8c30", "54b034", "bce454", "dcf080", "d0c040"),
        plain("20842e", "68bc38", "8ccc40"), belly("dcf078", "a8dc48"),
        scale_rows=9, roughness=0.35, mouth="f2c4c4"),
    "black_mamba": Species(
        COFFIN, 0.29, 0.05, "swaying",
        Face("40464a", "646a68", "bcc0b4", "e0e2d6", "b89850"),
        plain("454a4c", "80867e", "363a3c"), belly("dfe2d4", "a8aea2"),
        scale_rows=9, roughness=0.33, mouth="3c3e54", tongue="0c0a10", hood=Hood(1.35, 0.42)),
    "king_cobra": Species(
        BLUNT, 0.26, 0.057, "upright",
        Face("6a5c2c", "94803a", "dcb858", "f0cc68", "d89a28"),
        hooded(bands(plain("38361e", "5c562c"), "e2d28c", 1.25, 0.13, 0.5, 3), "e0a838", "2a2412"),
        belly("f0c858", "dca83c", "2e2814", ((2.2, 2.55), (3.4, 3.9))),
        scale_rows=10, hood=Hood(3.9, 0.56), mouth="e08890"),
    "indian_cobra": Species(
        BLUNT, 0.235, 0.053, "upright",
        Face("84582e", "b08448", "e6cc94", "f4e4b8", "a86a28"),
        hooded(plain("744a26", "b08448", "e0c088"), "e8cc94", "1e140c", "f8eed0"),
        belly("f4e4b4", "e2c68c", "2c1c12", ((2.4, 3.05), (3.55, 3.9))),
        scale_rows=13, hood=Hood(5.2, 0.48)),
    "taipan": Species(
        replace(COFFIN, brow=0.052), 0.29, 0.051, "swaying",
        Face("8c6838", "dcbc80", "f2e2b4", "f8eecc", "e8501c"),
        plain("38220f", "86602c", "24160a"), belly("f6e4a4", "e6c478", "e08a38"),
        scale_rows=11, roughness=0.35),
    "tiger_snake": Species(
        BLUNT, 0.26, 0.058, "swaying",
        Face("38321e", "6a5a28", "e0b83c", "f2d458", "c88a28"),
        bands(plain("24221a", "3c3620"), "e8b830", 0.72, 0.36),
        belly("f4d048", "e0a82c"), scale_rows=10, roughness=0.35, hood=Hood(1.7, 0.46)),
}
