"""Shapes and markings of abdomens, as functions of a unit ball with +x forward and +z on top."""

import numpy as np

from modelling.colour import mix
from modelling.noise import fractal, noise, smoothstep
from modelling.sheets import stack, unit

HUMPS = (((0.45, 0.62, 0.65), 0.5), ((0, 0.95, 0.35), 0.26), ((-0.5, 0.6, 0.55), 0.2),
         ((0.5, 0, 0.85), 0.14), ((-0.85, 0.25, 0.4), 0.18))
WASP_BANDS = ((0.78, 0.17, "f4f2e8"), (0.47, 0.09, "ffd428"), (0.1, 0.07, "fff6dc"),
              (-0.06, 0.07, "ffd020"), (-0.46, 0.1, "ffc41c"), (-0.8, 0.035, "f8ecc8"))


def _inside(distance, softness=0.015):
    return smoothstep(softness, -softness, distance)


def globe(points):
    x = points[..., 0]
    return points * stack(1 + 0.1 * smoothstep(-0.85, -1, x), 1 + 0.07 * x, 1 + 0.07 * x)


def barrel(points):
    x = points[..., 0]
    fullness = (1 + 0.1 * x) / np.maximum(1 - x**2, 0.02) ** 0.2
    return points * stack(1, fullness, fullness)


def horned(points):
    folded = stack(points[..., 0], np.abs(points[..., 1]), points[..., 2])
    humps = sum(height * np.exp(-np.sum((folded - unit(np.array(place))) ** 2, -1) / 0.04)
                for place, height in HUMPS)
    return globe(points) * (1 + humps)[..., None]


def shield(points):
    x = points[..., 0]
    outline = np.interp(x, (-1, -0.75, -0.3, 0.2, 0.6, 0.9, 1),
                        (0.7, 0.9, 1.12, 0.93, 0.92, 1.3, 1.3))
    return points * stack(1, outline * (1 + 0.035 * np.cos(x * 14)), 1)


def _lacquer(z):
    """Black that still shows its form: it mirrors a little sky towards its edge."""
    return mix("121118", "3a4058", 0.8 * np.exp(-((z - 0.3) / 0.3) ** 2))


def hourglass(x, y, z):
    along = np.abs(x)
    edge = np.maximum(y - 0.055 - 0.72 * along, along - 0.7 + 0.6 * y**2)
    edge += 0.012 * noise(x * 14, y * 14)
    red = mix("f0301a", "c80c10", smoothstep(-0.12, 0, edge))
    return mix(_lacquer(z), red, _inside(edge) * (z > 0))


def red_stripe(x, y, z):
    width = np.interp(x, (-1, -0.6, -0.35, -0.15, 0.05, 0.2, 0.4, 0.48, 0.62, 0.8),
                      (0.1, 0.22, 0.19, 0.3, 0.17, 0.32, 0.14, 0.03, 0.17, -0.05))
    edge = y - width + 0.012 * noise(x * 14, y * 14) + (z < -0.1)
    colour = mix(_lacquer(z), "f0b080", 0.5 * _inside(edge - 0.022))
    return mix(colour, mix("ff5a1c", "e01c10", smoothstep(-0.15, 0, edge)), _inside(edge))


def pearl_rows(x, y, z):
    colour = mix("e09a24", "8a4416", smoothstep(0.3, -1, x) + 0.25 * fractal(x * 5, y * 3))
    for spacing, apart, radius in ((0.3, 0.3, 0.058), (0.17, 0.8, 0.03)):
        spot = np.hypot(x % spacing - spacing / 2, (y - apart) * 0.5) - radius
        colour = mix(mix(colour, "4a240e", 0.6 * _inside(spot - 0.025)), "fff6d4", _inside(spot))
    colour = mix(colour, "fff0b8", _inside(np.abs(x - 0.72) - 0.04))
    return mix(colour, "241610", _inside(0.78 - x))


def lichen(x, y, z):
    colour = mix("30221a", "80684a", smoothstep(-0.3, 0.3, fractal(x * 4, y * 4, z * 4, seed=3)))
    colour = mix(colour, "dcd8c0", smoothstep(0.2, 0.35, fractal(x * 4, y * 6, seed=9) + 0.2 * x))
    leaf = y - 0.3 - 0.22 * x - 0.2 * np.abs((x * 3.5) % 1 - 0.5) + smoothstep(0.2, 0.55, x)
    colour = mix(mix(colour, "fffae8", _inside(leaf - 0.05)), "2a1c14", _inside(leaf))
    colour = mix(colour, "a87440", _inside(leaf + 0.14))
    from_horn = np.linalg.norm(stack(x, y, z) - unit(np.array(HUMPS[0][0])), axis=-1)
    return mix(colour, "b04418", smoothstep(0.25, 0.1, from_horn))


def wasp_bands(x, y, z):
    place = x + 0.16 * y**2 + 0.018 * np.cos(y * 16)
    colour = mix("2c140e", "fff8e0", smoothstep(0.5, 0.62, noise(x * 22, y * 18)))
    for middle, half, band in WASP_BANDS:
        colour = mix(colour, band, _inside(np.abs(place - middle) - half))
    return colour
