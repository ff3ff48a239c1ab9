"""Stone, from pebbles to mesas. A palette is (dark, light) or (dark, light, what grows on top)."""

import numpy as np
from modelling.colour import mix
from modelling.noise import noise, smoothstep
from numpy.random import normal, uniform
from scipy.spatial import ConvexHull, HalfspaceIntersection

from .shapes import (SOLID, STONE, TAU, UP, face_normals, faceted, heading, merged, moved, shape,
                     sleeve, unit)


def hull(material, points, colours):
    """The convex solid round some points."""
    solid = ConvexHull(points)
    faces = solid.simplices.copy()
    flipped = (face_normals(points, faces) * solid.equations[:, :3]).sum(1) < 0
    faces[flipped] = faces[flipped, ::-1]
    return shape(material, points, faces, colours)


def box_mapped(part, tile=1.6):
    """Lays the texture on each face along the nearest axis, with its beds level on the sides."""
    axes = np.argmax(np.abs(face_normals(part.points, part.faces)), 1)
    sides, shift = [], uniform(size=2)
    for axis, plane in enumerate(((1, 2), (0, 2), (0, 1))):
        sides.append(part.keeping(axes == axis))
        sides[-1].uvs = sides[-1].points[:, plane] / tile + shift
    return merged(sides)[0]


def weathered(part, palette, scale=1.0):
    """Colours stone: mottled, paler above, and overgrown on top if the palette says so."""
    mottle = noise(*(part.points.T * 2 / scale + uniform(0, 50)))
    part.colours = mix(*palette[:2], 0.45 + 0.35 * part.normals[:, 2] + 0.45 * mottle)
    if len(palette) > 2:
        growth = smoothstep(0.2, 0.8, part.normals[:, 2] + 0.6 * mottle)
        part.colours = mix(part.colours, palette[2], growth)
    return part


def chiselled(palette, planes, size, bevel=0.16):
    """The solid inside planes (normal, distance), with its edges worn off."""
    corners = HalfspaceIntersection(planes * (1, 1, 1, -1), np.zeros(3)).intersections
    points = []
    for plane in planes:
        face = corners[np.abs(corners @ plane[:3] - plane[3]) < 1e-6]
        if len(face):
            points.append(face + (face.mean(0) - face) * bevel)
    stone = weathered(hull(STONE, np.concatenate(points) * size, "ffffff"), palette, np.max(size))
    return box_mapped(stone)


def boulder(palette, size=(0.6, 0.5, 0.42), facets=11):
    n = np.arange(facets)
    normals = heading(n * 2.4 + normal(0, 0.3, facets), np.arcsin(1 - 1.5 * (n + 0.3) / facets))
    planes = np.r_[np.c_[normals, uniform(0.72, 1, facets)], [(0, 0, -1, 0.7)]]
    return moved([chiselled(palette, planes, size)], UP * 0.3 * size[2], uniform(0, TAU))


def block(palette, size, wear=0.04):
    """A cut or split stone standing on the origin."""
    normals = unit(np.r_[np.eye(3), -np.eye(3)] + normal(0, wear, (6, 3)))
    planes = np.c_[normals, np.full(6, 0.5)]
    return moved([chiselled(palette, planes, np.array(size), 0.06 + wear)], UP * size[2] / 2)


def pebble(palette, size=0.05):
    points = heading(np.arange(8) * 2.4, np.linspace(1.1, -0.4, 8)) * uniform(0.75, 1.1, (8, 1))
    return [weathered(hull(SOLID, points * size * (1.3, 1, 0.75), "ffffff"), palette[:2], 0.01)]


def outcrop(palette, facets=11):
    """A boulder with smaller ones at its foot."""
    model = boulder(palette, (1.0, 0.85, uniform(0.7, 1.25)), facets + 2)
    for angle in uniform(-3.3, 0.2, 3):
        model += moved(boulder(palette, facets=facets - 3),
                       heading(angle) * uniform(0.9, 1.3), size=uniform(0.45, 1))
    return model


def ledges(palette, layers=4):
    """Slabs of bedded rock, each set back from the one below."""
    model, height = [], -0.15
    for layer in range(layers):
        width, thickness = 2.6 * (1 - 0.19 * layer) * uniform(0.85, 1.1), uniform(0.3, 0.55)
        model += moved(slab(palette, (width, width * 0.75, thickness)),
                       (*normal(0, 0.13, 2), height + thickness / 2), tint=normal(1, 0.05))
        height += thickness * 0.93
    return moved(model, tilt=normal(0, 0.05, 2))


# Outlines as (radius, height) from the foot up.
MESA = ((1.9, -0.12), (1.5, 0.13), (1.44, 0.21), (1.08, 0.42), (1.0, 0.46), (0.97, 0.68),
        (0.94, 0.86), (0.86, 0.88), (0.84, 0.98), (0.6, 1.0), (0, 1.0))
HOODOO = ((1.7, -0.08), (1.15, 0.14), (1.0, 0.3), (1.08, 0.34), (0.8, 0.42), (0.72, 0.6),
          (0.85, 0.66), (0.55, 0.74), (0.5, 0.84), (0.85, 0.88), (0.8, 0.96), (0, 1.0))
WALL = ((1.35, -0.15), (1.12, 0.12), (1.02, 0.2), (1.0, 0.42), (0.9, 0.45), (0.93, 0.52),
        (0.9, 0.72), (0.74, 0.76), (0.76, 0.82), (0.7, 0.96), (0.5, 1.0), (0, 1.02))
DOME = ((1.12, -0.1), (1.0, 0.12), (0.96, 0.35), (0.9, 0.58), (0.8, 0.78), (0.64, 0.92),
        (0.38, 0.99), (0, 1.0))


def formation(palette, outline, size, sides=30, fluting=0.09, crispness=0.7):
    """A great bedded rock of the given (half width, half depth, height)."""
    radii, heights = np.transpose(outline)[..., None]
    angles = (np.arange(sides) + uniform(-0.35, 0.35, sides)) / sides * TAU
    outward = heading(angles)
    plan = 1 + 0.25 * noise(*(outward.T[:2] * 1.6 + uniform(0, 50)))
    flutes = normal(0, fluting, sides) + normal(0, fluting / 4, (len(radii), sides))
    rings = outward * (radii * (plan + flutes))[..., None]
    rings[..., 2] = heights * (1 + 0.07 * noise(*(rings.T[:2] * 1.5 + uniform(0, 50))).T)
    beds = uniform(0.1, 0.9, heights.shape) + 1.2 * flutes / fluting * 0.12
    part = sleeve(STONE, rings * size, mix(*palette[:2], beds), tile=size[2] * 0.8)
    if len(palette) > 2:
        part.colours = mix(part.colours, palette[2], smoothstep(0.45, 0.85, part.normals[:, 2]))
    return [faceted(part, crispness) if crispness else part]


def slab(palette, size):
    """A flat piece of bedded rock, centred on the origin."""
    sides = heading(np.arange(7) * TAU / 7 + normal(0, 0.2, 7), normal(0, 0.08, 7))
    planes = np.r_[np.c_[sides, uniform(0.4, 0.55, 7)], [(0, 0, 1, 0.5), (0, 0, -1, 0.5)]]
    return [chiselled(palette, planes, size, 0.13)]


def bedded_arch(palette):
    """An arch over the y axis, left where the wind has worn through layers of sandstone."""
    # Each bed as (the half width of the opening, the half width of the whole, its thickness).
    beds = ((1.6, 3.5, 0.55), (1.75, 3.15, 0.5), (1.85, 2.85, 0.45), (1.75, 2.85, 0.4),
            (1.55, 2.7, 0.4), (1.2, 2.6, 0.32), (0.6, 2.45, 0.28))
    model, height = [], -0.15
    for inner, outer, thickness in beds:
        tint = normal(1, 0.05)
        for side in (-1, 1):
            size = ((outer - inner) * 1.12, 0.85 + 0.25 * outer - 0.1 * height, thickness * 1.15)
            model += moved(slab(palette, size),
                           (side * (inner + outer) / 2, 0, height + thickness / 2), tint=tint)
        height += thickness
    for x, width, thickness in ((0, 4.3, 0.36), (0.5, 2.6, 0.26)):
        model += moved(slab(palette, (width, 1.25, thickness * 1.15)),
                       (x, 0, height + thickness / 2))
        height += thickness
    return model + _rubble(palette)


def boulder_arch(palette):
    """An arch over the y axis, of boulders wedged against each other."""
    model = []
    for angle in np.linspace(0.06, np.pi - 0.06, 11):
        girth = 0.33 + 0.24 * np.cos(angle)**4 + uniform(0, 0.08)
        stone = block(palette, (1.0, 2.2 * girth, 1.8 * girth), 0.1)
        place = (1.85 * np.sign(np.cos(angle)) * abs(np.cos(angle))**0.7, 0, 2.6 * np.sin(angle))
        model += moved(stone, place, tilt=(0, np.pi / 2 - angle), tint=normal(1.05, 0.07))
    return model + _rubble(palette)


def _rubble(palette):
    return [
        part for x, y in ((-3.1, -0.7), (3.0, -0.8), (3.6, 0), (-3.5, 0.2), (2.2, -0.9))
        for part in moved(boulder(palette), (x, y, 0), size=uniform(0.6, 1.2))
    ]


def termite_mound(palette, height=1.9):
    """A cluster of mud chimneys."""
    outline = ((2.0, -0.05), (1.3, 0.13), (1.15, 0.3), (0.82, 0.4), (0.82, 0.58), (0.5, 0.7),
               (0.42, 0.93), (0, 1))
    model = []
    for n, share in enumerate((1, 0.72, 0.52, 0.35)):
        size = np.array([0.17 * share**0.5, 0.17 * share**0.5, share]) * height
        chimney = formation(palette, outline, size, 7, 0.16, 0)[0]
        chimney.uvs = chimney.uvs[:, ::-1]
        model += moved([chimney],
                       heading(n * 2.4 + 1) * 0.11 * height * n**0.6, tilt=normal(0, 0.05, 2))
    return model


def kopje(palette):
    """A heap of great boulders."""
    model = []
    for x, y, z, size in ((0, 0, 0, 3.6), (-2.4, -0.6, 0, 2.5), (2.3, -0.8, 0, 2.8),
                          (0.7, -2, 0, 1.7), (-0.5, 0, 1.9, 2.2), (1.2, 0, 1.5, 1.6),
                          (-3.8, -1, 0, 1.2)):
        model += moved(boulder(palette, (0.55, 0.5, 0.5), 13), (x, y, z), size=size)
    return model


def marbles(palette):
    """Rounded boulders, one balanced on the others."""
    outline = ((0.3, -0.02), (0.75, 0.12), (1, 0.4), (0.96, 0.66), (0.62, 0.92), (0, 1))
    model = []
    for x, z, size in ((-0.7, -0.2, 0.85), (0.75, -0.2, 0.7), (uniform(-0.5, 0), 0.95, 0.6)):
        marble = formation(palette, outline, np.array([1, 0.9, 1.55]) * size, 10, 0.04, 0)
        model += moved(marble, (x, 0, z), tilt=normal(0, 0.12, 2))
    return model
