"""Cut-out cards cropped to the leaves painted on them.

Without a GPU every pixel that a card covers is shaded, clear or not, and so is everything seen
through its clear pixels. A card keeps its four corners but moves them in to the box round its
tile's leaves; its colours, light and sway are spread over them as they were over the old ones.
"""

import numpy as np
from scipy import ndimage

from . import leaves
from .shapes import Shape, unit

# Filtering and the smaller mipmaps spread a leaf's edge by a texel or two.
MARGIN_TEXELS = 2


def leaf_box(alpha):
    """(low, high) corners in tile coordinates from 0 to 1, v up, of the box round every texel that
    the alpha test keeps. `alpha` has rows from v = 0 up."""
    kept = ndimage.binary_dilation(alpha >= 0.5, iterations=MARGIN_TEXELS)
    rows, columns = np.nonzero(kept)
    size = np.array(alpha.shape[::-1])
    low = np.array([columns.min(), rows.min()]) / size
    high = (np.array([columns.max(), rows.max()]) + 1) / size
    return (np.clip(low, leaves.INSET, 1 - leaves.INSET),
            np.clip(high, leaves.INSET, 1 - leaves.INSET))


def _lone_quads(faces, point_count):
    """The first faces of pairs (a, b, c), (a, c, d) whose four points belong to them alone."""
    uses = np.bincount(faces.ravel(), minlength=point_count)
    first, second = faces[:-1], faces[1:]
    shared = (first[:, 0] == second[:, 0]) & (first[:, 2] == second[:, 1])
    alone = (uses[first[:, 0]] == 2) & (uses[first[:, 2]] == 2) & (uses[first[:, 1]] == 1) & (
        uses[second[:, 2]] == 1)
    return np.flatnonzero(shared & alone)


def cropped(part, sheet_alpha):
    """A cut-out shape whose lone quads, mapped square onto one tile each, are cropped to the
    leaves of that tile. A quad's corners run (0, 0), (1, 0), (1, 1), (0, 1) across the card."""
    rows = np.split(sheet_alpha, leaves.ROWS)
    boxes = np.array([leaf_box(tile) for row in rows for tile in np.split(row, leaves.COLUMNS, 1)])

    starts = _lone_quads(part.faces, len(part.points))
    a, b, c = part.faces[starts].T
    d = part.faces[starts + 1, 2]
    across, up = part.uvs[b] - part.uvs[a], part.uvs[d] - part.uvs[a]
    square = ((np.abs(across[:, 1]) < 1e-6) & (np.abs(up[:, 0]) < 1e-6) &
              (np.abs(across[:, 0]) > 0) & (np.abs(up[:, 1]) > 0))
    a, b, c, d, across, up = (value[square] for value in (a, b, c, d, across, up))
    sheet = np.array([leaves.COLUMNS, leaves.ROWS])
    tile_corner = np.floor((part.uvs[a] + part.uvs[c]) / 2 * sheet)
    tiles = (tile_corner[:, 1] * leaves.COLUMNS + tile_corner[:, 0]).astype(int)

    # Where the box's sides fall across each card; a mirrored picture swaps them.
    sides = (tile_corner[:, None] + boxes[tiles]) / sheet - part.uvs[a][:, None]
    s = np.sort(sides[..., 0] / across[:, None, 0], 1).clip(0, 1)
    t = np.sort(sides[..., 1] / up[:, None, 1], 1).clip(0, 1)
    corner_s = s[:, [0, 1, 1, 0]]
    corner_t = t[:, [0, 0, 1, 1]]
    weights = np.stack([(1 - corner_s) * (1 - corner_t), corner_s * (1 - corner_t),
                        corner_s * corner_t, (1 - corner_s) * corner_t], -1)
    corners = np.stack([a, b, c, d], -1)

    def spread(values):
        old = values[corners]
        mixed = np.einsum("qnk,qk...->qn...", weights, old)
        result = values.copy()
        result[corners] = mixed
        return result

    return Shape(part.material, spread(part.points), part.faces, spread(part.colours),
                 unit(spread(part.normals)), spread(part.uvs), spread(part.sway))
