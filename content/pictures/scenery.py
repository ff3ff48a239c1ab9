"""A continent's model, shaded as the game shades it: unlit, in sRGB, and fading into haze."""

import json
import math

import bpy
from mathutils import Matrix, Vector
from modelling import scene

from .nodes import Graph

SAMPLES = 100  # poses of the walker, a metre apart
EYE_HEIGHT = 1.5
CAMERA_LAG = 3  # metres from a stage back to where the camera usually stands
DETAIL_TILE = 2  # metres


def _shade(material, air, colour_layer):
    kind = material.name.split(".")[0]
    textures = {node.label: node.image for node in material.node_tree.nodes
                if node.type == "TEX_IMAGE"}
    graph = Graph(material)
    material.cycles.sample_as_light = False
    tint = graph.node("VertexColor", layer_name=colour_layer)[0]
    colour, opacity = graph.node("Gamma", {0: tint, 1: 1 / 2.2})[0], None
    for image in textures.values():
        image.colorspace_settings.name = "Non-Color"
        image.alpha_mode = "CHANNEL_PACKED"
    if "BASE COLOR" in textures:
        texel = graph.node("TexImage", image=textures["BASE COLOR"])
        colour = graph.product(colour, texel["Color"])
        if kind.startswith("cutout"):
            opacity = graph.node("Math", {0: texel["Alpha"], 1: 0.5}, operation="GREATER_THAN")[0]
    if kind == "ground":
        place = graph.product(graph.node("NewGeometry")["Position"], [1 / DETAIL_TILE] * 4)
        detail = graph.node("TexImage", {0: place}, image=textures["EMISSIVE"])[0]
        colour = graph.product(graph.product(colour, detail), [2] * 4)
    if kind != "sky":
        distance = graph.node("CameraData")["View Distance"]
        haze = graph.node("MapRange", {0: distance, 1: air["hazeStart"], 2: air["hazeEnd"]})[0]
        colour = graph.mix(colour, (0, 0, 0, 1) if kind == "glow" else (*air["haze"], 1), haze)
    shader = graph.node("Emission", {0: colour})[0]
    if kind == "glow":
        shader = graph.node("AddShader", {0: shader, 1: graph.node("BsdfTransparent")[0]})[0]
    graph.show(shader, opacity)


class Continent:
    def __init__(self, name):
        path = scene.ASSETS / "continents" / name
        self.air = json.loads(path.with_suffix(".json").read_text())
        # Any other shading makes the importer use a name that numpy has dropped.
        bpy.ops.import_scene.gltf(filepath=str(path.with_suffix(".glb")), import_shading="FLAT")
        imported = list(bpy.context.selected_objects)
        bpy.context.view_layer.update()
        samples = sorted((n for n in imported if n.name.startswith("node")), key=lambda n: n.name)
        self._walk = [node.matrix_world.copy() for node in samples]
        self.objects = [node for node in imported if node.type == "MESH"]
        self._ground = [node for node in self.objects if node.name.startswith("ground")]
        layer = self.objects[0].data.color_attributes[0].name
        for material in {node.active_material for node in self.objects}:
            _shade(material, self.air, layer)

    def stage(self, metres, aside):
        """The matrix of a stage on the ground, facing as the walker does when coming up to it."""
        forward = self._walk[(metres - CAMERA_LAG) % SAMPLES].col[1]
        facing = Matrix.Rotation(math.atan2(-forward.x, forward.y), 4, "Z")
        eye = self._walk[metres % SAMPLES].translation + facing @ Vector((aside, 0, 0))
        hits = (node.ray_cast(eye, (0, 0, -1)) for node in self._ground)
        below = next((hit[1] for hit in hits if hit[0]), eye - Vector((0, 0, EYE_HEIGHT)))
        return Matrix.Translation(below) @ facing
