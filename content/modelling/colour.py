"""Colours as numpy arrays. Textures hold sRGB; vertex colours are linear."""

import numpy as np


def rgb(code):
    """The sRGB colour of a code such as "c8a064"."""
    return np.array(list(bytes.fromhex(code.lstrip("#")))) / 255


def linear(colour):
    """Converts sRGB to linear light."""
    colour = np.maximum(colour, 0)
    return np.where(colour <= 0.04045, colour / 12.92, ((colour + 0.055) / 1.055) ** 2.4)


def srgb(colour):
    """Converts linear light to sRGB."""
    colour = np.maximum(colour, 0)
    return np.where(colour <= 0.0031308, colour * 12.92, 1.055 * colour ** (1 / 2.4) - 0.055)


def mix(under, over, amount):
    """Lays one colour over another by an array of amounts from 0 to 1. Either may be a code."""
    under, over = (rgb(c) if isinstance(c, str) else c for c in (under, over))
    return under + (over - under) * np.clip(amount, 0, 1)[..., None]


def unglaring(colours):
    """Dims pale colours, whose detail the game's sunlight would otherwise burn out."""
    return colours * (1 - 0.2 * np.max(colours, -1, keepdims=True))
