"""Smooth forms as sheets: grids of points, gathered into one skinned mesh."""

from dataclasses import dataclass, field, replace

import bmesh
import numpy as np
from scipy.interpolate import CubicSpline

from . import scene

WELD_DISTANCE = 1e-5


@dataclass
class Sheet:
    """A grid of points. The other arrays broadcast to it; `weights` is keyed by bone name."""

    points: np.ndarray
    uvs: np.ndarray = (0, 0)
    colours: np.ndarray = (1, 1, 1)
    weights: dict = field(default_factory=dict)
    hollow: bool = False  # seen from its concave side

    def moved(self, matrix):
        return replace(self, points=self.points @ matrix[:3, :3].T + matrix[:3, 3])

    def mirrored(self, axis=0):
        return replace(self, points=self.points * np.where(np.arange(3) == axis, -1, 1))

    def per_point(self, vectors):
        """The vectors, broadcast over the grid, as one row for each point."""
        width = np.shape(vectors)[-1]
        return np.broadcast_to(vectors, (*self.points.shape[:2], width)).reshape(-1, width)

    def quads(self):
        rows, columns = self.points.shape[:2]
        index = np.arange(rows * columns).reshape(rows, columns)
        corners = (index[:-1, :-1], index[1:, :-1], index[1:, 1:], index[:-1, 1:])
        quads = np.stack(corners, -1).reshape(-1, 4)
        points = self.points.reshape(-1, 3)
        a, b, c, d = (points - points.mean(0))[quads.T]
        convex = np.sum(np.cross(c - a, d - b) * (a + b + c + d)) > 0
        return quads if convex != self.hollow else quads[:, ::-1]


def join(name, sheets, material, parent=None):
    """Adds one mesh of all the sheets, welded where they meet so that seams shade smoothly."""
    def gathered(attribute):
        return np.concatenate([sheet.per_point(getattr(sheet, attribute)) for sheet in sheets])

    starts = np.cumsum([0] + [sheet.points[..., 0].size for sheet in sheets])
    quads = np.concatenate([sheet.quads() + start for sheet, start in zip(sheets, starts)])
    node = scene.mesh(name, gathered("points"), quads, material, gathered("uvs"),
                      gathered("colours"), parent=parent)
    for sheet, start in zip(sheets, starts):
        for bone, weights in sheet.weights.items():
            group = node.vertex_groups.get(bone) or node.vertex_groups.new(name=bone)
            weights = np.broadcast_to(weights, sheet.points.shape[:2]).ravel()
            for index in np.flatnonzero(weights > 1e-3):
                group.add([int(start + index)], float(weights[index]), "REPLACE")

    welded = bmesh.new()
    welded.from_mesh(node.data)
    bmesh.ops.remove_doubles(welded, verts=welded.verts, dist=WELD_DISTANCE)
    welded.to_mesh(node.data)
    welded.free()
    return node


def stack(*components):
    """Arrays of components, broadcast together, as one array of vectors."""
    return np.stack(np.broadcast_arrays(*components), -1).astype(float)


def unit(vectors):
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def distances(path):
    """How far along a path each of its points lies."""
    return np.concatenate([[0], np.cumsum(np.linalg.norm(np.diff(path, axis=0), axis=1))])


def spline(controls, count):
    """Evenly spaced points on a smooth curve through the controls."""
    controls = np.asarray(controls, float)
    knots = distances(controls)
    curve = CubicSpline(knots, controls, bc_type="natural")
    steps = np.linspace(0, knots[-1], 200)
    along = distances(curve(steps))
    return curve(np.interp(np.linspace(0, along[-1], count), along, steps))


def frame(origin, forward, up=(0, 0, 1)):
    """The matrix at `origin` whose y is `forward` and whose z is nearest to `up`."""
    forward = unit(np.asarray(forward, float))
    right = unit(np.cross(forward, up))
    matrix = np.eye(4)
    matrix[:3] = np.column_stack([right, forward, np.cross(right, forward), origin])
    return matrix


def frames_along(path, up=(0, 0, 1)):
    """A frame at each point of a path, carrying `up` along from the first without twisting."""
    frames = []
    for point, tangent in zip(path, np.gradient(path, axis=0)):
        frames.append(frame(point, tangent, up))
        up = frames[-1][:3, 2]
    return np.array(frames)


def sweep(frames, across, upward):
    """Points of cross-sections, given as grids of offsets along each frame's x and z."""
    right, up, origin = (frames[:, None, :3, column] for column in (0, 2, 3))
    return origin + right * across[..., None] + up * upward[..., None]


def tube(path, radii, sides, up=(0.01, 0.02, 1)):
    """Points of a round tube, whose first and last columns meet along its top."""
    angles = np.linspace(0, 2 * np.pi, sides + 1)
    radii = np.broadcast_to(radii, len(path))[:, None]
    frames = frames_along(np.asarray(path, float), up)
    return sweep(frames, radii * np.sin(angles), radii * np.cos(angles))


def ball(rings, sides, extent=np.pi):
    """Points of a unit ball, from its pole on +y through `extent` radians."""
    polar = np.linspace(0, extent, rings + 1)[:, None]
    angles = np.linspace(0, 2 * np.pi, sides + 1)
    return stack(np.sin(polar) * np.sin(angles), np.cos(polar), np.sin(polar) * np.cos(angles))


def contact_shadow(centre, radius, darkness, parent=None):
    """Adds a soft dark disc just above the ground."""
    reach = np.array([0, 0.55, 0.7, 0.82, 0.92, 1])[:, None]
    alpha = np.array([1, 0.95, 0.68, 0.3, 0.08, 0])[:, None] * darkness
    angles = np.linspace(0, 2 * np.pi, 21)
    points = stack(radius * reach * np.cos(angles), radius * reach * np.sin(angles), 0.012)
    disc = Sheet(points + (*centre, 0), colours=stack(0.012, 0.007, 0.005, alpha))
    return join("Shadow", [disc], scene.material("blend shadow"), parent)
