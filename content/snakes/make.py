"""Makes assets/creatures/<species>.glb for the snakes."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from modelling import rig, scene
from snakes import model
from snakes.species import SPECIES

for name in scene.chosen(SPECIES):
    scene.reset()
    skeleton, clips = model.build(name)
    rig.animate(skeleton, clips)
    scene.look_at(scene.add("CameraAnchor", location=model.ANCHOR), model.ANCHOR_TARGET)
    scene.export(f"creatures/{name}.glb")
