"""The settings that give a continent its light, air and soil. Colours are sRGB codes."""

from dataclasses import dataclass

import numpy as np

from .shapes import heading


@dataclass(frozen=True)
class Climate:
    sun_bearing: float  # degrees from +x
    sun_height: float  # degrees above the horizon
    sun: str
    sun_strength: float
    shade: str
    shade_strength: float
    bounce: str
    haze: str
    haze_start: float
    haze_end: float
    dapple: float = 0.0  # the strength of the flecks of sun within shadows

    @property
    def to_sun(self):
        return heading(np.radians(self.sun_bearing), np.radians(self.sun_height))


@dataclass(frozen=True)
class Soil:
    earth: tuple[str, str]
    cover: tuple[str, str]  # the grass, moss or gravel that lies in patches
    cover_share: float
    trail: tuple[str, str]
    verge: str
    litter: str  # what gathers under plants and rocks
    strewn_with: str  # "grit", "straw" or "leaves"
