"""The grids of glyphs from which TextRenderer draws immediate-mode text.

Lengths are in the renderer's units, in which a whole map is drawn 341 wide and 1024 high.
"""

import numpy as np
from PIL import Image

from glyphs import LATIN, OVERSAMPLING, Typeface, signed_distance

COLUMNS, ROWS = 6, 15
CELL_WIDTH, CELL_HEIGHT = 341 / COLUMNS, 1024 / ROWS
FIRST_CHARACTER = 33
# The renderer's table, in 683ths of the map's width: one line for each column of the grid.
WIDTHS = (
    *(58, 65, 78, 87, 104, 100, 48, 67, 61, 66, 84, 55, 67, 55, 75),
    *(88, 88, 88, 88, 88, 88, 88, 88, 88, 88, 55, 55, 73, 83, 75),
    *(81, 101, 96, 89, 93, 94, 84, 84, 92, 93, 57, 80, 95, 84, 103),
    *(93, 96, 87, 96, 92, 87, 89, 93, 95, 113, 100, 95, 87, 68, 88),
    *(61, 82, 72, 64, 82, 88, 82, 87, 83, 74, 85, 84, 56, 58, 87),
    *(55, 109, 84, 85, 89, 87, 75, 80, 69, 84, 85, 101, 86, 85, 76),
)
# Neighbouring glyphs overlap by this much, which leaves room for the outline.
OVERLAP = 11.935
LETTER_GAP = 1.5
SIZE = 50
BASELINE = 45
# The table's lower case is wider than the typeface's; it is stretched, but no more than this.
MOST_STRETCH = 1.12
OUTLINE = 3.2
# The renderer draws a space with the apostrophe's cell.
BLANK = "'"


def cell(face, character, table_width):
    """The distance field of one oversampled cell, with the glyph fitted to its table width."""
    canvas = Image.new("1", (round(CELL_WIDTH * OVERSAMPLING), round(CELL_HEIGHT * OVERSAMPLING)))
    ink, _, top = face.ink(character)
    span = table_width * 341 / 683 * OVERSAMPLING
    room = span - (OVERLAP + LETTER_GAP) * OVERSAMPLING
    width = round(min(room, ink.shape[1] * MOST_STRETCH))
    fitted = Image.fromarray(ink).resize((width, len(ink)))
    canvas.paste(fitted, (round((span - width) / 2), BASELINE * OVERSAMPLING - top))
    return signed_distance(np.array(canvas)).astype(np.float32) / OVERSAMPLING


def master():
    """The whole grid, oversampled: white letters in a dark outline."""
    face = Typeface(LATIN, SIZE)
    cells = [cell(face, chr(FIRST_CHARACTER + i), width) for i, width in enumerate(WIDTHS)]
    cells[ord(BLANK) - FIRST_CHARACTER][:] = -np.inf
    distance = np.hstack([np.vstack(cells[i : i + ROWS]) for i in range(0, len(cells), ROWS)])
    alpha = np.where(distance > 0, 1, 0.9 * np.clip((distance + OUTLINE) / 1.5, 0, 1))
    return [Image.fromarray((255 * layer).astype(np.uint8)) for layer in (distance > 0, alpha)]


def write(folder, heights):
    """`heights` gives the height in pixels of each map, by file name."""
    layers = master()
    for name, height in heights.items():
        size = (round(height * 341 / 1024 / COLUMNS) * COLUMNS, height)
        grey, alpha = (layer.resize(size, Image.BOX) for layer in layers)
        # An outline pixel that is half covered by the letter must not come out twice as dark.
        lit = np.array(grey, float) * 255 / np.maximum(np.array(alpha), 1)
        grey = Image.fromarray(lit.clip(0, 255).astype(np.uint8))
        Image.merge("RGBA", (grey, grey, grey, alpha)).save(folder / name, optimize=True)
