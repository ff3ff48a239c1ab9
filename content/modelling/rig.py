"""Skeletons, and clips keyed from functions of time."""

from dataclasses import dataclass
from typing import Callable

import bpy
import numpy as np
from mathutils import Euler, Matrix

from . import scene

# Each channel's value at rest, and how far a dropped key may leave it from the true motion.
CHANNELS = {
    "location": ((0, 0, 0), 0.0015),
    "rotation_quaternion": ((1, 0, 0, 0), 0.008),
    "scale": ((1, 1, 1), 0.004),
}
SAMPLES_PER_FRAME = 2


@dataclass
class Clip:
    """`pose` maps a time from 0 to 1 to each bone's change from rest, as a matrix."""

    frames: int
    pose: Callable
    additive: bool = False


def transform(location=(0, 0, 0), degrees=(0, 0, 0), scale=(1, 1, 1)):
    """The matrix that scales, turns about x, y and z in that order, and then moves."""
    return np.array(Matrix.LocRotScale(location, Euler(np.radians(degrees)), scale))


def armature(rests, parents, parent=None):
    """Adds a skeleton from each bone's rest matrix, and the parents of those that have one."""
    rig = scene.add("Skeleton", bpy.data.armatures.new("Skeleton"), parent)
    bpy.context.view_layer.objects.active = rig
    bpy.ops.object.mode_set(mode="EDIT")
    bones = rig.data.edit_bones
    for name, rest in rests.items():
        bone = bones.new(name)
        bone.tail = (0, 0.05, 0)
        bone.matrix = Matrix(rest.tolist())
    for name, above in parents.items():
        bones[name].parent = bones[above]
    bpy.ops.object.mode_set(mode="OBJECT")
    return rig


def bind(rig, skin):
    skin.parent = rig
    skin.modifiers.new("Skin", "ARMATURE").object = rig


def hold(rig, pose):
    """Puts a skeleton in a pose, for a still."""
    for name, change in pose.items():
        rig.pose.bones[name].matrix_basis = Matrix(change.tolist())


def animate(rig, clips):
    """Adds a track for each named clip.

    Every clip keys every channel that any clip moves, so that none leaves a bone where another
    put it. An additive clip keys only what it moves itself.
    """
    sampled = {name: _sample(clip) for name, clip in clips.items()}
    rig.animation_data_create()
    moved_by_any = set().union(*map(_moved, sampled.values()))
    for name, channels in sampled.items():
        action = bpy.data.actions.new(name)
        action.id_root = "OBJECT"
        for bone, channel in sorted(_moved(channels) if clips[name].additive else moved_by_any):
            rest, tolerance = CHANNELS[channel]
            at_rest = np.tile(rest, (clips[name].frames * SAMPLES_PER_FRAME + 1, 1))
            values = channels.get((bone, channel), at_rest)
            _key(action, f'pose.bones["{bone}"].{channel}', values, tolerance)
        track = rig.animation_data.nla_tracks.new()
        track.name = name
        track.strips.new(name, 0, action)


def _sample(clip):
    channels = {}
    for time in np.linspace(0, 1, clip.frames * SAMPLES_PER_FRAME + 1):
        for bone, change in clip.pose(time).items():
            for channel, value in zip(CHANNELS, Matrix(change.tolist()).decompose()):
                values = channels.setdefault((bone, channel), [])
                value = np.array(value)
                if channel == "rotation_quaternion" and values and value @ values[-1] < 0:
                    value = -value
                values.append(value)
    return {key: np.array(values) for key, values in channels.items()}


def _moved(channels):
    return {key for key, values in channels.items()
            if not np.allclose(values, CHANNELS[key[1]][0], atol=1e-4)}


def _needed_samples(values, first, last, tolerance):
    """The samples after `first`, up to `last`, that straight lines cannot stand in for."""
    line = np.linspace(values[first], values[last], last - first + 1)
    errors = np.abs(values[first:last + 1] - line).max(axis=1)
    if errors.max() <= tolerance:
        return [last]
    worst = first + int(errors.argmax())
    return (_needed_samples(values, first, worst, tolerance)
            + _needed_samples(values, worst, last, tolerance))


def _key(action, path, values, tolerance):
    samples = [0] + _needed_samples(values, 0, len(values) - 1, tolerance)
    for component in range(values.shape[1]):
        keys = action.fcurves.new(path, index=component).keyframe_points
        keys.add(len(samples))
        for key, sample in zip(keys, samples):
            key.co = (sample / SAMPLES_PER_FRAME, values[sample, component])
            key.interpolation = "LINEAR"
