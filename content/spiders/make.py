"""Makes assets/creatures/<species>.glb for the spiders."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from modelling import creature
from spiders import model
from spiders.species import SPECIES

creature.make(SPECIES, model)
