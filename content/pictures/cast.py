"""The creatures and props, built once each and posed for every shot."""

import math

import bpy
from mathutils import Matrix
from modelling import rig, scene
from snakes import model as snake_model
from snakes.motion import Repertoire
from snakes.skeleton import Skeleton
from snakes.species import SPECIES as SNAKES
from spiders import model as spider_model
from spiders.web import HUB

from .nodes import Graph
from .props import PROPS

RELIEF = 0.0016  # metres between a texture's black and its white


def _polish(material):
    """Lets the painted scales and bark catch the light."""
    nodes, links = material.node_tree.nodes, material.node_tree.links
    surface = nodes["Principled BSDF"]
    if "eyes" in material.name:
        surface.inputs["Specular"].default_value = 0.8
    elif "Image Texture" in nodes:
        bump = nodes.new("ShaderNodeBump")
        bump.inputs["Distance"].default_value = RELIEF
        links.new(nodes["Image Texture"].outputs["Color"], bump.inputs["Height"])
        links.new(bump.outputs["Normal"], surface.inputs["Normal"])


def _spin(material):
    """Silk shines by itself, as it does in the game, and so adds no noise."""
    texture = material.node_tree.nodes["Image Texture"].image
    graph = Graph(material)
    material.cycles.sample_as_light = False
    texel = graph.node("TexImage", image=texture, interpolation="Cubic")
    graph.show(graph.node("Emission", {0: texel["Color"]})[0], texel["Alpha"])


class Figure:
    """Whatever `build` adds to the scene, under one root."""

    def __init__(self, build):
        before = set(bpy.data.objects)
        self.built = build()
        self.nodes = sorted(set(bpy.data.objects) - before, key=lambda node: node.name)
        self.root = scene.add("Figure")
        for node in self.nodes:
            node.parent = node.parent or self.root
        self.objects = [node for node in self.nodes if node.type in ("MESH", "LIGHT")]

    def enter(self, actor, stage):
        self.root.matrix_world = (stage @ Matrix.Translation(actor.place)
                                  @ Matrix.Rotation(math.radians(actor.turn), 4, "Z")
                                  @ Matrix.Scale(actor.size, 4))


class Creature(Figure):
    def __init__(self, build):
        super().__init__(build)
        self.armature, self.clips = self.built
        for node in list(self.objects):
            material = node.active_material
            if material.name.startswith("blend shadow"):  # real shadows take its place
                node.hide_render = True
                self.objects.remove(node)
            elif material.name.startswith("blend"):
                _spin(material)
                node.visible_shadow = node.visible_diffuse = node.visible_glossy = False
            else:
                _polish(material)
                if node.parent == self.armature:
                    node.modifiers.new("Smooth", "SUBSURF").render_levels = 1

    def head(self):
        return self.armature.matrix_world @ self.armature.pose.bones["Head"].head


class Snake(Creature):
    def __init__(self, name):
        super().__init__(lambda: snake_model.build(name))
        self.skeleton, self.moves = Skeleton(SNAKES[name]), Repertoire(SNAKES[name])

    def enter(self, actor, stage):
        super().enter(actor, stage)
        rig.hold(self.armature, self.skeleton.changes(actor.pose(self.moves)))


class Spider(Creature):
    def __init__(self, name):
        super().__init__(lambda: spider_model.build(name))

    def enter(self, actor, stage):
        super().enter(actor, stage)
        spider = self.armature.parent
        spider.location, spider.scale = HUB, [spider_model.WEB_UNIT] * 3
        rig.hold(self.armature, actor.pose(spider, self.clips))


def figure(name):
    if name in PROPS:
        return Figure(PROPS[name])
    return Snake(name) if name in SNAKES else Spider(name)
