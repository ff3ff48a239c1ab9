"""A spider on its web, slung from its tree."""

import math

import numpy as np

from modelling import rig, scene, sheets

from . import body, motion, skin, web
from .skeleton import Skeleton
from .species import SPECIES

ANCHOR = (0, -1.8, 1.4)
ANCHOR_TARGET = web.HUB
WEB_UNIT = 0.28  # metres


def build(name):
    """Adds a spider's tree at the origin. Returns the spider's armature and its clips.

    For a still: `rig.hold(armature, clips["Attack6"].pose(0.3))`, and turn the node "Spider".
    """
    species = SPECIES[name]
    random = np.random.default_rng(list(SPECIES).index(name))
    texture = scene.image(name, skin.paint(species), 86)

    tree = species.tree.grow(random)
    sheets.join("Wood", tree.sheets, scene.material("lit tree", texture, 0.95), scene.add("Tree"))
    silk = scene.add("Web")
    web.spin(species, tree, random, silk)
    for *centre, radius in tree.shadows:
        sheets.contact_shadow(centre, radius, 0.45, silk)
    scene.add("Plane", location=web.HUB).rotation_euler = (math.pi / 2, 0, 0)

    spider = scene.add("Spider", location=web.HUB)
    spider.rotation_euler = (math.pi / 2, -math.pi / 2, 0)
    spider.scale = [WEB_UNIT] * 3
    skeleton = Skeleton(species)
    armature = rig.armature(skeleton.rests, skeleton.parents, spider)
    for part, members, roughness in (("Body", body.shell(species, skeleton), species.roughness),
                                     ("Eyes", body.eyes_and_fangs(), 0.15)):
        material = scene.material(f"lit {part.lower()}", texture, roughness)
        rig.bind(armature, sheets.join(part, members, material))
    return armature, motion.clips(skeleton)
