"""Makes assets/sounds/ and checks the result. Arguments are patterns of names, such as 'asia_*'."""

import inspect
import sys
import zlib
from concurrent.futures import ProcessPoolExecutor
from fnmatch import fnmatch
from pathlib import Path

import numpy as np

import beds
import check
import creatures
import fanfares
import footsteps
import music
import props
import suspense
import wildlife
from master import FOLDER, master, write_ogg

sys.path.append(str(Path(__file__).resolve().parents[1]))
import record  # noqa: E402

SOUNDS = [
    sound
    for group in (music, beds, suspense, fanfares, wildlife, creatures, footsteps, props)
    for sound in group.SOUNDS
]
WORKERS = 3  # Each holds every part of a piece of music in memory.


def make(sound):
    np.random.seed(zlib.crc32(sound.name.encode()))
    write_ogg(sound.path, master(sound.make(), sound.kind), sound.kind)


def main(patterns):
    chosen = [
        sound for sound in SOUNDS if any(fnmatch(sound.name, pattern) for pattern in patterns)
    ]
    if not chosen:
        sys.exit(f"No such sound: {' '.join(patterns)}")
    FOLDER.mkdir(parents=True, exist_ok=True)
    with ProcessPoolExecutor(WORKERS) as pool:
        list(pool.map(make, chosen))
    if faults := list(check.faults(chosen)):
        sys.exit("\n".join(faults))
    # All of them, so that the shared code leaves out every module that only some sounds use.
    for sound in SOUNDS:
        record.note(sound.path, [inspect.getsourcefile(getattr(sound.make, "func", sound.make))])
    print(f"Made {len(chosen)} sounds")


if __name__ == "__main__":
    main(sys.argv[1:] or ["*"])
