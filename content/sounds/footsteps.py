"""A boot on each continent's ground: the heel lands, then the sole rolls on to it."""

from dataclasses import dataclass
from functools import partial

from numpy.random import uniform

from dsp import burst, decay, grains, layer, unit_peak
from master import Kind, variants


@dataclass(frozen=True)
class Ground:
    cracks_per_second: int
    low: int  # The range of its crunch.
    high: int
    seconds: float  # How long it takes to settle.
    scuff: float
    thud: float


GROUNDS = {
    "north_america": Ground(2600, 700, 5500, 0.28, 0.25, 0.7),  # Gravel.
    "south_america": Ground(900, 450, 2600, 0.34, 0.35, 1.1),  # Wet leaves on mud.
    "africa": Ground(5000, 1600, 7000, 0.4, 0.5, 0.8),  # Dry grass.
    "asia": Ground(600, 1100, 6000, 0.32, 0.15, 0.9),  # Brittle bamboo litter.
    "australia": Ground(9000, 600, 3600, 0.3, 0.6, 0.7),  # Sand.
}


def contact(ground, attack):
    seconds, tone = ground.seconds * uniform(0.85, 1.1), uniform(0.88, 1.12)
    low, high = ground.low * tone, ground.high * tone
    crunch = unit_peak(
        grains(seconds, ground.cracks_per_second, low, high) * decay(seconds, attack) ** 0.7
    )
    return layer((0, 1, crunch), (0, ground.scuff, burst(seconds, low / 2, high / 2, attack)))


def step(ground):
    roll = uniform(0.07, 0.1)
    return layer(
        (0, ground.thud, burst(0.16, 70, 330, 0.005)),
        (0, 0.8, contact(ground, 0.008)),
        (roll, 0.4 * ground.thud, burst(0.12, 100, 450, 0.01)),
        (roll, 0.6, contact(ground, 0.03)),
    )


SOUNDS = [
    sound
    for continent, ground in GROUNDS.items()
    for sound in variants(f"{continent}_step", Kind.STEP, partial(step, ground), 4)
]
