"""The steps from a creature's model to its file."""

from . import rig, scene


def make(names, model):
    """Exports the species chosen on the command line, each built by the module `model`."""
    for name in scene.chosen(names):
        scene.reset()
        rig.animate(*model.build(name))
        scene.look_at(scene.add("CameraAnchor", location=model.ANCHOR), model.ANCHOR_TARGET)
        scene.export(f"creatures/{name}.glb")
