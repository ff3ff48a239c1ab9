"""Brings each sound to its place in the mix, and writes and reads Ogg Vorbis."""

import subprocess
from dataclasses import dataclass
from enum import Enum
from pathlib import Path
from typing import Callable

import numpy as np
from scipy import ndimage, signal

from dsp import RATE, band, gain, samples

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "sounds"
LOWEST, HIGHEST = 35, 16000


class Kind(Enum):
    """The mix of the whole game: loudness in LUFS, highest peak in dBFS, and whether it loops.

    The game plays beds at 0.6 on the walk and 0.4 in encounters and on the results, so a bed is
    mastered 4 to 8 dB above where it is heard. One creature lies ahead at a time, and its
    approach loop is as loud as the walking bed. A fanfare stays within about 8 LU of the bed
    beneath it. Much of an encounter sounds at once, and a treasure can be dug up while the music
    plays on, hence the low peaks.
    """

    MENU_MUSIC = (-18, -5, True)
    MUSIC = (-20, -9, True)
    BED = (-17, -8, True)
    CHORUS = (-21, -8, False)
    APPROACH = (-21, -8, True)
    FIGHT = (-20, -8, True)
    CALL = (-22, -8, False)
    STEP = (-27, -9, False)
    HEARTBEAT = (-22, -7, False)
    WAKE = (-18, -5, False)
    MOUTH = (-21, -8, False)
    STRIKE = (-20, -8, False)
    JAWS = (-20, -8, False)
    STING = (-17, -7, False)
    OUTCOME = (-16, -8, False)
    FANFARE = (-17, -9, False)
    COINS = (-19, -8, False)
    TICK = (-24, -11, False)
    BUTTON = (-23, -6, False)

    def __init__(self, loudness, ceiling, loops):
        self.loudness, self.ceiling, self.loops = loudness, ceiling, loops


@dataclass(frozen=True)
class Sound:
    name: str
    kind: Kind
    make: Callable[[], np.ndarray]

    @property
    def path(self):
        return FOLDER / f"{self.name}.ogg"


def variants(name, kind, make, count):
    """Takes of one random sound, numbered from 1."""
    return [Sound(f"{name}_{number}", kind, make) for number in range(1, count + 1)]


# ITU-R BS.1770's K-weighting, at 44.1 kHz.
K_WEIGHTING = [
    [1.530841, -2.650980, 1.169079, 1, -1.663655, 0.712595],
    [1, -2, 1, 1, -1.989170, 0.989199],
]


def loudness(x, sustained):
    """LUFS: of all but the pauses if the sound is sustained, else of its loudest 0.4 s."""
    window = samples(0.4)
    power = (signal.sosfilt(K_WEIGHTING, x.reshape(len(x), -1), axis=0) ** 2).sum(axis=1)
    blocks = ndimage.uniform_filter1d(np.pad(power, window // 2), window)
    return (
        10 * np.log10(blocks[blocks > blocks.mean() / 10].mean() if sustained else blocks.max())
        - 0.691
    )


def at_loudness(x, target, sustained):
    return x * gain(target - loudness(x, sustained))


def magnitude(x):
    return np.abs(x).reshape(len(x), -1).max(axis=1)


def limit(x, ceiling):
    """Ducks smoothly round every peak above the ceiling."""
    window = samples(0.008) | 1
    allowed = 1 / np.maximum(magnitude(x) / gain(ceiling), 1)
    allowed = ndimage.minimum_filter1d(allowed, window, mode="wrap")
    return (x.T * ndimage.uniform_filter1d(allowed, window, mode="wrap")).T


def trim(x):
    """Cuts off the inaudible tail and brings both ends to rest."""
    level = magnitude(x)
    x = x[: np.flatnonzero(level > level.max() * gain(-54))[-1]]
    corners = [0, samples(0.0005), len(x) * 0.9, len(x) - 1]
    return (x.T * np.interp(np.arange(len(x)), corners, [0, 1, 1, 0])).T


def master(x, kind):
    if kind.loops:
        x = band(x, LOWEST, HIGHEST, order=3)
    else:
        # `band` would carry the ringing of the attack round to the end.
        x = trim(
            signal.sosfilt(
                signal.butter(3, (LOWEST, HIGHEST), "bandpass", fs=RATE, output="sos"), x, axis=0
            )
        )
    for _ in range(3):  # Limiting takes some loudness away again.
        x = limit(at_loudness(x, kind.loudness, kind.loops), kind.ceiling)
    return x


# The codec's quality: lower for beds, whose noise costs the most bits and hides what is lost.
QUALITY = {Kind.BED: 1, Kind.CHORUS: 1}


def write_ogg(path, x, kind):
    channels = 2 if x.ndim == 2 else 1
    quality = QUALITY.get(kind, 2 if channels == 2 else 4)
    command = ["oggenc", "--quiet", "--raw", f"--raw-chan={channels}", f"--raw-rate={RATE}"]
    command += [f"--quality={quality}", "--serial=1", f"--output={path}", "-"]
    subprocess.run(command, input=np.round(x * 32767).astype("<i2").tobytes(), check=True)


def read_ogg(path):
    wave = subprocess.run(
        ["oggdec", "--quiet", "--output=-", path], capture_output=True, check=True
    ).stdout
    channels, header = wave[22], 44
    return np.frombuffer(wave[header:], "<i2").reshape(-1, channels).squeeze() / 32768
