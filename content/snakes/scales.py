"""The body's texture: one flank, from the spine to the middle of the belly."""

import numpy as np

from modelling.colour import mix, unglaring
from modelling.noise import fractal, hashed, smoothstep

WIDTH, HEIGHT = 3584, 144
BELLY = 0.77  # where the flank's scales give way to the belly's scutes
SCUTE_LENGTH = 0.17


def _overlapping(x, y):
    """For each point, the centre of the scale that covers it and the shadow of those before it.

    Scales lie on the whole-numbered points whose coordinates have an even sum, and each overlaps
    the ones behind it like a roof tile.
    """
    centre_x, centre_y = np.zeros_like(x), np.zeros_like(x)
    covered = np.zeros(x.shape, bool)
    clearance = np.full(x.shape, 9.0)
    rim = np.zeros_like(x)
    for step in (-1, 0, 1, 2):
        column = np.floor(x) + step
        row = 2 * np.round((y - column % 2) / 2) + column % 2
        reach = ((np.abs(x - column) / 1.45) ** 1.7 + (np.abs(y - row) / 1.12) ** 1.7) ** (1 / 1.7)
        here = ~covered & (reach < 1)
        centre_x[here], centre_y[here], rim[here] = column[here], row[here], reach[here]
        covered |= here
        clearance = np.where(covered, clearance, np.minimum(clearance, reach - 1))
    return centre_x, centre_y, clearance, rim


def paint(species, length):
    """`length` is the body's, in the half-circumferences that the markings are laid out in."""
    along, down = np.meshgrid(np.linspace(0, length, WIDTH), np.linspace(0, 1, HEIGHT))
    row = BELLY / species.scale_rows
    column = 1.12 * row
    x, y = along / column, down / row
    centre_x, centre_y, clearance, rim = _overlapping(x, y)

    # Like a mosaic, a snake's pattern is made of whole scales.
    colour = (0.7 * species.markings(centre_x * column, centre_y * row, length)
              + 0.3 * species.markings(along, down, length))
    relief = (0.5 + 0.36 * smoothstep(0, 0.2, clearance) + 0.24 * smoothstep(0.1, 0.7, clearance))
    relief *= 1 - 0.16 * smoothstep(0.85, 1, rim) + 0.16 * (hashed(centre_x, centre_y) - 0.5)
    if species.skull.viper:
        relief *= 1 + 0.13 * np.exp(-((y - centre_y) / 0.2) ** 2)
    flank = colour * relief[..., None]

    scute, within = np.divmod(along / SCUTE_LENGTH + 3 * (1 - down) ** 2, 1)
    relief = 0.56 + 0.3 * smoothstep(0, 0.2, within) + 0.16 * smoothstep(0.1, 0.8, within)
    relief *= 1 + 0.07 * (hashed(scute) - 0.5)
    belly = species.belly((scute + 0.5) * SCUTE_LENGTH, down) * relief[..., None]
    skin = mix(flank, belly, centre_y * row > BELLY + 1e-6)
    return unglaring(skin * (1 + 0.08 * fractal(along * 1.5, down * 2, octaves=2))[..., None])
