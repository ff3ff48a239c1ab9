"""Distance-field fonts for mesh text, as BMFont text with a single grey page."""

import numpy as np
from PIL import Image

from glyphs import HAN, LATIN, Typeface

# The field falls from 128 at the outline to 0 at this share of the size outside it.
SPREAD = 1 / 8
# Puts the middle of the capitals in the middle of the line, where centred anchors expect it.
BASELINE = 0.84
# Brush strokes are too fine for gold on leather until they are thickened.
HAN_WEIGHT = 0.012
# From here on (dashes, quotation marks, Han) the Chinese face sets the better shapes.
FIRST_HAN_CHARACTER = "\u2000"
# The game draws a character that the font lacks as the font's first glyph.
FALLBACK = "?"


def shelve(glyphs, page_width):
    """Places glyphs in rows, tallest first. Returns their corners and the height used."""
    corners, x, y, shelf = {}, 0, 0, 0
    for character in sorted(glyphs, key=lambda c: -glyphs[c].distance.shape[0]):
        height, width = glyphs[character].distance.shape
        if x + width > page_width:
            x, y, shelf = 0, y + shelf + 1, 0
        corners[character] = (x, y)
        x, shelf = x + width + 1, max(shelf, height)
    return corners, y + shelf


def kernings(face, characters):
    letters = [c for c in characters if c.isascii()]
    pairs = ((a, b, round(face.kerning(a, b))) for a in letters for b in letters)
    return [f"kerning first={ord(a)} second={ord(b)} amount={by}" for a, b, by in pairs if by]


def write(path, characters, size, page_width):
    latin, han = Typeface(LATIN, size), Typeface(HAN, size, HAN_WEIGHT)
    spread, base = round(size * SPREAD), round(size * BASELINE)

    glyphs = {}
    for character in [FALLBACK, *sorted(set(characters) - {FALLBACK})]:
        face = latin if character < FIRST_HAN_CHARACTER and latin.has(character) else han
        if not face.has(character):
            raise ValueError(f"No typeface has {character!r}")
        glyphs[character] = face.glyph(character, spread)

    corners, used = shelve(glyphs, page_width)
    page = np.zeros((used + -used % 64, page_width), np.uint8)
    records = []
    for character, glyph in glyphs.items():
        (x, y), (height, width) = corners[character], glyph.distance.shape
        field = np.rint(128 + 128 * glyph.distance / spread)
        page[y : y + height, x : x + width] = field.clip(0, 255)
        records.append(
            f"char id={ord(character)} x={x} y={y} width={width} height={height} "
            f"xoffset={glyph.left} yoffset={base - glyph.top} xadvance={round(glyph.advance)} "
            "page=0 chnl=15"
        )

    pairs = kernings(latin, glyphs)
    lines = [
        f'info face="{path.stem}" size={size} bold=1 italic=0 charset="" unicode=1 stretchH=100 '
        f"smooth=1 aa=1 padding={spread},{spread},{spread},{spread} spacing=1,1",
        f"common lineHeight={size} base={base} scaleW={page_width} scaleH={len(page)} pages=1 "
        "packed=0",
        f'page id=0 file="{path.stem}.png"',
        f"chars count={len(records)}",
        *records,
        f"kernings count={len(pairs)}",
        *pairs,
    ]
    path.write_text("\n".join(lines) + "\n")
    Image.fromarray(page).save(path.with_suffix(".png"), optimize=True)
