"""Things that only the pictures show."""

import itertools

import bpy
import numpy as np
from modelling.colour import linear, rgb

from .nodes import Graph


def _colour(code):
    return (*linear(rgb(code)), 1)


def _plain(code, roughness=0.7, glow=0.0):
    material = bpy.data.materials.new("plain")
    graph = Graph(material)
    material.cycles.sample_as_light = False
    graph.show(graph.node("BsdfPrincipled", {
        "Base Color": _colour(code), "Roughness": roughness, "Emission": _colour(code),
        "Emission Strength": glow})[0])
    return material


def _timber():
    material = bpy.data.materials.new("timber")
    graph = Graph(material)
    place = graph.product(graph.node("TexCoord")["Object"], (5, 5, 90, 1))
    grain = graph.node("TexNoise", {"Vector": place, "Scale": 1, "Detail": 5, "Distortion": 1.2})[0]
    grain = graph.node("MapRange", {0: grain, 1: 0.3, 2: 0.7})[0]
    colour = graph.mix(_colour("6a4222"), _colour("b98a52"), grain)
    graph.show(graph.node("BsdfPrincipled", {"Base Color": colour, "Roughness": 0.75})[0])
    return material


def _serum():
    """Brightest where it is deepest, like the bottles of the display."""
    material = bpy.data.materials.new("serum")
    graph = Graph(material)
    material.cycles.sample_as_light = False
    colour = graph.mix(_colour("38e0c8"), _colour("04485c"), graph.node("LayerWeight")["Facing"])
    graph.show(graph.node("BsdfPrincipled", {
        "Base Color": _colour("0a5058"), "Roughness": 0.12, "Emission": colour})[0])
    return material


def _finish(material, bevel=0.0):
    node = bpy.context.object
    node.data.materials.append(material)
    if bevel:
        rounding = node.modifiers.new("Bevel", "BEVEL")
        rounding.width, rounding.segments = bevel, 6
    bpy.ops.object.shade_smooth(use_auto_smooth=True)


def _block(size, place, material, bevel=0.003, degrees=(0, 0, 0)):
    bpy.ops.mesh.primitive_cube_add(size=1, location=place, rotation=np.radians(degrees),
                                    scale=size)
    _finish(material, bevel)


def _peg(radii, height, place, material, flattening=1):
    bpy.ops.mesh.primitive_cone_add(radius1=radii[0], radius2=radii[1], depth=height,
                                    location=place, scale=(1, flattening, 1))
    _finish(material)


def _bottle(foot):
    def at(height, forward=0.0):
        return np.add(foot, (0, -forward, height))

    glass, red = _plain("5c8c98", 0.1, 0.15), _plain("b82018", glow=0.3)
    _block((0.1, 0.075, 0.14), at(0.07), _serum(), 0.022)
    _peg((0.036, 0.016), 0.022, at(0.149), glass)
    _peg((0.016, 0.016), 0.03, at(0.17), glass)
    _peg((0.023, 0.023), 0.009, at(0.186), _plain("cfa856", 0.3))
    _peg((0.014, 0.018), 0.03, at(0.203), _plain("c89858"))
    _block((0.056, 0.004, 0.056), at(0.082, 0.037), _plain("f0e2b8", glow=0.3), 0.002)
    _peg((0.0112, 0), 0.025, at(0.0915, 0.039), red, 0.2)
    bpy.ops.mesh.primitive_uv_sphere_add(radius=0.012, location=at(0.075, 0.039), scale=(1, .2, 1))
    _finish(red)


def serum_crate():
    """Twelve compartments, of which two are still full."""
    timber = _timber()
    width, depth, height, cell = 0.56, 0.42, 0.2, 0.14
    _block((width, depth, 0.02), (0, 0, height - 0.1), timber)
    for side, level in itertools.product((-1, 1), (0.25, 0.75)):
        _block((width, 0.018, 0.095), (0, side * depth / 2, level * height), timber)
        _block((0.018, depth, 0.095), (side * width / 2, 0, level * height), timber)
    for x, y in itertools.product((-0.5, 0.5), repeat=2):
        _block((0.045, 0.045, height + 0.01), (x * width, y * depth, height / 2), timber)
    for n in (-1, 0, 1):
        _block((0.008, depth, 0.08), (n * cell, 0, height - 0.05), timber)
    for n in (-0.5, 0.5):
        _block((width, 0.008, 0.078), (0, n * cell, height - 0.05), timber)
    for n in range(3):
        _block((width + 0.04, 0.018, 0.125),
               (0, depth / 2 + 0.04 + 0.04 * n, height + 0.06 + 0.123 * n), timber,
               degrees=(-18, 0, 0))
    for n in (0.5, 1.5):
        _bottle((n * cell, -cell, height - 0.045))


PROPS = {"serum_crate": serum_crate}
