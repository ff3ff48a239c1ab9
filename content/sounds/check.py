"""Measures the encoded sounds, alone and summed as the game plays them."""

from functools import cache

import numpy as np

from dsp import clock, gain, layer, samples
from master import FOLDER, loudness, magnitude, read_ogg

HIGHEST_PEAK = -1
LOUDNESS_TOLERANCE = 2
LARGEST_SEAM = 1.5
INAUDIBLE = gain(-66)

HABITATS = {
    "north_america": "rattlesnake",
    "south_america": "viper",
    "africa": "mamba",
    "asia": "cobra",
    "australia": "elapid",
}


@cache
def load(name):
    return read_ogg(FOLDER / f"{name}.ogg")


def peak(x):
    return 20 * np.log10(magnitude(x).max())


def seam(x):
    """The click where a loop repeats, against the sharpest edge in the 50 ms on either side."""
    near = samples(0.05)
    edges = magnitude(np.diff(np.concatenate([x[-near:], x[:near]]), 2, axis=0))
    joint = slice(near - 3, near + 1)
    return edges[joint].max() / max(np.delete(edges, joint).max(), INAUDIBLE)


def encounter(continent, family, outcome, strike):
    """A walk, a wake-up at 6 s and a fight at full danger, with a strike at `strike` seconds.

    Mono sounds go to both speakers at full volume, which is louder than any real panning.
    """
    end = strike + 0.25
    t = clock(end + 4)

    def stereo(name):
        x = load(name)
        return x if x.ndim == 2 else np.column_stack([x, x])

    def loop(name, times, volumes):
        return 0, 1, np.resize(stereo(name), (len(t), 2)) * np.interp(t, times, volumes)[:, None]

    shots = [(at, f"{continent}_step_{i % 4 + 1}") for i, at in enumerate(np.arange(0, 6, 0.37))]
    shots += [(at, "heartbeat_first") for at in np.arange(6, end, 0.4)]
    shots += [(at, "heartbeat_second") for at in np.arange(6.3, end, 0.4)]
    shots += [(1, f"{continent}_call_1"), (5.5, f"{continent}_call_2")]
    shots += [(6, f"{family}_wake_1"), (6.5, f"{family}_wake_sting"), (end, outcome)]
    if family != "spider":
        shots += [(strike, f"{family}_{part}") for part in ("mouth", "strike_start", "bite_sting")]
        shots += [(8, f"{family}_mouth"), (strike + 0.05, f"{family}_strike_end")]
    return layer(
        loop(f"{continent}_music", [6, 7], [1, 0]),
        loop(f"{continent}_bed", [6, 7], [0.6, 0.4]),
        loop(f"{family}_approach", [0], [3]),
        loop(f"{family}_fight", [7, 7.33, end, end + 0.01], [0, 1, 1, 0]),
        *((at, 1, stereo(name)) for at, name in shots),
    )


def worst_encounter_peak():
    return max(
        peak(encounter(continent, family, outcome, strike))
        for continent, snake in HABITATS.items()
        for family in (snake, "spider")
        for outcome in ("outcome_bitten", "outcome_caught_1")
        for strike in (8.8, 9.55, 10.3)
    )


def faults(sounds):
    for sound in sounds:
        x, kind = load(sound.name), sound.kind
        if peak(x) > HIGHEST_PEAK:
            yield f"{sound.name} peaks at {peak(x):.1f} dBFS"
        if abs((error := loudness(x, kind.loops) - kind.loudness)) > LOUDNESS_TOLERANCE:
            yield f"{sound.name} is {error:+.1f} dB from the loudness of its kind"
        if kind.loops and seam(x) > LARGEST_SEAM:
            yield f"{sound.name} clicks where it repeats ({seam(x):.1f})"
    if (worst := worst_encounter_peak()) > HIGHEST_PEAK:
        yield f"an encounter peaks at {worst:.1f} dBFS"
