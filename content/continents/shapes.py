"""Meshes as arrays, and the sweeps that model them. A model is a list of shapes."""

from dataclasses import dataclass, replace

import numpy as np
from modelling.colour import rgb
from scipy.spatial.transform import Rotation

UP = np.array([0.0, 0.0, 1.0])
TAU = 2 * np.pi

GROUND, STONE, BARK = "ground", "baked_stone", "baked_bark"
SOLID, FOLIAGE, CUTOUT = "baked_plain", "foliage", "cutout"
FLAME, GLOW = "foliage_flame", "glow"


@dataclass
class Shape:
    """Triangles of one material. Every other array has a row for each point."""

    material: str
    points: np.ndarray
    faces: np.ndarray
    colours: np.ndarray
    normals: np.ndarray
    uvs: np.ndarray
    sway: np.ndarray

    def taking(self, rows, faces):
        """A shape made of some of the points."""
        return Shape(self.material, self.points[rows], faces, self.colours[rows],
                     self.normals[rows], self.uvs[rows], self.sway[rows])

    def keeping(self, faces):
        """A shape made of some of the faces."""
        rows, renumbered = np.unique(self.faces[faces], return_inverse=True)
        return self.taking(rows, renumbered.reshape(-1, 3))


def unit(vectors):
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-9)


def heading(angle, rise=0.0):
    """The unit vector at an angle from +x and a rise above the level."""
    angle, rise = np.broadcast_arrays(angle, rise)
    return np.stack([np.cos(angle) * np.cos(rise), np.sin(angle) * np.cos(rise), np.sin(rise)], -1)


def face_normals(points, faces):
    """One for each face, twice as long as its area."""
    a, b, c = points[faces.T]
    return np.cross(b - a, c - a)


def shape(material, points, faces, colours, normals=None, uvs=0.0, sway=0.0):
    """Colours are sRGB. Normals are by default weighted by area, which keeps broad faces flat."""
    points, faces = np.reshape(points, (-1, 3)).astype(float), np.reshape(faces, (-1, 3))
    if normals is None:
        normals = np.zeros_like(points)
        np.add.at(normals, faces, face_normals(points, faces)[:, None])

    def rows(values, width):
        return np.broadcast_to(np.reshape(values, (-1, width)), (len(points), width)).astype(float)

    colours = rgb(colours) if isinstance(colours, str) else colours
    uvs = (uvs, uvs) if np.isscalar(uvs) else uvs
    return Shape(material, points, faces, rows(colours, 3), unit(rows(normals, 3)), rows(uvs, 2),
                 rows(sway, 1)[:, 0])


def sheet(material, points, colours, **details):
    """A grid of points (row, column, xyz), facing whoever sees columns go right and rows go up."""
    index = np.arange(points[..., 0].size).reshape(points.shape[:2])
    a, b, c, d = index[:-1, :-1], index[:-1, 1:], index[1:, 1:], index[1:, :-1]
    faces = np.stack([a, b, c, a, c, d], -1).reshape(-1, 3)
    areas = np.linalg.norm(face_normals(points.reshape(-1, 3), faces), axis=1)
    if not isinstance(colours, str):
        colours = np.broadcast_to(colours, points.shape)
    return shape(material, points, faces[areas > 1e-9], colours, **details)


def sleeve(material, rings, colours, tile=1.0):
    """Skins rings of points, which run anticlockwise seen from the last. `tile` is in metres."""
    if not isinstance(colours, str):
        colours = np.broadcast_to(colours, rings.shape)
        colours = np.concatenate([colours, colours[:, :1]], 1)
    closed = np.concatenate([rings, rings[:, :1]], 1)
    around = np.linalg.norm(np.diff(closed, axis=1), axis=2).mean(0).cumsum()
    along = np.linalg.norm(np.diff(closed, axis=0), axis=2).mean(1).cumsum()
    u = np.r_[0, around] / around[-1] * max(1, round(around[-1] / tile))
    v = np.r_[0, along] / tile + np.random.uniform()
    result = sheet(material, closed, colours, uvs=np.stack(np.meshgrid(u, v), -1))
    normals = result.normals.reshape(closed.shape)
    normals[:, 0] = normals[:, -1] = unit(normals[:, 0] + normals[:, -1])
    return result


def tube(material, path, radii, colours, sides=6, tile=1.0):
    """Sweeps a ring along a path. `radii` has a value for each step, or for each step and side."""
    path = np.asarray(path, float)
    tangents = unit(np.gradient(path, axis=0))
    across = [unit(np.cross(tangents[0], (0.13, -1.0, 0.21)))]
    for tangent in tangents:
        across.append(unit(across[-1] - tangent * (across[-1] @ tangent)))
    across = np.array(across[1:])[:, None]
    angles = np.linspace(0, TAU, sides, endpoint=False)[:, None]
    outward = across * np.cos(angles) + np.cross(tangents[:, None], across) * np.sin(angles)
    radii = np.reshape(radii, (len(path) if np.ndim(radii) else 1, -1, 1))
    return sleeve(material, path[:, None] + outward * radii, colours, tile)


def lathe(material, profile, colours, sides=8, tile=1.0):
    """Turns (radius, height) pairs about z, from the bottom up."""
    radii, heights = np.transpose(profile)[..., None, None]
    outward = heading((np.arange(sides) + 0.5) / sides * TAU)
    return sleeve(material, outward * radii + UP * heights, colours, tile)


def arc(start, direction, length, pull, steps, wander=0.0):
    """A path that sets out in a direction and is bent on its way by a steady pull."""
    path, direction = [np.asarray(start, float)], unit(direction)
    for _ in range(steps):
        path.append(path[-1] + direction * length / steps)
        direction = unit(direction + np.divide(pull, steps) + np.random.normal(0, wander, 3))
    return np.array(path)


def faceted(part, amount=1.0):
    """Gives each face points of its own, so that its edges are crisp."""
    result = part.taking(part.faces.ravel(), np.arange(part.faces.size).reshape(-1, 3))
    flat = unit(face_normals(part.points, part.faces)).repeat(3, 0)
    result.normals = unit(result.normals + (flat - result.normals) * amount)
    return result


def moved(model, to=(0, 0, 0), turn=0.0, size=1.0, tilt=(0, 0), tint=1.0):
    """A copy of a model: sized, tilted about x and y, turned about z and then moved."""
    rotation = Rotation.from_euler("xyz", (*tilt, turn)).as_matrix().T
    return [
        replace(part, points=(part.points * size) @ rotation + to, colours=part.colours * tint,
                normals=unit(part.normals / size) @ rotation) for part in model
    ]


def merged(parts):
    """The same model with one shape for each material."""
    result = []
    for material in sorted({part.material for part in parts}):
        alike = [part for part in parts if part.material == material]
        starts = np.cumsum([0] + [len(part.points) for part in alike])
        faces = np.concatenate([part.faces + start for part, start in zip(alike, starts)])
        arrays = {
            name: np.concatenate([getattr(part, name) for part in alike])
            for name in ("points", "colours", "normals", "uvs", "sway")
        }
        result.append(Shape(material, faces=faces, **arrays))
    return result
