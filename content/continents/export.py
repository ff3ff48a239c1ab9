"""Lights a Land, drops what is never seen, cuts the rest into chunks and writes the files."""

import json

import numpy as np
from mathutils import Vector
from modelling import scene
from modelling.colour import linear, rgb

from . import cropping, ground, leaves, sky, textures
from .light import Light
from .shapes import (BARK, CUTOUT, FLAME, FOLIAGE, GLOW, GROUND, STONE, UP, face_normals, merged,
                     unit)
from .trail import FRAMES

# Half the widest view, with a margin.
HALF_VIEW_ACROSS, HALF_VIEW_UP = np.radians(35), np.radians(18)
TWO_SIDED = (FOLIAGE, CUTOUT, FLAME, GLOW)
CHUNK_RINGS = (23, 55)
CHUNK_TRIANGLES = 550
SAMPLES = 100


def _views(land):
    """Places and directions that cover the walk, the fights and the flights between them."""
    eyes, directions = land.trail.walk(land.height)
    views = list(zip(eyes[::9], directions[::9]))
    for stage in land.trail.stages:
        anchor = stage.anchor + UP * (land.grounded(stage.place)[2] +
                                      (1.4 if stage.is_spider else 0.7))
        aim = unit(stage.facing - UP * (0 if stage.is_spider else 0.12))
        eye, direction = eyes[stage.frame - 9], directions[stage.frame - 9]
        views += [(eye + (anchor - eye) * t, unit(direction + (aim - direction) * t))
                  for t in (0.35, 0.7, 1)]
    return views


def _seen(part, views):
    corners = part.points[part.faces]
    centres = corners.mean(1)
    radii = np.linalg.norm(corners - centres[:, None], axis=2).max(1)
    normals = unit(face_normals(part.points, part.faces))
    seen = np.zeros(len(centres), bool)
    for eye, forward in views:
        right = unit(np.cross(forward, UP))
        offsets = centres - eye
        x, y, depth = (offsets @ np.stack([right, np.cross(right, forward), forward], 1)).T
        inside = ((np.abs(x) < depth * np.tan(HALF_VIEW_ACROSS) + 1.3 * radii)
                  & (np.abs(y) < depth * np.tan(HALF_VIEW_UP) + 1.1 * radii))
        if part.material not in (*TWO_SIDED, GROUND):
            inside &= np.einsum("ij,ij->i", offsets, normals) < 0.3
        seen |= inside
    return part.keeping(seen)


def _chunks(part):
    x, y, _ = part.points[part.faces].mean(1).T
    rings = np.digitize(np.hypot(x, y), CHUNK_RINGS)
    for ring in np.unique(rings):
        faces = np.flatnonzero(rings == ring)
        faces = faces[np.argsort(np.arctan2(y, x)[faces])]
        sectors = int(np.clip(len(faces) / CHUNK_TRIANGLES, 6 if len(faces) > 400 else 1, 28))
        for sector in np.array_split(faces, sectors):
            yield part.keeping(sector)


def _materials(land, ground_picture, leaf_sheet):
    images = {
        GROUND: scene.image("ground", ground_picture, 72),
        STONE: scene.image("stone", land.stone_texture, 85),
        BARK: scene.image("bark", textures.bark(), 85),
        CUTOUT: scene.image("leaves", leaf_sheet),
        "sky": scene.image("sky", land.sky.picture, 92),
    }
    names = {part.material for part in land.parts} | set(images)
    materials = {name: scene.material(name, images.get(name)) for name in sorted(names)}
    tree = materials[GROUND].node_tree
    detail = tree.nodes.new("ShaderNodeTexImage")
    detail.image = scene.image("soil", textures.soil(land.soil.strewn_with), 85)
    tree.links.new(detail.outputs["Color"], tree.nodes["Principled BSDF"].inputs["Emission"])
    return materials


def _add(name, part, material):
    textured = "Image Texture" in material.node_tree.nodes
    gain = 1 / linear(textures.MEAN) if part.material in (STONE, BARK, CUTOUT) else 1
    colours = part.colours * gain
    colours /= np.maximum(colours.max(1, keepdims=True), 1)
    scene.mesh(name, part.points, part.faces, material, part.uvs if textured else None,
               np.c_[colours, 1 - part.sway])


def _aimed(name, place, direction, parent=None):
    node = scene.add(name, parent=parent, location=place)
    scene.look_at(node, Vector(place + direction))
    return node


def _add_walk(land):
    eyes, directions = land.trail.walk(land.height)
    walker = _aimed("Walker", eyes[0], directions[0])
    walker.rotation_mode = "QUATERNION"
    for frame in range(0, FRAMES + 1, 3):
        turn = Vector(directions[frame % FRAMES]).to_track_quat("Y", "Z")
        turn.make_compatible(walker.rotation_quaternion)
        walker.location, walker.rotation_quaternion = eyes[frame % FRAMES], turn
        walker.keyframe_insert("location", frame=frame + 1)
        walker.keyframe_insert("rotation_quaternion", frame=frame + 1)
    action = walker.animation_data.action
    action.name = "Walk"
    for curve in action.fcurves:
        for key in curve.keyframe_points:
            key.interpolation = "LINEAR"
    track = walker.animation_data.nla_tracks.new()
    track.name = "Walk"
    track.strips.new("Walk", 1, action)
    walker.animation_data.action = None

    samples, events = scene.add("Samples"), scene.add("Events")
    for n, frame in enumerate(range(0, FRAMES, FRAMES // SAMPLES)):
        _aimed(f"node{n:03}Of{SAMPLES}", eyes[frame], directions[frame], samples)
    for stage in land.trail.stages:
        _aimed(stage.name, land.grounded(stage.place), stage.facing, events)


def _write_air(name, climate):

    def colour(code):
        return np.round(rgb(code), 3).tolist()

    air = {
        "haze": colour(climate.haze),
        "hazeStart": climate.haze_start,
        "hazeEnd": climate.haze_end,
        "sun": colour(climate.sun),
        "shade": colour(climate.shade)
    }
    (scene.ASSETS / f"continents/{name}.json").write_text(json.dumps(air) + "\n")


def write(name, land):
    leaf_sheet = leaves.sheet()
    whole = merged(land.parts)
    light = Light(land, whole, leaf_sheet[..., 3])
    views = _views(land)
    parts = [_seen(part, views) for part in whole]
    light.bake(parts)
    parts = [cropping.cropped(part, leaf_sheet[..., 3]) if part.material == CUTOUT else part
             for part in parts]
    parts.append(_seen(ground.mesh(land), views))

    scene.reset()
    materials = _materials(land, ground.picture(land, light), leaf_sheet)
    for part in parts:
        for n, chunk in enumerate(_chunks(part)):
            _add(f"{part.material}{n:02}", chunk, materials[part.material])
    _add("Sky", sky.dome(), materials["sky"])
    _add_walk(land)
    print(name, "triangles:", {part.material: len(part.faces) for part in parts})
    scene.export(f"continents/{name}.glb", normals=False)
    _write_air(name, land.climate)
