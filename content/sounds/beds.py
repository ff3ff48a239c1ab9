"""Each continent's air: wind, water, insects and distant birds, in an endless loop."""

import numpy as np
from numpy.random import uniform
from scipy import ndimage

import wildlife
from dsp import (
    band,
    burst,
    grains,
    knock,
    layer,
    moving_noise,
    noise,
    pan,
    pulses,
    reverb,
    ring,
    wander,
    wide,
    wrap,
)
from master import Kind, Sound, at_loudness, magnitude

SECONDS = 22


def whole_cycles(per_second):
    return round(per_second * SECONDS) / SECONDS


def wind(pitch, howl):
    gust = wander(SECONDS, 0.25)

    def ear():
        rush = moving_noise(pitch * 2 ** (0.7 * gust), 1.1)
        return (rush + howl * moving_noise(1.6 * pitch * 2 ** (0.5 * gust), 0.12)) * (
            1 + 0.6 * gust
        )

    return wide(ear)


def leaves(low, high):
    gust = (1 + 0.7 * wander(SECONDS, 0.3)) ** 2
    return wide(
        lambda: (grains(SECONDS, 2500, low, high) + 0.04 * noise(SECONDS, low, high)) * gust
    )


def stream():
    return wide(
        lambda: sum(
            noise(SECONDS, f, f * 1.2, 4) * wander(SECONDS, 18) ** 2
            for f in np.geomspace(400, 2600, 8)
        )
    )


def crickets(pitch, count):
    def cricket():
        f, rate = pitch * uniform(0.88, 1.12), whole_cycles(uniform(1.6, 3.2))
        song = (
            noise(SECONDS, f * 0.995, f * 1.005, 16)
            * pulses(SECONDS, rate * 14)
            * pulses(SECONDS, rate, 4)
        )
        return pan(
            np.roll(song, int(uniform(0, len(song)))) * (1 + wander(SECONDS, 0.15)),
            uniform(-0.9, 0.9),
        )

    return sum(cricket() for _ in range(count))


def cicadas(pitch, buzz):
    def swarm():
        drone = noise(SECONDS, pitch * 0.9, pitch * 1.1, 8) * (
            0.3 + pulses(SECONDS, whole_cycles(buzz * uniform(0.9, 1.1)))
        )
        return drone * (1 + 0.8 * wander(SECONDS, 0.15)) ** 2

    return wide(swarm)


def scattered(count, make):
    """Sounds from all round, spread over the loop."""
    events = [
        ((i + uniform(0, 0.8)) * SECONDS / count, uniform(0.35, 1), pan(make(), uniform(-0.9, 0.9)))
        for i in range(count)
    ]
    return band(wrap(reverb(layer(*events), 1.6, 1.0), SECONDS), 200, 6000)


def birds(count, low, high):
    return scattered(count, lambda: wildlife.songbird(uniform(low, high)))


def drip():
    return layer(
        (0, 1, ring(0.06, uniform(900, 2200), (1, 1.7))), (0, 0.5, burst(0.02, 1500, 6000))
    )


def blend(*layers):
    """Sums layers of (decibels, signal)."""
    bed = sum(at_loudness(x, level, sustained=True) for level, x in layers)
    # The codec is least exact at the ends of a file, so they go where the air is stillest.
    stir = ndimage.uniform_filter1d(magnitude(np.diff(bed, axis=0)), 64)
    return np.roll(bed, -stir.argmin(), axis=0)


def north_america():
    return blend(
        (0, wind(380, 0.5)),
        (-12, leaves(2500, 7000)),
        (-10, crickets(4300, 3)),
        (-11, birds(3, 2600, 3800)),
    )


def south_america():
    frogs = scattered(7, lambda: wildlife.frog(uniform(800, 2000)))
    return blend(
        (-6, wind(260, 0)),
        (-6, cicadas(5600, 70)),
        (-7, crickets(3500, 5)),
        (-3, birds(14, 1500, 4200)),
        (-7, frogs),
        (-11, scattered(30, drip)),
    )


def africa():
    return blend(
        (-4, wind(300, 0.1)),
        (-6, leaves(1500, 6000)),
        (-5, crickets(4800, 6)),
        (-7, birds(7, 2200, 4400)),
        (-13, scattered(1, wildlife.dove)),
    )


def asia():
    canes = scattered(12, lambda: knock(0.25, uniform(350, 800)))
    return blend(
        (-4, wind(330, 0.25)),
        (-10, leaves(2000, 7500)),
        (-5, stream()),
        (-5, canes),
        (-2, birds(8, 1800, 3400)),
    )


def australia():
    bellbirds = scattered(13, lambda: wildlife.whistle(0.12, 2900, 2750, 2720, peak=0.08))
    return blend(
        (-1, wind(240, 0.3)), (-5, cicadas(4200, 110)), (-11, leaves(1800, 6000)), (-10, bellbirds)
    )


SOUNDS = [
    Sound(f"{bed.__name__}_bed", Kind.BED, bed)
    for bed in (north_america, south_america, africa, asia, australia)
]
