"""Makes assets/continents/. Name continents after `--` to make only those."""

import importlib
import sys
import zlib
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
import record
from continents import export
from modelling import scene

for name in scene.chosen(("north_america", "south_america", "africa", "asia", "australia")):
    np.random.seed(zlib.crc32(name.encode()))
    place = importlib.import_module(f"continents.places.{name}")
    export.write(name, place.build())
    for suffix in (".glb", ".json"):
        record.note(scene.ASSETS / "continents" / f"{name}{suffix}", [place.__file__])
