"""Makes assets/creatures/<species>.glb for the snakes."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from modelling import creature
from snakes import model
from snakes.species import SPECIES

creature.make(SPECIES, model)
