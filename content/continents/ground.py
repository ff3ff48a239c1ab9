"""The ground: one disc under one painted and lit picture, which is finest round the trail."""

import numpy as np
from modelling.colour import mix, srgb
from modelling.noise import smoothstep
from scipy import ndimage

from .grain import grain
from .shapes import GROUND, TAU, UP, heading, sheet, unit
from .trail import HALF_WIDTH

TEXELS = 2048
COARSE = 4  # smooth fields are worked out once for this many texels each way
SECTORS = 112
RINGS = np.r_[0, 5, 8, np.arange(10, 22, 0.8), np.geomspace(22, 540, 22)]
# A ring's distance from the middle of the picture, whose edge is at 1.
RINGS_IN_PICTURE = np.interp(np.log(np.maximum(RINGS, 1)), np.log([22, 40, 90, 540]),
                             [0.68, 0.86, 0.95, 0.995]) * np.minimum(RINGS / 22, 1)


def mesh(land):
    outward = heading(np.linspace(TAU, 0, SECTORS + 1))
    points = outward * RINGS[:, None, None]
    points[..., 2] = land.height(points[..., 0], points[..., 1])
    uvs = 0.5 + 0.5 * outward[:, :2] * RINGS_IN_PICTURE[:, None, None]
    return sheet(GROUND, points, "ffffff", uvs=uvs)


def _places(texels):
    u, v = np.meshgrid(*[(np.arange(texels, dtype=np.float32) + 0.5) / texels * 2 - 1] * 2)
    in_picture = np.hypot(u, v)
    stretch = (np.interp(in_picture, RINGS_IN_PICTURE, RINGS) / in_picture).astype(np.float32)
    return u * stretch, v * stretch


def _enlarged(field):
    return ndimage.zoom(field.astype(np.float32), TEXELS / len(field), order=1, grid_mode=True,
                        mode="nearest")


def _albedo(land, x, y, aside, sky):
    soil = land.soil
    fine, ragged = grain(x, y, 0.3, 5, roughness=1.3), grain(x, y, 1.1, 6, roughness=1.7)
    colour = mix(*soil.earth, smoothstep(-1.2, 1.2, grain(x, y, 3.5, 7) + 0.3 * ragged))
    cover = mix(*soil.cover, smoothstep(-1, 1, grain(x, y, 2.2, 8) + 0.4 * fine))
    patches = grain(x, y, 4.5, 9) + 0.45 * ragged + 0.3 * fine + 4 * (soil.cover_share - 0.5)
    colour = mix(colour, cover, smoothstep(-0.35, 0.35, patches))
    colour = mix(colour, soil.litter, 0.55 * smoothstep(0.8, 0.2, sky + 0.06 * fine))

    from_trail = np.abs(aside)
    for place, radius in land.clearings:
        from_trail = np.minimum(from_trail,
                                np.hypot(x - place[0], y - place[1]) * HALF_WIDTH / radius)
    edge = from_trail - HALF_WIDTH + 0.075 * ragged + 0.03 * fine
    colour = mix(colour, soil.verge, 0.7 * smoothstep(0.55, 0.0, edge))
    ruts = grain(aside * 14, np.arctan2(x, -y) * 16, 4, 10)
    trodden = mix(*soil.trail, smoothstep(-1.4, 1.4, 0.7 * ruts + 0.5 * ragged + 2.2 * edge + 0.8))
    colour = mix(colour, trodden, smoothstep(0.07, -0.07, edge))
    return colour * (1 + 0.025 * fine[..., None])


def picture(land, light):
    """The lit colour of the ground, in sRGB."""
    coarse_x, coarse_y = _places(TEXELS // COARSE)
    coarse_z = land.height(coarse_x, coarse_y)
    step = 0.3
    normals = unit(
        np.stack([
            coarse_z - land.height(coarse_x + step, coarse_y),
            coarse_z - land.height(coarse_x, coarse_y + step),
            np.full_like(coarse_z, step)
        ], -1))
    to_sun = land.climate.to_sun
    # Level ground under a low sun is painted brighter than it would be.
    facing = _enlarged(np.clip(0.74 + 1.1 * (normals @ to_sun - to_sun[2]), 0.1, 1))
    aside = _enlarged(land.trail.locate(coarse_x, coarse_y)[1])

    coarse = np.stack([coarse_x, coarse_y, coarse_z], -1).reshape(-1, 3)
    sky = light.sky_seen(coarse - 0.2 * UP, np.broadcast_to(UP, coarse.shape))
    sky = _enlarged(ndimage.gaussian_filter(sky.reshape(coarse_z.shape), 0.8))
    x, y = _places(TEXELS)
    points = np.stack([x, y, _enlarged(coarse_z)], -1).reshape(-1, 3)
    sun = ndimage.gaussian_filter(light.sun_seen(points, np.zeros(3)).reshape(x.shape), 0.7)
    overhung = light.overhung(points).reshape(x.shape).astype(np.float32)
    contact = (1 - 0.25 * ndimage.gaussian_filter(overhung, 1)
               - 0.4 * ndimage.gaussian_filter(overhung, 3.5))
    sun = sun * facing * (0.7 + 0.3 * sky) * contact**1.5
    colour = srgb(light.shade(_albedo(land, x, y, aside, sky), sun, sky * contact, 1))
    # The middle is never seen, and plain colour takes no room in the file.
    return mix(colour, colour.mean((0, 1)), smoothstep(7, 6, np.hypot(x, y)))
