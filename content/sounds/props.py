"""The expedition's kit: coins, buttons, the spade, the map and the serum bottle."""

from functools import partial

import numpy as np

from numpy.random import triangular, uniform

from dsp import (
    burst,
    decay,
    formants,
    grains,
    knock,
    layer,
    noise,
    reverb,
    ring,
    swell,
    thump,
    unit_peak,
    wander,
    whoosh,
)
from master import Kind, Sound

# The modes of a free disc, the lowest split in two because no coin is quite round.
DISC = (1, 1.012, 1.73, 2.33, 3.91, 4.11)
TICK_PITCHES = (2349, 2637, 2960, 3520, 2960, 2637)


def coin(pitch, seconds=0.35):
    return layer((0, 1, ring(seconds, pitch, DISC)), (0, 0.5, burst(0.012, 2500, 10000)))


def tick(pitch):
    return layer(
        (0, 1, coin(pitch, 0.3)), (0.035, 0.3, coin(pitch * 1.19, 0.15)), (0, 0.3, knock(0.04, 700))
    )


def pour(count, seconds):
    times = [0, *triangular(0, seconds * 0.2, seconds, count - 1)]
    coins = [
        (
            at,
            uniform(0.3, 1) * (1 - 0.6 * at / seconds),
            coin(uniform(1900, 4200), uniform(0.12, 0.5)),
        )
        for at in times
    ]
    return unit_peak(layer(*coins))


def into_purse(count, seconds):
    leather = layer((0, 1, burst(0.14, 150, 900, 0.004)), (0, 0.5, thump(0.14, 220, 120)))
    return reverb(layer((0, 1, pour(count, seconds)), (seconds * 0.3, 0.35, leather)), 0.5, 0.25)


def coin_shower():
    return reverb(layer((0, 1, pour(90, 2)), (0.9, 0.7, pour(80, 2.4))), 1, 0.4)


def purchase():
    bell = ring(1.3, 1175, (1, 1.004, 2, 2.76, 4.07, 5.4))
    return reverb(
        layer((0, 1, into_purse(14, 0.4)), (0.3, 0.6, knock(0.1, 420)), (0.38, 0.7, bell)), 0.7, 0.3
    )


def button(pitch):
    """A brass stud pressed hard into leather on wood: short, and bright enough for any speaker."""
    leather = formants(burst(0.08, 600, 7000, 0.0005), 1800, 3600, q=2)
    stud = layer(
        (0, 1, knock(0.16, pitch)), (0, 0.7, leather), (0.008, 0.25, ring(0.08, pitch * 5, DISC))
    )
    # Driven so that its loudness is not all in its first millisecond.
    return np.tanh(2.5 * unit_peak(stud))


def spade():
    soil = unit_peak(grains(0.4, 4000, 400, 4500) * decay(0.4, 0.02) ** 0.6)
    return layer(
        (0, 0.7, thump(0.18, 190, 80)), (0, 0.3, ring(0.2, 830, (1, 1.9, 3.1, 4.4))), (0, 1, soil)
    )


def parchment(seconds):
    rustle = grains(seconds, 1200, 900, 8000) + 0.06 * noise(seconds, 700, 5000)
    return layer(
        (0, 1, unit_peak(rustle * wander(seconds, 9) * swell(seconds, 0.3, 0.5))),
        (0, 0.3, whoosh(seconds, 500, 1500)),
    )


def bottled():
    """The sack closes and glass clinks."""
    return layer(
        (0, 0.8, burst(0.16, 200, 2500, 0.005)),
        (0, 0.7, thump(0.15, 240, 100)),
        (0.1, 0.5, ring(0.5, 2349, (1, 2.32, 4.25))),
    )


SOUNDS = [
    *(
        Sound(f"coin_tick_{number}", Kind.TICK, partial(tick, pitch))
        for number, pitch in enumerate(TICK_PITCHES, 1)
    ),
    Sound("coins_small", Kind.COINS, partial(into_purse, 4, 0.22)),
    Sound("coins_medium", Kind.COINS, partial(into_purse, 14, 0.6)),
    Sound("coins_big", Kind.COINS, partial(into_purse, 48, 1.3)),
    Sound("coin_shower", Kind.COINS, coin_shower),
    Sound("purchase", Kind.COINS, purchase),
    Sound("button_press", Kind.BUTTON, partial(button, 390)),
    Sound("button_release", Kind.BUTTON, partial(button, 560)),
]
