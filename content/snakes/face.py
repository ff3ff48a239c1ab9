"""The head's texture. It holds one side; the other is its mirror image."""

import numpy as np
from scipy.spatial import cKDTree

from modelling.atlas import Region, assemble
from modelling.colour import mix, rgb
from modelling.noise import fractal, hashed, noise, smoothstep

from .skull import MOUTH_CORNER, bump, distance_to_line

SIZE = 512
UPPER = Region(SIZE, 0, 0, 512, 256)
LOWER = Region(SIZE, 0, 256, 512, 384)
ROOF = Region(SIZE, 0, 384, 352, 448)
FLOOR = Region(SIZE, 0, 448, 352, 512)
EYE = Region(SIZE, 384, 384, 512, 512)
PLAIN = (368 / SIZE, 448 / SIZE)  # white, for parts coloured by their vertices

# Large shields, as (along, around, radius).
LIP_SHIELDS = [(along, 0.95, 0.075) for along in (0.26, 0.335, 0.41, 0.5, 0.59, 0.68, 0.77, 0.86)]
SNOUT_SHIELDS = [(0.965, 0, 0.08), (0.62, 0.5, 0.085), (0.85, 0.25, 0.07)]
CROWN_SHIELDS = [(0.58, 0, 0.14), (0.38, 0.19, 0.17), (0.74, 0.22, 0.11), (0.4, 0.6, 0.1),
                 (0.78, 0.68, 0.08), (0.3, 0.5, 0.08)]
CHIN_SHIELDS = [(0.96, 0, 0.06), (0.74, 0.25, 0.1), (0.55, 0.22, 0.1)]


def _scale_centres(surface, shields, spacing):
    """The shields, and between them small scales in staggered rows."""
    along, around, radii = np.array(shields).T
    large = surface(along, around)
    small = []
    for row, station in enumerate(np.arange(0, 0.97, spacing * 0.62)):
        ring = surface(np.full(60, station), np.linspace(1e-4, 1, 60))
        count = max(1, round(np.linalg.norm(np.diff(ring, axis=0), axis=1).sum() / spacing))
        small.extend(ring[(np.arange(0.5 * (row % 2), count + 0.1) * 59 / count).astype(int)])
    small = np.array(small)
    clear = np.all(np.linalg.norm(small[:, None] - large, axis=-1) > radii, axis=1)
    centres = np.concatenate([large, small[clear]])
    return np.concatenate([centres, centres[centres[:, 0] > 0.01] * (-1, 1, 1)])


def _scaled(surface, region, shields, spacing, markings):
    """Skin points and their colours: each scale tinted on its own, domed and outlined."""
    points = surface(*region.coordinates())
    centres = _scale_centres(surface, shields, spacing)
    gaps, nearest = cKDTree(centres).query(points, 3)
    centre = centres[nearest[..., 0]]
    edges = [(gaps[..., n] ** 2 - gaps[..., 0] ** 2)
             / (2 * np.linalg.norm(centres[nearest[..., n]] - centre, axis=-1) + 1e-9)
             for n in (1, 2)]
    inside = -np.log(sum(np.exp(-edge / 0.004) for edge in edges) + 1e-30) * 0.004
    colour = 0.55 * markings(points) + 0.45 * markings(centre)
    slope = np.clip((points - centre) @ np.array([0, -0.5, 0.85]) / spacing, -0.7, 0.7)
    relief = (0.52 + 0.36 * smoothstep(-0.001, 0.006, inside) + 0.15 * smoothstep(0, 0.025, inside))
    relief *= 1 + 0.16 * slope + 0.14 * (hashed(nearest[..., 0]) - 0.5)
    relief *= 1 + 0.06 * fractal(*np.moveaxis(points * 45, -1, 0), octaves=2)
    return points, colour * relief[..., None]


def _upper_markings(species, points):
    x, y, z = np.moveaxis(points, -1, 0)
    look, eye = species.face, species.skull.eye
    colour = mix(look.cheek, look.crown, smoothstep(0.07, 0.17, z))
    colour = mix(colour, look.lip, smoothstep(0.035, -0.015, z) * smoothstep(0, 0.25, y))
    if look.mottle:
        spots = noise(np.abs(x) * 13, y * 8, seed=4)
        colour = mix(colour, look.mottle, smoothstep(0.05, 0.45, spots) * smoothstep(0.15, 0.2, z))
    if look.mask:
        band = distance_to_line(points[..., 1:], (eye[1] + 0.02, eye[2]), (0.2, 0.03))
        side = smoothstep(0.12, 0.2, np.abs(x))
        colour = mix(colour, look.mask_border, side * smoothstep(0.1, 0.085, band))
        colour = mix(colour, look.mask, side * smoothstep(0.066, 0.052, band))
    return colour


def _upper(species):
    skull = species.skull
    shields = LIP_SHIELDS + SNOUT_SHIELDS + ([] if skull.viper else CROWN_SHIELDS)
    points, colour = _scaled(skull.upper, UPPER, shields, 0.056 if skull.viper else 0.072,
                             lambda at: _upper_markings(species, at))
    from_eye = np.linalg.norm(points - skull.eye, axis=-1) / skull.eye_radius
    above = smoothstep(0.4, 1.1, (points[..., 2] - skull.eye[2]) / skull.eye_radius)
    colour = colour * (1 + 0.3 * above * smoothstep(2.4, 1.5, from_eye))[..., None]
    colour = mix(colour, "0c0805", 0.9 * smoothstep(1.5 - 0.3 * above, 1.0, from_eye))
    nostril, notch, pit = (0.885, 0.52, (0.03, 0.024, 0.012)), (1, 0, 0.024), (0.8, 0.8, 0.019)
    holes = [nostril, notch] + [pit] * skull.viper
    for along, around, radius in holes:
        hole = bump(points, skull.upper(np.array(along), np.array(around + 1e-4)), radius)
        colour = colour * (1 - 0.4 * smoothstep(0, 0.15, hole))[..., None]
        colour = mix(colour, "0c0504", smoothstep(0.15, 0.7, hole))
    return _with_lip_line(colour, UPPER)


def _lower(species):
    look = species.face

    def markings(points):
        cheek = smoothstep(0.3, 0.05, points[..., 1]) * smoothstep(-0.13, -0.03, points[..., 2])
        return mix(mix(look.chin, look.lip, smoothstep(-0.12, -0.05, points[..., 2])),
                   look.cheek, cheek)

    _, colour = _scaled(species.skull.lower, LOWER, LIP_SHIELDS + CHIN_SHIELDS, 0.07, markings)
    return _with_lip_line(colour, LOWER)


def _with_lip_line(colour, region):
    along, around = region.coordinates()
    parted = smoothstep(MOUTH_CORNER - 0.04, MOUTH_CORNER, along)
    return mix(colour, "1a0d08", 0.8 * parted * smoothstep(0.94, 1, around))


def _lining(species, region):
    along, around = region.coordinates()
    folds = np.sin(along * 75 + around**2 * 9) * smoothstep(0.65, 0.4, around)
    gums = np.exp(-((around - 0.76) / 0.13) ** 2)
    grooves = np.exp(-((around - 0.52) / 0.07) ** 2) + np.exp(-(around / 0.07) ** 2)
    shade = 0.86 + 0.06 * folds + 0.24 * gums + 0.1 * fractal(along * 30, around * 9)
    # The floor faces the light and the roof faces away from it.
    colour = rgb(species.mouth) * shade[..., None] * (0.8 if region is FLOOR else 1.1)
    deep = rgb(species.mouth) ** 2 * (0.55, 0.25, 0.3)
    recess = smoothstep(0.72, 0.25, along) * (1.1 - 0.3 * around)
    colour = mix(colour, deep, 0.45 * grooves + recess)
    throat = smoothstep(0.46, 0.28, along) * smoothstep(1.1, 0.4, around)
    return mix(mix(colour, "120406", throat), deep, smoothstep(0.9, 1, around))


def _eye(species):
    x, y = (2 * axis - 1 for axis in EYE.coordinates())
    radius, angle = np.hypot(x, y), np.arctan2(y, x)
    fibres = 1 + 0.22 * noise(angle * 9, radius * 3)
    iris = rgb(species.face.iris) * (fibres * (1.2 - 0.65 * radius**2 - 0.2 * y))[..., None]
    pupil = np.abs(x) / 0.2 + (y / 0.8) ** 2 if species.skull.viper else radius / 0.4
    colour = mix(iris, "fff0b0", 0.5 * smoothstep(1.4, 1, pupil))
    colour = mix(colour, "050403", smoothstep(1.06, 0.92, pupil) + smoothstep(0.82, 0.97, radius))
    return mix(colour, "ffffff", 0.9 * smoothstep(0.15, 0.08, np.hypot(x + 0.3, y - 0.12)))


def paint(species):
    return assemble({UPPER: _upper(species), LOWER: _lower(species), EYE: _eye(species),
                     ROOF: _lining(species, ROOF), FLOOR: _lining(species, FLOOR)})
