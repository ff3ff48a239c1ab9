"""Blender objects from numpy arrays, and their export as the game reads them."""

import sys
import tempfile
from pathlib import Path

import bpy
import numpy as np
from mathutils import Vector
from PIL import Image

ASSETS = Path(__file__).resolve().parents[2] / "assets"
FRAMES_PER_SECOND = 30
COLOUR_LAYER = "Colour"


def chosen(names):
    """The names given after `--` on the command line, or all of them if none is."""
    asked = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    unknown = [name for name in asked if name not in names]
    if unknown:
        raise ValueError(f"No such model: {', '.join(unknown)} (choose from {', '.join(names)})")
    return asked or list(names)


def reset():
    """Starts an empty scene."""
    bpy.ops.wm.read_factory_settings(use_empty=True)
    bpy.context.scene.render.fps = FRAMES_PER_SECOND
    return bpy.context.scene


def add(name, data=None, parent=None, location=(0, 0, 0)):
    """Adds an object to the scene; without data it is an empty."""
    node = bpy.data.objects.new(name, data)
    node.parent = parent
    node.location = location
    bpy.context.scene.collection.objects.link(node)
    return node


def look_at(node, target):
    """Turns a node's +y towards a point of its parent's space, keeping its z up."""
    node.rotation_euler = (Vector(target) - node.location).to_track_quat("Y", "Z").to_euler()


def mesh(name, points, faces, material, uvs=None, colours=None, parent=None):
    """Adds a mesh object. `uvs` and `colours` (linear RGB or RGBA) have one row for each point."""
    data = bpy.data.meshes.new(name)
    faces = faces.tolist() if isinstance(faces, np.ndarray) else faces
    data.from_pydata(np.asarray(points, float).tolist(), [], faces)
    data.polygons.foreach_set("use_smooth", [True] * len(data.polygons))
    if uvs is not None:
        corners = np.empty(len(data.loops), np.int32)
        data.loops.foreach_get("vertex_index", corners)
        data.uv_layers.new().data.foreach_set("uv", np.asarray(uvs, np.float32)[corners].ravel())
    rgba = np.ones((len(data.vertices), 4), np.float32)
    if colours is not None:
        rgba[:, :np.shape(colours)[-1]] = colours
    layer = data.color_attributes.new(COLOUR_LAYER, "BYTE_COLOR", "POINT")
    layer.data.foreach_set("color", rgba.ravel())
    data.color_attributes.active_color = layer
    data.color_attributes.render_color_index = 0
    data.materials.append(material)
    data.update()
    return add(name, data, parent)


def image(name, pixels, jpeg_quality=None):
    """Packs sRGB pixels (rows from v = 0 up, RGB or RGBA from 0 to 1) as a PNG, or as a JPEG."""
    picture = Image.fromarray(np.round(np.clip(pixels[::-1], 0, 1) * 255).astype(np.uint8))
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder, name + (".jpg" if jpeg_quality else ".png"))
        picture.save(path, optimize=True, **({"quality": jpeg_quality} if jpeg_quality else {}))
        packed = bpy.data.images.load(str(path))
        packed.pack()
    return packed


def material(name, texture=None, roughness=1.0, closed=False):
    """A material of texture x vertex colour. The start of its name picks the game's shader.

    The game leaves out the back faces of a closed surface, whose far side is never seen."""
    result = bpy.data.materials.new(name)
    result.use_nodes = True
    result.use_backface_culling = closed
    nodes, links = result.node_tree.nodes, result.node_tree.links
    surface = nodes["Principled BSDF"]
    surface.inputs["Roughness"].default_value = roughness
    surface.inputs["Specular"].default_value = 0.5 * (1 - roughness)

    tint = nodes.new("ShaderNodeVertexColor")
    tint.layer_name = COLOUR_LAYER
    colour, alpha = tint.outputs["Color"], tint.outputs["Alpha"]
    if texture:
        sampler = nodes.new("ShaderNodeTexImage")
        sampler.image = texture
        product = nodes.new("ShaderNodeMixRGB")
        product.blend_type = "MULTIPLY"
        product.inputs["Fac"].default_value = 1
        links.new(sampler.outputs["Color"], product.inputs["Color1"])
        links.new(colour, product.inputs["Color2"])
        colour, alpha = product.outputs["Color"], sampler.outputs["Alpha"]
    links.new(colour, surface.inputs["Base Color"])
    if name.startswith(("blend", "glow", "cutout")):
        result.blend_method = "CLIP" if name.startswith("cutout") else "BLEND"
        links.new(alpha, surface.inputs["Alpha"])
    return result


def export(path, normals=True):
    """Writes the scene to a .glb under assets/. Each NLA track name becomes one clip."""
    target = ASSETS / path
    target.parent.mkdir(parents=True, exist_ok=True)
    bpy.ops.export_scene.gltf(
        filepath=str(target), export_format="GLB", export_normals=normals, export_colors=True,
        export_nla_strips=True, export_force_sampling=False, export_frame_range=False,
        export_morph=False)
    print(f"{path}: {target.stat().st_size // 1000} kB")
