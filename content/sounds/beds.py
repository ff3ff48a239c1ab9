"""Each continent's air: an endless loop of wind, water and insects, and the small creatures that
the game scatters over it at random (`<continent>_chorus_<n>`), so that no bird sings twice at the
same place in the loop.
"""

from functools import partial

import numpy as np
from numpy.random import uniform
from scipy import ndimage

import wildlife
from dsp import (
    RATE,
    band,
    burst,
    clock,
    curve,
    decay,
    formants,
    grains,
    knock,
    layer,
    moving_noise,
    noise,
    pan,
    pulses,
    reverb,
    ring,
    swell,
    unit_peak,
    voice,
    wander,
    wide,
    wrap,
)
from master import Kind, Sound, at_loudness, magnitude

SECONDS = 30
CHORUS_PARTS = 6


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
        # Each one falls quiet now and then, and another carries on.
        bout = 0.25 + 0.75 * bouts(uniform(0.05, 0.12))
        return pan(np.roll(song, int(uniform(0, len(song)))) * bout, uniform(-0.9, 0.9))

    return sum(cricket() for _ in range(count))


def bouts(speed):
    """A singer's envelope: it starts up, sings for a few seconds and falls silent again."""
    return np.clip(1.6 * wander(SECONDS, speed) + 0.2, 0, 1) ** 1.5


def cicadas(pitch, buzz, count):
    """Singers that each swell and fade on their own, every one a rough buzz of clicks in a
    resonant band whose pitch rises with its effort, some of them throbbing as they sing."""

    def cicada():
        effort = bouts(uniform(0.08, 0.2))
        centre = pitch * uniform(0.8, 1.25) * 2 ** (0.2 * effort + 0.04 * wander(SECONDS, 2))
        clicks = 0.1 + pulses(SECONDS, whole_cycles(buzz * uniform(0.8, 1.25)), 3)
        throb = 1 - uniform(0, 0.8) * pulses(SECONDS, whole_cycles(uniform(3, 12)), 2)
        song = moving_noise(centre, 0.18) * clicks * throb * (1 + 0.3 * wander(SECONDS, 9))
        return pan(song * effort, uniform(-0.9, 0.9))

    return sum(cicada() for _ in range(count))


def scattered(count, make):
    """Sounds from all round, spread over the loop."""
    events = [
        ((i + uniform(0, 0.8)) * SECONDS / count, uniform(0.35, 1), pan(make(), uniform(-0.9, 0.9)))
        for i in range(count)
    ]
    return band(wrap(reverb(layer(*events), 1.6, 1.0), SECONDS), 200, 6000)


def drip():
    """A drop into a pool: the bubble that it leaves rings and rises."""
    seconds, pitch = uniform(0.03, 0.06), uniform(800, 1800)
    plop = voice(curve(seconds, pitch, pitch * 1.8), 4, 0) * decay(seconds, 0.001)
    return layer((0, 1, unit_peak(plop)), (0, 0.4, burst(0.012, 1500, 6000)))


def drips(count):
    """Drops from the canopy, at no regular pace."""
    falls = [
        (uniform(0, SECONDS), uniform(0.2, 1), pan(drip(), uniform(-0.9, 0.9)))
        for _ in range(count)
    ]
    return band(wrap(reverb(layer(*falls), 1.2, 0.8), SECONDS), 200, 6000)


def blend(*layers):
    """Sums layers of (decibels, signal)."""
    bed = sum(at_loudness(x, level, sustained=True) for level, x in layers)
    # The codec is least exact at the ends of a file, so they go where the air is stillest.
    stir = ndimage.uniform_filter1d(magnitude(np.diff(bed, axis=0)), 64)
    return np.roll(bed, -stir.argmin(), axis=0)


def north_america():
    return blend((0, wind(380, 0.5)), (-12, leaves(2500, 7000)), (-10, crickets(4300, 3)))


def south_america():
    return blend(
        (-6, wind(260, 0)),
        (-6, cicadas(5600, 70, 4)),
        (-7, crickets(3500, 5)),
        (-12, drips(18)),
    )


def africa():
    return blend((-4, wind(300, 0.1)), (-6, leaves(1500, 6000)), (-5, crickets(4800, 6)))


def asia():
    canes = scattered(12, lambda: knock(0.25, uniform(350, 800)))
    return blend((-4, wind(330, 0.25)), (-10, leaves(2000, 7500)), (-5, stream()), (-8, canes))


def australia():
    return blend((-1, wind(240, 0.3)), (-4, cicadas(4200, 110, 5)), (-11, leaves(1800, 6000)))


def tree_frog():
    """Peeps that rise and break, each a little different, from a throat that is never still."""

    def peep(along):
        seconds = uniform(0.07, 0.12)
        start = uniform(2000, 2600) * (1 - 0.08 * along)
        rise = voice(curve(seconds, start, start * 1.25, start * 1.18), 2.2, 0.03)
        air = 0.15 * noise(seconds, 1500, 5000)
        return unit_peak(formants(rise + air, start * 1.2, start * 2.4, q=2)) * swell(
            seconds, 0.35, 0.7
        )

    return wildlife.phrase(int(uniform(3, 7)), (0.2, 0.26, 0.3), peep, (0.7, 1, 0.6))


def croaker():
    return wildlife.frog(uniform(180, 320))


def bellbird():
    """A clear note struck like a bell, its pitch falling a little as it rings."""

    def ping(along):
        seconds = uniform(0.35, 0.5)
        pitch = uniform(2500, 3000) * (1 + 0.04 * along)
        t = clock(seconds)
        fall = pitch * (1 - 0.04 * np.minimum(t / 0.05, 1))
        bell = sum(
            level * np.sin(2 * np.pi * np.cumsum(fall * ratio) / RATE) * np.exp(-t * decay)
            for ratio, level, decay in ((1, 1, 9), (2.03, 0.25, 16), (2.92, 0.1, 22))
        )
        onset = 0.3 * burst(0.015, 2000, 8000)
        return unit_peak(layer((0, 1, bell * np.minimum(t / 0.004, 1)), (0, 1, onset)))

    return wildlife.phrase(int(uniform(1, 4)), (0.4, 0.9), ping, (1, 0.7, 0.9))


def woodpecker():
    """A roll drummed on a dead branch, quickening as it fades."""
    pitch = uniform(900, 1400)
    return wildlife.phrase(
        int(uniform(12, 20)),
        (0.065, 0.045),
        lambda _: knock(0.05, pitch * uniform(0.97, 1.03)),
        (1, 0.8, 0.4),
    )


def barbet():
    """A hollow note, over and over, from deep in the canopy."""
    pitch = uniform(650, 950)

    def took(_):
        seconds = uniform(0.09, 0.12)
        tone = voice(curve(seconds, pitch * 1.08, pitch), 1.6, 0.01)
        return unit_peak(formants(tone, pitch, pitch * 2, q=3)) * swell(seconds, 0.2, 0.6)

    return wildlife.phrase(int(uniform(6, 11)), (0.36, 0.3), took, (0.7, 1, 0.8))


def far(make, echo=1.6):
    """A sound from somewhere round the walker, with the land's echo."""
    return band(reverb(pan(make(), uniform(-0.8, 0.8)), echo, 0.8), 200, 8000)


def songbird(low, high):
    return lambda: wildlife.songbird(uniform(low, high))


# What sings over each continent's air, taken in turn by its parts.
CHORUS = {
    "north_america": (songbird(2600, 3800), woodpecker, songbird(2600, 3800)),
    "south_america": (tree_frog, songbird(1500, 4200), croaker),
    "africa": (songbird(2200, 4400), songbird(2200, 4400), wildlife.dove),
    "asia": (songbird(1800, 3400), barbet, songbird(1800, 3400)),
    "australia": (bellbird, songbird(1800, 3600)),
}


def chorus_part(continent, number):
    singers = CHORUS[continent]
    return far(singers[number % len(singers)])


SOUNDS = [
    *(
        Sound(f"{bed.__name__}_bed", Kind.BED, bed)
        for bed in (north_america, south_america, africa, asia, australia)
    ),
    *(
        Sound(f"{continent}_chorus_{number}", Kind.CHORUS, partial(chorus_part, continent, number))
        for continent in CHORUS
        for number in range(1, CHORUS_PARTS + 1)
    ),
]
