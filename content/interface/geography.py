"""The world's coastlines, and the two projections in which the game draws them."""

from pathlib import Path

import numpy as np

from svg import circle, ellipse, group, line, path, points, stroked, through


def coastlines():
    rings = (Path(__file__).parent / "coastlines.txt").read_text().splitlines()
    return [points(ring) for ring in rings if not ring.startswith("#")]


def on_chart(longitude, latitude):
    """Miller's projection, placed so that each continent lies under its entry on the level map."""
    north = 1.25 * np.arcsinh(np.tan(0.8 * np.radians(latitude)))
    return 230 + 1.42 * np.asarray(longitude), 172 - 99 * north


def chart_land():
    outlines = (through(zip(*on_chart(*ring.T))) for ring in coastlines())
    return path("".join(outlines), fill_rule="evenodd")


def globe_land(radius, facing=-25):
    """The land of the hemisphere round the longitude `facing`."""
    outlines = []
    for ring in coastlines():
        longitude, latitude = np.radians(ring - (facing, 0)).T
        if (np.cos(longitude) > 0).any():
            # What lies behind the globe is pressed onto its rim.
            across = np.sin(np.clip(longitude, -np.pi / 2, np.pi / 2)) * np.cos(latitude)
            outlines.append(through(zip(radius * across, -radius * np.sin(latitude))))
    return path("".join(outlines))


def globe_grid(radius, width):
    parallels = (
        line(f"M{-radius * np.cos(a)} {radius * np.sin(a)}H{radius * np.cos(a)}", width)
        for a in np.radians((-35, 0, 35))
    )
    meridians = (ellipse(0, 0, radius * share, radius, **stroked(width)) for share in (0.35, 0.75))
    return group(*parallels, *meridians, circle(0, 0, radius, **stroked(width)))
