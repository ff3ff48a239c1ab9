"""Animals that stand still in the distance, side on."""

import numpy as np
from modelling.colour import mix
from modelling.noise import smoothstep

from .shapes import BARK, SOLID, tube


def _limb(joints, coat, y=0.0, material=SOLID):
    """`joints` are (x, z, radius); the coat pales towards the underside."""
    x, z, radii = np.transpose(joints)
    part = tube(material, np.c_[x, np.full(len(x), y), z], radii, coat[0], 6)
    part.colours = mix(*coat, smoothstep(0.3, -0.9, part.normals[:, 2]))
    return part


def giraffe():
    coat = ("b06c2c", "e8c488")
    parts = [((-1.0, 2.2, 0), (-0.8, 2.25, 0.36), (-0.1, 2.35, 0.46), (0.55, 2.55, 0.48),
              (0.95, 3.1, 0.25), (1.3, 3.9, 0.15), (1.55, 4.6, 0.12)),
             ((1.4, 4.66, 0), (1.55, 4.66, 0.16), (1.8, 4.58, 0.12), (2.08, 4.45, 0.07), (2.12,
                                                                                          4.43, 0)),
             ((1.55, 4.7, 0.035), (1.48, 5.0, 0.04)), ((1.5, 4.7, 0.06), (1.25, 4.85, 0.01)),
             ((-0.95, 2.35, 0.03), (-1.12, 1.6, 0.02), (-1.13, 1.3, 0.06))]
    model = [_limb(joints, coat, material=BARK) for joints in parts]
    for y, stride in ((-0.2, 0.2), (0.2, -0.2)):
        model += [
            _limb(((0.55, 2.4, 0.2), (0.6 + stride / 2, 1.25, 0.08), (0.55 + stride, -0.2, 0.055)),
                  coat, y),
            _limb(
                ((-0.6, 2.3, 0.24), (-0.85 - stride / 2, 1.2, 0.08), (-0.75 - stride, -0.2, 0.055)),
                coat, y)
        ]
    return model


def kangaroo():
    coat = ("b09070", "f0e4cc")
    model = [
        _limb(((-1.15, 0.02, 0.01), (-0.7, 0.07, 0.05), (-0.35, 0.3, 0.11), (-0.12, 0.56, 0.25),
               (0.06, 0.85, 0.2), (0.17, 1.1, 0.12), (0.22, 1.32, 0.065)), coat),
        _limb(((0.13, 1.36, 0), (0.22, 1.36, 0.085), (0.34, 1.33, 0.055), (0.45, 1.29, 0.025)),
              coat)
    ]
    for y in (-1, 1):
        model += [
            _limb(((-0.14, 0.62, 0.15), (0.1, 0.42, 0.1), (-0.12, 0.06, 0.035), (0.3, 0.02, 0.03)),
                  coat, 0.16 * y),
            _limb(((0.18, 1.0, 0.05), (0.3, 0.84, 0.03), (0.42, 0.76, 0.02)), coat, 0.1 * y),
            _limb(((0.19, 1.4, 0.02), (0.15 + 0.03 * y, 1.51, 0.04), (0.12 + 0.05 * y, 1.62, 0)),
                  coat, 0.05 * y)
        ]
    return model
