"""Shader graphs written as expressions."""

import bpy


class Graph:
    """The emptied node tree of a material or a world."""

    def __init__(self, owner):
        owner.use_nodes = True
        self.tree = owner.node_tree
        self.tree.nodes.clear()

    def node(self, kind, inputs=None, **settings):
        """Adds a ShaderNode<kind> and returns its outputs. An input is a value or an output."""
        node = self.tree.nodes.new("ShaderNode" + kind)
        for name, value in settings.items():
            setattr(node, name, value)
        for name, value in (inputs or {}).items():
            if isinstance(value, bpy.types.NodeSocket):
                self.tree.links.new(value, node.inputs[name])
            else:
                node.inputs[name].default_value = value
        return node.outputs

    def mix(self, under, over, amount=1.0, blend="MIX"):
        return self.node("MixRGB", {0: amount, 1: under, 2: over}, blend_type=blend)[0]

    def product(self, first, second):
        return self.mix(first, second, blend="MULTIPLY")

    def show(self, shader, opacity=None):
        """Makes a shader the material's surface."""
        if opacity is not None:
            clear = self.node("BsdfTransparent")[0]
            shader = self.node("MixShader", {0: opacity, 1: clear, 2: shader})[0]
        self.node("OutputMaterial", {0: shader})
