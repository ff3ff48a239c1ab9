"""Several paintings in one square texture."""

from dataclasses import dataclass

import numpy as np

from .sheets import stack

MARGIN = 4  # pixels, so that filtering does not bleed between neighbours


@dataclass(frozen=True)
class Region:
    """A rectangle of pixels in a texture `size` across."""

    size: int
    left: int
    bottom: int
    right: int
    top: int

    def uvs(self, u, v):
        """Texture coordinates of the region's own, which run from 0 to 1."""
        return stack(self.left + MARGIN + u * (self.right - self.left - 2 * MARGIN),
                     self.bottom + MARGIN + v * (self.top - self.bottom - 2 * MARGIN)) / self.size

    def coordinates(self):
        """The region's own u and v at each of its pixels."""
        axes = ((np.arange(span) + 0.5 - MARGIN) / (span - 2 * MARGIN)
                for span in (self.right - self.left, self.top - self.bottom))
        return np.meshgrid(*(np.clip(axis, 1e-4, 1) for axis in axes))


def assemble(paintings):
    """The pixels of a texture from each region's. What no region covers is white."""
    size = next(iter(paintings)).size
    pixels = np.ones((size, size, 3))
    for region, colours in paintings.items():
        pixels[region.bottom:region.top, region.left:region.right] = colours
    return pixels
