"""A whole snake: skin, skeleton and shadow."""

from modelling import rig, scene, sheets

from . import body, face, head, motion, scales
from .skeleton import Skeleton
from .species import SPECIES

ANCHOR = (0, -2.4, 0.7)
ANCHOR_TARGET = (0, 0, 0.42)
SETBACK = 0.11  # keeps the front of the coil above the bottom of the view


def build(name):
    """Adds a snake at the origin. Returns its armature, which carries all of it, and its clips.

    For a still: `rig.hold(armature, clips["Attack30frames"].pose(0.6))`.
    """
    species = SPECIES[name]
    skeleton = Skeleton(species)
    armature = rig.armature(skeleton.rests, skeleton.parents)
    armature.location.y = SETBACK
    trunk = body.Body(species, skeleton)

    body_texture = scene.image(f"{name} body", scales.paint(species, trunk.length_in_girths), 72)
    head_texture = scene.image(f"{name} head", face.paint(species), 86)
    flesh, wet = ([sheet.moved(skeleton.head_space) for sheet in part]
                  for part in (head.flesh(species), head.eyes_and_teeth(species)))
    if species.rattle:
        flesh.append(trunk.rattle())
    for part, members, texture, roughness in (
            ("Body", [trunk.sheet()], body_texture, species.roughness),
            ("Face", flesh, head_texture, species.roughness),
            ("Eyes", wet, head_texture, 0.15)):
        # Teeth stand open at their roots.
        material = scene.material(f"lit {part.lower()}", texture, roughness,
                                  closed=part != "Eyes")
        rig.bind(armature, sheets.join(part, members, material))
    sheets.contact_shadow((0.02, 0), skeleton.coil_radius + 0.2, 0.72, armature)
    return armature, motion.clips(species, skeleton)
