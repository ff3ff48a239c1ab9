"""Makes assets/continents/. Name continents after `--` to make only those."""

import importlib
import sys
import zlib
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from continents import export
from modelling import scene

for name in scene.chosen(("north_america", "south_america", "africa", "asia", "australia")):
    np.random.seed(zlib.crc32(name.encode()))
    export.write(name, importlib.import_module(f"continents.places.{name}").build())
