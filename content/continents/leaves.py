"""The sheet of cut-out foliage. It is painted nearly white, and each plant tints it."""

import numpy as np
from numpy.random import normal, uniform
from PIL import Image, ImageDraw
from scipy import ndimage

TILE, COLUMNS, ROWS = 256, 4, 2
OVERSAMPLING = 3
LEAVES, SCRUB, GRASS, FERN, PALM, SPRAY, BLOOMS, BROAD = range(8)
# A card's picture starts and ends this far inside its tile, so filtering never reaches the next.
INSET = 0.01


def tile_uvs(tile, uvs):
    """Maps coordinates from 0 to 1 into one tile of the sheet."""
    return (INSET + (1 - 2 * INSET) * np.asarray(uvs) + (tile % COLUMNS, tile // COLUMNS)) / (
        COLUMNS, ROWS)


def leaf_outline(length, width, steps=7):
    """A pointed leaf lying along +x: one edge out to the tip, then the other back."""
    along = np.linspace(0, 1, steps)
    half = np.sin(np.pi * along**0.8) * width / 2
    return np.stack([np.r_[along, along[::-1]] * length, np.r_[half, -half[::-1]]], -1)


def _towards(angle):
    return np.array([np.cos(angle), np.sin(angle)])


class _Canvas:
    """A tile to paint on, from (0, 0) at the bottom left to (1, 1)."""

    def __init__(self):
        self.picture = Image.new("RGBA", (TILE * OVERSAMPLING, ) * 2)
        self._draw = ImageDraw.Draw(self.picture)

    def _ink(self, tone):
        tone = min(tone, 1)
        return (*(int(255 * channel) for channel in (tone**1.15, tone, 0.96 * tone**0.85)), 255)

    def fill(self, points, tone):
        self._draw.polygon((np.asarray(points) * self.picture.width).ravel().tolist(),
                           self._ink(tone))

    def stroke(self, points, width, tone):
        self._draw.line((np.asarray(points) * self.picture.width).ravel().tolist(), self._ink(tone),
                        round(width * self.picture.width))

    def leaf(self, base, angle, length, width, tone):
        outline = (leaf_outline(length, width) @ [_towards(angle), _towards(angle + np.pi / 2)]
                   + base)
        if outline.min() > 0.015 and outline.max() < 0.985:
            self.fill(outline, tone)
            self.fill(outline[:len(outline) // 2], tone * 0.88)


def _leaves(canvas, count=210, length=0.125, width=0.062):
    lobes = [0.5 + _towards(n * 0.9) * uniform(0.17, 0.26) for n in range(7)] + [np.full(2, 0.5)]
    for n in range(count):
        angle = uniform(0, 2 * np.pi)
        offset = _towards(angle) * 0.15 * np.sqrt(uniform())
        base = lobes[n % len(lobes)] + offset
        tone = 0.56 + 0.3 * n / count + 0.8 * offset[1] + 0.16 * (base[1] - 0.3) + normal(0, 0.07)
        canvas.leaf(base, angle + normal(0, 0.5), length * uniform(0.7, 1.2), width, tone)


def _scrub(canvas):
    """Sprigs that fan out and up, each paler towards its tip."""
    sprigs = 64
    for n in range(sprigs):
        tip = (0.5, 0.48) + _towards(n * 2.4) * 0.43 * np.sqrt(1 - n / sprigs) * uniform(0.85, 1)
        angle = np.arctan2(tip[1] + 0.1, tip[0] - 0.5) + normal(0, 0.2)
        root = np.maximum(tip - _towards(angle) * 0.24, 0.06)
        canvas.stroke([root, tip], 0.008, 0.42)
        tone = normal(0.5, 0.06) + 0.1 * n / sprigs
        for leaf, along in enumerate(np.linspace(0.1, 0.95, 11)):
            canvas.leaf(root + (tip - root) * along, angle + (-1)**leaf * uniform(0.4, 1), 0.062,
                        0.025, tone + 0.45 * along)


def _grass(canvas):
    along = np.linspace(0, 1, 7)[:, None]
    for n in range(56):
        root, height = normal(0, 0.11), uniform(0.35, 0.95)
        lean = np.clip(root * 1.3 + normal(0, 0.13), -0.46 - root, 0.46 - root)
        spine = (0.5 + root, 0) + along * (0, height) + along**2 * (lean, -0.3 * abs(lean))
        half = (1 - along**2) * np.minimum(0.3 + 4 * along, 1) * (0.009, 0)
        canvas.fill(np.r_[spine + half, (spine - half)[::-1]],
                    0.66 + 0.32 * n / 56 + normal(0, 0.06))
        if height > 0.84:
            canvas.leaf(spine[-2], np.arctan2(*(spine[-1] - spine[-2])[::-1]), 0.11, 0.016, 0.95)


def _frond(canvas, pairs, sweep, width):
    for along in np.linspace(0.1, 0.95, pairs):
        length = 0.47 * np.sin(np.pi * (0.12 + 0.85 * along)**0.75) / np.cos(sweep)
        for side in (-1, 1):
            angle = np.pi / 2 - side * (np.pi / 2 - sweep + normal(0, 0.03))
            canvas.leaf((0.5, along), angle, min(length, (0.98 - along) / np.sin(sweep)), width,
                        uniform(0.82, 1))
    canvas.stroke([(0.5, 0), (0.5, 0.96)], 0.018, 0.72)


def _spray(canvas):
    """Twigs that arch out to either side, hung with long leaves."""
    along = np.linspace(0, 1, 5)[:, None]
    for n in range(7):
        side, reach = (-1)**n, uniform(0.24, 0.36)
        twig = ((0.5, 0.86 - 0.085 * n) + along * (side * reach, 0.16)
                - along**2 * (0, uniform(0.1, 0.24)))
        canvas.stroke(twig, 0.007, 0.5)
        for step, base in enumerate(twig[1:]):
            for spread in (-0.55, 0.1, 0.75)[:2 + step // 2]:
                angle = -np.pi / 2 + side * (0.22 * step + spread) + normal(0, 0.2)
                canvas.leaf(base, angle, uniform(0.15, 0.25), 0.04,
                            uniform(0.6, 0.85) + 0.05 * step)


def _blooms(canvas):
    for n in range(26):
        centre = 0.5 + _towards(n * 2.4) * 0.4 * np.sqrt((n + 0.5) / 26) + normal(0, 0.015, 2)
        size, tone = uniform(0.04, 0.078), uniform(0.88, 1.05)
        for petal in np.arange(6) * np.pi / 3 + n:
            canvas.leaf(centre, petal, size, size * 0.75, tone)
        canvas.leaf(centre - (0.014, 0), 0, 0.028, 0.026, 0.6)


def _broad(canvas):
    along = np.linspace(0, 1, 40)
    half = 0.47 * np.sin(np.pi * along**0.62)**0.8
    for side, tone in ((-1, 0.74), (1, 0.86)):
        edge = np.stack([0.5 + side * half, 0.02 + 0.96 * along], -1)
        for inset, gain in ((1, 1.08), (0.93, 1), (0.55, 0.95), (0.25, 0.9)):
            canvas.fill((edge - (0.5, 0)) * (inset, 1) + (0.5, 0), tone * gain)
        for n in range(4, 36, 4):
            root = np.array([0.5, max(edge[n, 1] - 0.16, 0.04)])
            canvas.stroke([root, (root + edge[n]) / 2 + (0, 0.025), edge[n]], 0.008, 0.98)
    canvas.stroke([(0.5, 0), (0.5, 0.95)], 0.02, 1)


def sheet():
    """RGBA, with rows from v = 0 up."""
    painters = (_leaves, _scrub, _grass, lambda canvas: _frond(canvas, 19, 0.25, 0.043),
                lambda canvas: _frond(canvas, 24, 0.55, 0.03), _spray, _blooms, _broad)
    tiles = []
    for paint in painters:
        canvas = _Canvas()
        paint(canvas)
        tiles.append(np.asarray(canvas.picture.reduce(OVERSAMPLING)) / 255)
    picture = np.vstack([np.hstack(tiles[row * COLUMNS:][:COLUMNS]) for row in range(ROWS)])
    # Holes take the colour of the nearest leaf, or filtering would draw a dark rim round it.
    nearest = ndimage.distance_transform_edt(picture[..., 3] < 0.5, return_distances=False,
                                             return_indices=True)
    picture[..., :3] = picture[(*nearest, slice(3))]
    return np.round(picture * 17) / 17  # few levels, for a small file
