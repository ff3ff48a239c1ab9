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
# How the game's audio device pans a mono sound, as measured in the mix of `playtest listen`.
MONO_IN_EACH_SPEAKER = gain(-4.5)
# The loops are tried at several places, since where their peaks meet the others' matters. Under a
# treasure the music plays on at full beneath the coin shower and the ribbon, which always come
# half a second apart, so there the music is tried more closely.
LOOP_OFFSETS = np.arange(4) * 2.3
TREASURE_LOOP_OFFSETS = np.arange(16) * 0.6
# The sounds that the game plays under full volume, by the ends of their names, as it sets them in
# src/scenes/continent/creature_templates.cpp and src/scenes/level_screen_builder.cpp.
VOLUMES = {"_mouth": 0.9, "achievement_ribbon": 0.85}
# The mix's ceiling is of its true peak, between the samples as a speaker's converter draws it.
OVERSAMPLING = 4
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


def tick(number):
    return f"coin_tick_{number % 6 + 1}"


def chorus_part(continent, number):
    return f"{continent}_chorus_{number % 6 + 1}"


@cache
def load(name):
    return read_ogg(FOLDER / f"{name}.ogg")


def stereo(name):
    """A mono sound goes to both speakers, lowered as the game's audio device pans it."""
    x = load(name)
    return x if x.ndim == 2 else np.column_stack([x, x]) * MONO_IN_EACH_SPEAKER


def played(name):
    """A sound as the game plays it: in both speakers, and at its volume."""
    return stereo(name) * next((v for end, v in VOLUMES.items() if name.endswith(end)), 1)


def peak(x):
    return 20 * np.log10(magnitude(x).max())


def true_peak(x):
    return peak(signal.resample_poly(x, OVERSAMPLING, 1, axis=0))


def seam(x):
    """The click where a loop repeats, against the sharpest edge in the 50 ms on either side."""
    near = samples(0.05)
    edges = magnitude(np.diff(np.concatenate([x[-near:], x[:near]]), 2, axis=0))
    joint = slice(near - 3, near + 1)
    return edges[joint].max() / max(np.delete(edges, joint).max(), INAUDIBLE)


def looped(name, length, offset):
    return np.roll(np.resize(stereo(name), (length, 2)), samples(offset), axis=0)


def encounter(continent, family, outcome, strike, offset=0):
    """A walk, a wake-up at 6 s and a fight at full danger, with a strike at `strike` seconds.

    Everything plays at full volume, which is louder than the game ever plays the fight loop.
    """
    end = strike + 0.25
    t = clock(end + 4)
    chorus = partial(chorus_part, continent)

    def loop(name, times, volumes):
        return 0, 1, looped(name, len(t), offset) * np.interp(t, times, volumes)[:, None]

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
        *((at, 1, played(name)) for at, name in shots),
    )


def results(continent):
    """A catch whose coins count up, pour and bring an achievement, then the level's end."""
    t = clock(14)
    chorus = partial(chorus_part, continent)
    bed = np.resize(load(f"{continent}_bed"), (len(t), 2)) * 0.4
    shots = [(0, "outcome_caught_2"), *((0.5 + i * 0.1, tick(i)) for i in range(8))]
    shots += [(1.3, "coins_big"), (2.8, "coin_shower"), (3.3, "achievement_ribbon")]
    shots += [(4.3, "achievement_fanfare"), (7, "level_won"), (8.5, "coins_big")]
    shots += [(9, "rating_stars")]
    shots += [(at, chorus(i)) for i, at in enumerate(np.arange(0.3, 14, 1.9))]
    return layer((0, 1, bed), *((at, 1, played(name)) for at, name in shots))


def treasure(continent, family, offset):
    """A treasure dug up on the walk, where nothing is lowered, and the achievement it brings."""
    t = clock(12)

    def loop(name, volume):
        return 0, volume, looped(name, len(t), offset)

    shots = [(0, "treasure_found"), *((0.6 + i * 0.1, tick(i)) for i in range(48))]
    shots += [(5.5, "coins_big"), (7, "coin_shower"), (7.5, "achievement_ribbon")]
    shots += [(8.5, "achievement_fanfare"), (2, f"{continent}_call_1")]
    shots += [(6, chorus_part(continent, 0))]
    return layer(
        loop(f"{continent}_music", 1),
        loop(f"{continent}_bed", 0.6),
        loop(f"{family}_approach", 1),
        *((at, 1, played(name)) for at, name in shots),
    )


def worst_peak():
    encounters = (
        encounter(continent, family, outcome, strike, offset)
        for continent, snake in HABITATS.items()
        for family in (snake, "spider")
        for outcome in ("outcome_bitten", "outcome_caught_1")
        for strike in (8.8, 9.55, 10.3)
        for offset in LOOP_OFFSETS[:2]
    )
    treasures = (
        treasure(continent, snake, offset)
        for continent, snake in HABITATS.items()
        for offset in TREASURE_LOOP_OFFSETS
    )
    return max(true_peak(x) for x in (*encounters, *treasures, *(results(c) for c in HABITATS)))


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
        yield f"an encounter, its results or a treasure peak at {worst:.1f} dBTP"
