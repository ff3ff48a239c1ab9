"""Patterns of snakes' bodies.

Each makes a function of `along` (half-circumferences behind the head), `down` (0 on the spine,
1 in the middle of the belly) and the body's length, that gives a colour.
"""

import numpy as np

from modelling.colour import mix
from modelling.noise import fractal, hashed, noise, smoothstep


def _from_middle(along, period):
    """0 in the middle of each repeat and 1 between two, with the uneven spacing of a live snake."""
    return np.abs(2 * ((along / period + 0.12 * noise(along * 0.5, seed=2)) % 1) - 1)


def _under(limit, value, softness=0.04):
    return smoothstep(limit + softness, limit - softness, value)


def plain(back, flank, fleck=None):
    def colour(along, down, length):
        ground = mix(back, flank, smoothstep(0.15, 0.8, down + 0.12 * fractal(along, down * 3)))
        if not fleck:
            return ground
        return mix(ground, fleck, 0.55 * smoothstep(0.15, 0.8, noise(along * 11, down * 15)))
    return colour


def diamonds(ground, dark, heart, border, tail_rings):
    def colour(along, down, length):
        apart = _from_middle(along, 0.95)
        diamond = 0.92 * apart + down / 0.5
        result = ground(along, down, length)
        result = mix(result, dark, 0.65 * _under(0.3, 1 - apart + np.abs(down - 0.6) / 0.4))
        for shade, size in ((border, 1.13), (dark, 0.9), (heart, 0.48)):
            result = mix(result, shade, _under(size, diamond))
        rings = mix(*tail_rings, _under(0.5, _from_middle(along, 0.9)))
        return mix(result, rings, along > length - 4.6)
    return colour


def triangles(ground, dark, heart, border):
    """The lanceheads' dark wedges, which stand on each flank and meet on the spine."""
    def colour(along, down, length):
        apart = _from_middle(along, 1.05)
        wedge = apart - 1.05 * down + 4 * np.maximum(down - 0.6, 0)
        result = ground(along, down, length)
        for shade, size in ((border, 0.32), (dark, 0.13), (heart, -0.3)):
            result = mix(result, shade, _under(size, wedge))
        return mix(result, dark, _under(0.1, np.hypot((1 - apart) / 2, down - 0.68)))
    return colour


def bands(ground, band, period, share, sweep=0.0, start=0.0):
    """Crossbands that widen towards the belly; `sweep` bends them back into chevrons."""
    def colour(along, down, length):
        stripe = _under(share * (0.75 + down), _from_middle(along - sweep * down, period), 0.07)
        return mix(ground(along, down, length), band, stripe * (along > start))
    return colour


def hooded(ground, throat, dark, spectacles=None):
    """A hood's pale front with a dark spot on each side, and the mark on its back."""
    def colour(along, down, length):
        hood = smoothstep(3.9, 2.8, along) * smoothstep(0, 0.4, along)
        result = mix(ground(along, down, length), throat, hood * smoothstep(0.52, 0.7, down))
        spot = np.hypot((along - 1.45) / 0.3, (down - 0.7) / 0.075)
        result = mix(result, dark, _under(1, spot, 0.2))
        if spectacles:
            lens = np.hypot((along - 1.1) / 0.34, (down - 0.17) / 0.1)
            bridge = np.abs(np.hypot((along - 1.3) / 0.85, down / 0.17) - 1) + 9 * (along < 1.3)
            result = mix(result, spectacles, _under(1.1, lens) + _under(0.22, bridge))
            result = mix(result, dark, _under(0.55, lens))
        return result
    return colour


def belly(middle, edge, blotch=None, bars=()):
    """Scutes, blotched at their ends or crossed by `bars`, given as ranges of `along`."""
    def colour(along, down):
        result = mix(edge, middle, smoothstep(0.74, 0.94, down))
        for first, last in bars:
            result = mix(result, blotch, 0.9 * (along > first) * (along < last))
        if blotch and not bars:
            reach = 0.72 + 0.17 * hashed(along * 100)
            result = mix(result, blotch, 0.6 * _under(reach, down, 0.03))
        return result
    return colour
