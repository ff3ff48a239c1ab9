"""The one texture of a spider and its tree. It holds one side; the other is its mirror image."""

import numpy as np

from modelling.atlas import Region, assemble
from modelling.colour import mix, unglaring
from modelling.noise import fractal, noise, smoothstep
from modelling.sheets import stack

SIZE = 640
ABDOMEN = Region(SIZE, 0, 0, 416, 368)
CARAPACE = Region(SIZE, 416, 0, 640, 224)
EYE = Region(SIZE, 416, 304, 480, 368)
LEG = Region(SIZE, 0, 368, 640, 432)
BARK = Region(SIZE, 0, 432, 640, 640)
PLAIN = (0.9, 0.45)  # white, for parts coloured by their vertices


def on_ball(along, around):
    """A unit ball's point: `along` runs from +x to -x, `around` from the top to either side."""
    polar, angle = np.pi * along, np.pi * around
    return stack(np.cos(polar), np.sin(polar) * np.sin(angle), np.sin(polar) * np.cos(angle))


def _finished(species, colour, along, around):
    """Adds fine hair, the sky's sheen on top and shade beneath."""
    hair = fractal(along * 34, around * 110, octaves=2)
    colour = colour * (1 + 0.35 * species.roughness * hair)[..., None]
    colour = colour + (0.03 * hair * species.roughness)[..., None]
    return unglaring(colour) * (1 - 0.5 * smoothstep(0.4, 0.9, around))[..., None]


def _abdomen(species):
    along, around = ABDOMEN.coordinates()
    x, y, z = np.moveaxis(on_ball(along, around), -1, 0)
    colour = species.abdomen(x, y, z)
    for place, apart in ((0.42, 0.3), (0.05, 0.36)):
        colour = mix(colour, "140c08", 0.5 * smoothstep(0.05, 0.02, np.hypot(x - place, y - apart)))
    return _finished(species, colour, along, around) * smoothstep(1.3, 0.8, x)[..., None]


def _carapace(species):
    along, around = CARAPACE.coordinates()
    x, y, z = np.moveaxis(on_ball(along, around), -1, 0)
    top, rim = species.carapace
    grooves = smoothstep(0.5, 1, np.cos(9 * np.arctan2(y, x + 0.25) + np.pi)) * (x < 0.5)
    pit = smoothstep(0.2, 0.05, np.hypot(x + 0.25, y))
    colour = mix(top, rim, smoothstep(0.5, 0.15, z) + 0.5 * grooves + pit)
    return _finished(species, colour, along, around)


def _leg(species):
    along, around = LEG.coordinates()
    ragged = along + 0.008 * noise(along * 40, around * 14)
    colour = mix(species.leg, species.leg_sheen, 0.7 * smoothstep(0.4, 0, around))
    for start, end, band in species.leg_bands:
        inside = smoothstep(-0.012, 0.012, np.minimum(ragged - start, end - ragged))
        colour = mix(colour, band, inside)
    for joint in (0.043, 0.33, 0.42, 0.66, 0.87):
        colour = mix(colour, "120a06", 0.6 * smoothstep(0.012, 0.002, np.abs(along - joint)))
    return _finished(species, colour, along * 3, 0.75 * around)


def _eye():
    u, v = EYE.coordinates()
    colour = mix("060404", "f06a1c", smoothstep(0.2, 0.42, np.hypot(u - 0.5, v - 0.6)) * (1.15 - v))
    return mix(colour, "ffffff", smoothstep(0.14, 0.08, np.hypot(u - 0.42, v - 0.66)))


def paint(species):
    return assemble({ABDOMEN: _abdomen(species), CARAPACE: _carapace(species), LEG: _leg(species),
                     EYE: _eye(), BARK: species.tree.bark(*BARK.coordinates())})
