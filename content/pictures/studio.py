"""Renders a shot in layers, each with only the samples that it needs.

The scenery is unlit, so a few samples draw it, and it is blurred afterwards by its depth. Shadows
are soft, so they are drawn small. Only the cast is traced in earnest.
"""

import math
import tempfile
from dataclasses import dataclass
from functools import cache
from pathlib import Path

import bpy
import numpy as np
from bpy_extras.object_utils import world_to_camera_view
from mathutils import Euler, Matrix, Vector
from modelling import scene
from modelling.colour import linear, rgb

from . import cast
from .nodes import Graph
from .scenery import Continent

SHARP_SAMPLES, BLURRED_SAMPLES, SHADOW_SAMPLES, CAST_SAMPLES = 6, 2, 12, 24
SHARP = 0.004  # the most blur that leaves the scenery's edges to be seen
SHADOW_REDUCTION = 5
FARTHEST = 60  # metres; depth is not told apart beyond
SENSOR = 24  # millimetres high
# Each lamp's direction from the subject as the camera sees it, its strength and its softness.
KEY = ((-0.6, -0.62, 0.62), 3.6, 14)
RIMS = (((0.8, 0.75, 0.35), 7.0, 12), ((-0.75, 0.8, 0.45), 4.5, 12))


@dataclass
class Layers:
    """Arrays of rows from the top."""

    scenery: np.ndarray  # sRGB
    defocus: np.ndarray  # 0 at the subject's distance, 1 far behind it
    shadow: np.ndarray = None  # smaller than the rest
    cast: np.ndarray = None  # linear and premultiplied


class Studio:
    def __init__(self):
        self.scene = scene.reset()
        self.continent, self.figure = cache(Continent), cache(cast.figure)
        self._set_up_renderer()
        self.camera = self.scene.camera = scene.add("Camera", bpy.data.cameras.new("Camera"))
        self.lamps = [scene.add("Lamp", bpy.data.lights.new("Lamp", "SUN")) for _ in (KEY, *RIMS)]
        bpy.ops.mesh.primitive_plane_add(size=12)
        self.floor = bpy.context.object
        self.floor.visible_shadow = False
        self.floor.data.materials.append(bpy.data.materials.new("floor"))
        self.floor.active_material.diffuse_color = (0.3, 0.22, 0.13, 1)

    def _set_up_renderer(self):
        render, cycles = self.scene.render, self.scene.cycles
        render.engine, render.film_transparent = "CYCLES", True
        render.image_settings.file_format = "OPEN_EXR"
        render.image_settings.color_mode, render.image_settings.exr_codec = "RGBA", "NONE"
        cycles.use_denoising = cycles.caustics_reflective = False
        cycles.max_bounces, cycles.transparent_max_bounces = 2, 32
        cycles.sample_clamp_indirect, cycles.filter_width = 2, 1.3
        cycles.adaptive_threshold, cycles.adaptive_min_samples = 0.03, 4
        self.scene.world = bpy.data.worlds.new("World")
        self.scene.world.cycles.sampling_method = "NONE"
        mist = self.scene.world.mist_settings
        mist.start, mist.depth, mist.falloff = 0, FARTHEST, "LINEAR"
        bpy.context.view_layer.use_pass_mist = True

        # When compositing is on, depth comes out in place of alpha.
        self.scene.use_nodes = True
        nodes, links = self.scene.node_tree.nodes, self.scene.node_tree.links
        links.new(nodes["Render Layers"].outputs["Mist"], nodes["Composite"].inputs["Alpha"])

    def _aim(self, lens, stage, subject, size):
        """Returns the distance to the subject."""
        distance = lens.span / 2 / math.tan(math.radians(lens.angle / 2))
        turn = (stage.to_3x3() @ Euler(np.radians((90 + lens.pitch, 0, lens.yaw))).to_matrix()
                @ Matrix.Rotation(math.radians(lens.roll), 3, "Z"))
        offset = Vector(((lens.at[0] - 0.5) * lens.span * size[0] / size[1],
                         (0.5 - lens.at[1]) * lens.span, -distance))
        self.camera.matrix_world = Matrix.Translation(subject - turn @ offset) @ turn.to_4x4()
        optics = self.camera.data
        optics.sensor_fit, optics.sensor_height = "VERTICAL", SENSOR
        optics.lens, optics.clip_end = SENSOR * distance / lens.span, 2000
        optics.dof.focus_distance = distance
        optics.dof.aperture_fstop = optics.lens / 1000 / (0.7 * lens.blur * lens.span)
        return distance

    def _light(self, air, mood, facing):
        sun, shade = (linear(np.array(air[name])) for name in ("sun", "shade"))
        colours = [(sun + 1) / 2, *[linear(rgb(mood.rim))] * len(RIMS)]
        for lamp, colour, (way, strength, softness) in zip(self.lamps, colours, (KEY, *RIMS)):
            lamp.rotation_euler = (facing @ Vector(way)).to_track_quat("Z", "Y").to_euler()
            lamp.data.color, lamp.data.angle = colour, math.radians(softness)
            lamp.data.energy = strength * (mood.key if lamp == self.lamps[0] else 1)
        graph = Graph(self.scene.world)
        sky = graph.node("Background", {0: (*(shade + 0.25), 1), 1: 0.5 * mood.key})[0]
        graph.node("OutputWorld", {0: sky})

    def _render(self, objects, size, samples, with_depth=False):
        for node in self.scene.objects:
            if node.type in ("MESH", "LIGHT"):
                node.hide_render = node not in objects
        render = self.scene.render
        render.resolution_x, render.resolution_y = size
        render.use_compositing, self.scene.cycles.samples = with_depth, samples
        with tempfile.TemporaryDirectory() as folder:
            render.filepath = str(Path(folder, "layer.exr"))
            bpy.ops.render.render(write_still=True)
            image = bpy.data.images.load(render.filepath)
            image.alpha_mode = "CHANNEL_PACKED"
            pixels = np.empty(size[0] * size[1] * 4, np.float32)
            image.pixels.foreach_get(pixels)
            bpy.data.images.remove(image)
        return pixels.reshape(size[1], size[0], 4)[::-1]

    def _shadow(self, objects, size):
        for node in objects:
            node.visible_camera = False
        self.floor.is_shadow_catcher = self.floor.visible_camera = True
        small = [side // SHADOW_REDUCTION for side in size]
        shadow = self._render({*objects, self.floor, self.lamps[0]}, small, SHADOW_SAMPLES)
        self.floor.is_shadow_catcher = self.floor.visible_camera = False
        for node in objects:
            node.visible_camera = True
        return shadow[..., 3]

    def _cast(self, objects, size):
        """Traces only the part of the picture that the cast can cover."""
        render = self.scene.render
        render.resolution_x, render.resolution_y = size
        posed = bpy.context.evaluated_depsgraph_get()
        corners = np.array([
            world_to_camera_view(self.scene, self.camera, node.matrix_world @ Vector(corner))
            for node in objects for corner in node.evaluated_get(posed).bound_box])
        render.border_min_x, render.border_min_y = (corners.min(0)[:2] - 0.02).clip(0, 1)
        render.border_max_x, render.border_max_y = (corners.max(0)[:2] + 0.02).clip(0, 1)
        render.use_border, self.camera.data.dof.use_dof = bool(corners[:, 2].min() > 0), True
        pixels = self._render({*objects, self.floor, *self.lamps}, size, CAST_SAMPLES)
        render.use_border = self.camera.data.dof.use_dof = False
        return pixels

    def shoot(self, shot, size):
        continent = self.continent(shot.continent)
        stage = continent.stage(shot.metres, shot.aside)
        figures = [self.figure(actor.name) for actor in shot.cast]
        for figure, actor in zip(figures, shot.cast):
            figure.enter(actor, stage)
        self.floor.matrix_world = stage
        bpy.context.view_layer.update()
        subject = stage @ Vector(shot.lens.subject) if shot.lens.subject else figures[0].head()
        distance = self._aim(shot.lens, stage, subject, size)
        self._light(continent.air, shot.mood,
                    stage.to_3x3() @ Matrix.Rotation(math.radians(shot.lens.yaw), 3, "Z"))

        samples = SHARP_SAMPLES if shot.lens.blur <= SHARP else BLURRED_SAMPLES
        scenery = self._render(set(continent.objects), size, samples, with_depth=True)
        depth = np.maximum(scenery[..., 3] * FARTHEST, 0.1)
        layers = Layers(scenery[..., :3], np.abs(1 - distance / depth))
        if objects := [node for figure in figures for node in figure.objects]:
            layers.shadow, layers.cast = self._shadow(objects, size), self._cast(objects, size)
        return layers
