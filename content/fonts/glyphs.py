"""Typefaces, and their glyphs as fields of distances to the outline."""

from dataclasses import dataclass

import freetype
import numpy as np
from scipy import ndimage

LATIN = "/usr/share/fonts/truetype/averia-gwf/AveriaSerifGWF-Bold.ttf"
HAN = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf"

# Outlines are rasterised this many times too large, so that distances are finer than a pixel.
OVERSAMPLING = 8


@dataclass
class Glyph:
    """Lengths are in pixels; `distance` is positive inside the ink."""

    distance: np.ndarray
    left: int  # from the pen to the field's left edge
    top: int  # from the baseline up to the field's top edge
    advance: float


class Typeface:
    def __init__(self, path, size, weight=0.0):
        """`weight` thickens every stroke by that share of the size on each side."""
        self.face = freetype.Face(path)
        self.face.set_pixel_sizes(0, size * OVERSAMPLING)
        self.thickening = weight * size

    def has(self, character):
        return self.face.get_char_index(character) != 0

    def kerning(self, first, second):
        pair = self.face.get_kerning(first, second, freetype.FT_KERNING_UNFITTED)
        return pair.x / 64 / OVERSAMPLING

    def ink(self, character):
        """The oversampled coverage of a glyph, with its left and top bearings."""
        self.face.load_char(character, freetype.FT_LOAD_RENDER | freetype.FT_LOAD_NO_HINTING)
        slot = self.face.glyph
        bitmap = slot.bitmap
        rows = np.array(bitmap.buffer, np.uint8).reshape(bitmap.rows, bitmap.pitch)
        return rows[:, : bitmap.width] > 127, slot.bitmap_left, slot.bitmap_top

    def glyph(self, character, margin):
        ink, left, top = self.ink(character)
        advance = self.face.glyph.advance.x / 64 / OVERSAMPLING
        if not ink.any():
            return Glyph(np.full((1, 1), -float(margin)), 0, 0, advance)

        # Pad out to whole pixels, because BMFont's offsets are integers.
        step = OVERSAMPLING
        before = (margin * step + -top % step, margin * step + left % step)
        after = [margin * step + -(size + pad) % step for size, pad in zip(ink.shape, before)]
        fine = signed_distance(np.pad(ink, list(zip(before, after))))
        coarse = fine.reshape(fine.shape[0] // step, step, -1, step).mean(axis=(1, 3)) / step
        return Glyph(
            coarse + self.thickening, (left - before[1]) // step, (top + before[0]) // step, advance
        )


def signed_distance(ink):
    inside = ndimage.distance_transform_edt(ink) - 0.5
    outside = ndimage.distance_transform_edt(~ink) - 0.5
    return np.where(ink, inside, -outside)
