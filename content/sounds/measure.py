"""Measures a mix that `playtest listen DIR` recorded: loudness by what the player was doing.

    /usr/bin/python3 content/sounds/measure.py DIR

The sounds that started tell the states apart: the menu music begins the menus, a continent's
music or an approach loop the walk, a wake-up the encounter, and an outcome other than a flight
the results, which last until the walk or the menus begin again.
"""

import csv
import sys
from pathlib import Path

import numpy as np
from scipy import ndimage, signal
from scipy.io import wavfile

from dsp import RATE
from master import FOLDER, K_WEIGHTING, read_ogg

STATES = ("menus", "walk", "encounter", "results")
BLOCK, HOP = round(0.4 * RATE), round(0.1 * RATE)


def state_begun_by(name):
    if name == "menu_music":
        return "menus"
    if name.endswith(("_music", "_approach")):
        return "walk"
    if "_wake_" in name and not name.endswith("_sting"):
        return "encounter"
    if name.startswith("outcome_") and name != "outcome_fled":
        return "results"
    return None


def lufs(power):
    return 10 * np.log10(np.maximum(power, 1e-20)) - 0.691


def integrated(power, inside):
    """ITU-R BS.1770's gated loudness, of the 400 ms blocks that lie wholly inside."""
    sums = np.concatenate([[0], np.cumsum(power)])
    starts = np.arange(0, len(power) - BLOCK, HOP)
    starts = starts[[inside[s : s + BLOCK].all() for s in starts]]
    blocks = (sums[starts + BLOCK] - sums[starts]) / BLOCK
    blocks = blocks[lufs(blocks) > -70]
    if not len(blocks):
        return float("nan")
    return lufs(blocks[lufs(blocks) > lufs(blocks.mean()) - 10].mean())


def k_power(x):
    return (signal.sosfilt(K_WEIGHTING, x.reshape(len(x), -1), axis=0) ** 2).sum(axis=1)


def file_loudness(name, volume):
    """A sound's loudness at the volume that the game gave it."""
    power = k_power(read_ogg(FOLDER / f"{name}.ogg"))
    return integrated(power, np.ones(len(power), bool)) + 20 * np.log10(volume)


def approaches_against_beds(started):
    """Each approach loop that played, against the bed that was playing, as the game set them."""
    bed, pairs = None, set()
    for _, name, volume in started:
        if name.endswith("_bed"):
            bed = (name, volume)
        elif name.endswith("_approach") and bed:
            pairs.add(((name, volume), bed))
    for approach, bed in sorted(pairs):
        difference = file_loudness(*approach) - file_loudness(*bed)
        print(f"{approach[0]} at {approach[1]:.2f}: {difference:+.1f} LU against {bed[0]} at"
              f" {bed[1]:.2f}")


def main(folder):
    rate, mix = wavfile.read(folder / "mix.wav")
    assert rate == RATE
    power = k_power(mix / 32768)
    with open(folder / "sounds.tsv") as table:
        started = [
            (float(row["time"]), row["name"].removeprefix("sounds/"), float(row["volume"]))
            for row in csv.DictReader(table, delimiter="\t")
        ]

    state = np.zeros(len(power), int)  # Indices into STATES; the menus come first.
    for at, name, _ in started:
        if (begun := state_begun_by(name)) is not None:
            state[round(at * RATE) :] = STATES.index(begun)

    print(f"session    {len(power) / RATE:5.0f} s  {integrated(power, state >= 0):6.1f} LUFS")
    for index, name in enumerate(STATES):
        inside = state == index
        share = inside.mean() * 100
        print(f"{name:10s} {inside.sum() / RATE:5.0f} s  {integrated(power, inside):6.1f} LUFS"
              f"  ({share:.0f}% of the time)")

    short_term = lufs(ndimage.uniform_filter1d(power, 3 * RATE))[::HOP]
    results = short_term[state[::HOP] == STATES.index("results")]
    print(f"results, 3 s loudness: quietest tenth under {np.percentile(results, 10):.1f},"
          f" loudest hundredth over {np.percentile(results, 99):.1f} LUFS")

    # A click against the 0.5 s of music before it, both as 100 ms loudness.
    brief = lufs(ndimage.uniform_filter1d(power, RATE // 10))
    rises = [
        brief[i : i + RATE // 5].max() - np.median(brief[i - RATE // 2 : i - RATE // 20])
        for at, name, _ in started
        if name == "button_press" and RATE // 2 < (i := round(at * RATE)) < len(brief)
        if state[i] == STATES.index("menus")
    ]
    if rises:
        print(f"button clicks in the menus: {len(rises)}, {np.median(rises):.1f} LU over the"
              f" music at the median, {min(rises):.1f} LU at the least")
    approaches_against_beds(started)


if __name__ == "__main__":
    main(Path(sys.argv[1]))
