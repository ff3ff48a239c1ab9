"""Draws the interface's pictures. Name some of the groups below to draw only those."""

import sys
from concurrent.futures import ProcessPoolExecutor
from importlib import import_module

GROUPS = ("overlays", "titles", "achievements", "frames", "world_map", "buttons", "badges", "hud")


def draw(group):
    import_module(group).make()


def main():
    chosen = sys.argv[1:] or GROUPS
    if unknown := set(chosen) - set(GROUPS):
        sys.exit(f"No such pictures: {' '.join(unknown)} (choose from {' '.join(GROUPS)})")
    with ProcessPoolExecutor(max_workers=3) as pool:
        list(pool.map(draw, chosen))


if __name__ == "__main__":
    main()
