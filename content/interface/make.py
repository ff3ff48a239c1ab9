"""Draws the interface's pictures. Name some of the groups below to draw only those."""

import sys
from concurrent.futures import ProcessPoolExecutor
from importlib import import_module
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parents[1]))
import record  # noqa: E402

GROUPS = ("overlays", "titles", "achievements", "frames", "world_map", "buttons", "badges", "hud")


WATCHED = None  # what the group drawn in this process reads and writes


def draw(group):
    global WATCHED
    WATCHED = WATCHED or record.watch()
    for files in WATCHED:
        files.clear()
    module = import_module(group)
    module.make()
    reads, writes = WATCHED
    for made in writes:
        record.note(made, [module.__file__, *(reads - writes)], argument=group)


def main():
    chosen = sys.argv[1:] or GROUPS
    if unknown := set(chosen) - set(GROUPS):
        sys.exit(f"No such pictures: {' '.join(unknown)} (choose from {' '.join(GROUPS)})")
    with ProcessPoolExecutor(max_workers=3) as pool:
        list(pool.map(draw, chosen))


if __name__ == "__main__":
    main()
