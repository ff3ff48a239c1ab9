"""Measures the encoded sounds, alone and summed as the game plays them."""

from functools import cache, partial

import numpy as np
from scipy import signal

from dsp import RATE, clock, gain, layer, samples
from master import FOLDER, Kind, loudness, magnitude, read_ogg

HIGHEST_PEAK = -1
LOUDNESS_TOLERANCE = 2
LARGEST_SEAM = 1.5
INAUDIBLE = gain(-66)
MONO_IN_EACH_SPEAKER = gain(-3)
# Sounds that tell the player something, and must be heard through any speaker.
CUES = (Kind.HEARTBEAT, Kind.BUTTON, Kind.STRIKE, Kind.JAWS)
SMALL_SPEAKERS = signal.butter(4, 400, "highpass", fs=RATE, output="sos")
LARGEST_LOSS_ON_SMALL_SPEAKERS = 4

HABITATS = {
    "north_america": "rattlesnake",
    "south_america": "viper",
    "africa": "mamba",
    "asia": "cobra",
    "australia": "elapid",
}


def chorus_part(continent, number):
    return f"{continent}_chorus_{number % 6 + 1}"


@cache
def load(name):
    return read_ogg(FOLDER / f"{name}.ogg")


def stereo(name):
    """A mono sound goes to both speakers 3 dB down, as the game's audio device pans it."""
    x = load(name)
    return x if x.ndim == 2 else np.column_stack([x, x]) * MONO_IN_EACH_SPEAKER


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

    Everything plays at full volume, which is louder than the game ever plays the fight loop.
    """
    end = strike + 0.25
    t = clock(end + 4)
    chorus = partial(chorus_part, continent)

    def loop(name, times, volumes):
        return 0, 1, np.resize(stereo(name), (len(t), 2)) * np.interp(t, times, volumes)[:, None]

    shots = [(at, f"{continent}_step_{i % 4 + 1}") for i, at in enumerate(np.arange(0, 6, 0.37))]
    shots += [(at, "heartbeat_first") for at in np.arange(6, end, 0.4)]
    shots += [(at, "heartbeat_second") for at in np.arange(6.3, end, 0.4)]
    shots += [(1, f"{continent}_call_1"), (5.5, f"{continent}_call_2")]
    shots += [(at, chorus(i)) for i, at in enumerate(np.arange(0.5, end, 2.2))]
    shots += [(6, f"{family}_wake_1"), (6.5, f"{family}_wake_sting"), (end, outcome)]
    if family != "spider":
        shots += [(strike, f"{family}_{part}") for part in ("mouth", "strike_start", "jaws")]
        shots += [(8, f"{family}_mouth"), (strike + 0.05, f"{family}_strike_end")]
    return layer(
        loop(f"{continent}_music", [6, 7], [1, 0]),
        loop(f"{continent}_bed", [6, 7], [0.6, 0.4]),
        loop(f"{family}_approach", [6, 7], [1, 0]),
        loop(f"{family}_fight", [7, 7.33, end, end + 0.01], [0, 1, 1, 0]),
        *((at, 1, stereo(name)) for at, name in shots),
    )


def results(continent):
    """A catch that brings coins, an achievement and the level's end, close on one another."""
    t = clock(12)
    chorus = partial(chorus_part, continent)
    bed = np.resize(load(f"{continent}_bed"), (len(t), 2)) * 0.4
    shots = [(0, "outcome_caught_2"), (0.8, "coins_big"), (2, "achievement_ribbon")]
    shots += [(3.1, "achievement_fanfare"), (5, "level_won"), (6.5, "coin_shower")]
    shots += [(7, "rating_stars"), *((8 + i * 0.12, f"coin_tick_{i % 6 + 1}") for i in range(12))]
    shots += [(at, chorus(i)) for i, at in enumerate(np.arange(0.3, 12, 1.9))]

    return layer((0, 1, bed), *((at, 1, stereo(name)) for at, name in shots))


def worst_peak():
    encounters = (
        encounter(continent, family, outcome, strike)
        for continent, snake in HABITATS.items()
        for family in (snake, "spider")
        for outcome in ("outcome_bitten", "outcome_caught_1")
        for strike in (8.8, 9.55, 10.3)
    )
    return max(peak(x) for x in (*encounters, *(results(c) for c in HABITATS)))


def lost_on_small_speakers(x, kind):
    """How much loudness a laptop's speakers, which give little below 400 Hz, would take away."""
    return loudness(x, kind.loops) - loudness(signal.sosfilt(SMALL_SPEAKERS, x, axis=0), kind.loops)


def faults(sounds):
    for sound in sounds:
        x, kind = load(sound.name), sound.kind
        if peak(x) > HIGHEST_PEAK:
            yield f"{sound.name} peaks at {peak(x):.1f} dBFS"
        if abs((error := loudness(x, kind.loops) - kind.loudness)) > LOUDNESS_TOLERANCE:
            yield f"{sound.name} is {error:+.1f} dB from the loudness of its kind"
        if kind.loops and seam(x) > LARGEST_SEAM:
            yield f"{sound.name} clicks where it repeats ({seam(x):.1f})"
        lost = lost_on_small_speakers(x, kind) if kind in CUES else 0
        if lost > LARGEST_LOSS_ON_SMALL_SPEAKERS:
            yield f"{sound.name} loses {lost:.1f} LU on small speakers"
    if (worst := worst_peak()) > HIGHEST_PEAK:
        yield f"an encounter or its results peak at {worst:.1f} dBFS"
