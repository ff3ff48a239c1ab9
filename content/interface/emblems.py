"""Silhouettes. Emblems are centred and about 100 units across; things that stand on the ground
have their foot at the origin and are about 100 units high."""

import numpy as np

from svg import around, at, circle, ellipse, group, line, mirrored, path, rect, star, stroked

ARROW = path("M-44 0L-4-38V-15H40V15H-4V38Z")
BOLT = path("M16-50L-30 8H-5L-17 50L31-13H5Z")
CROSS = around(2, at(0, 0, path("M-52-5Q0-13 50-9L45 0L53 7Q0 7-47 11Z"), turn=45)) + at(
    0, 0, path("M-52-8Q0-7 52-11L47 1L51 9Q0 12-50 7L-46 0Z"), turn=-45
)
DROP = path("M0-46C10-22 30-4 30 17A30 30 0 0 1-30 17C-30-4-10-22 0-46Z")
TICK = path("M-44 4L-28-11L-12 8L30-38L46-25L-11 40Z")
THUMB = rect(-44, -6, 19, 48, 3) + path(
    "M-19-4C-8-14-2-26 0-42C14-46 20-30 13-12H36C46-12 47 0 41 3C46 8 44 15 38 17"
    "C42 22 39 28 33 30C35 36 31 42 24 42H0C-8 42-12 38-19 38Z"
)
HOURGLASS = (
    rect(-32, -48, 64, 10, 4)
    + rect(-32, 38, 64, 10, 4)
    + mirrored(line("M23-38C23-12 4-10 4 0S23 12 23 38", 6))
    + path("M-13-20H13L0-5ZM0 14L17 34H-17Z")
)
SHIELD = "M0-48C14-40 28-39 41-40C45 6 32 34 0 50C-32 34-45 6-41-40C-28-39-14-40 0-48Z"
LEAF = "M0 0C-20-25-17-65 0-100C17-65 20-25 0 0Z"
LEAFLET = "M0 0C-12-25-10-65 0-100C10-65 12-25 0 0Z"
SPADE_BLADE = path("M-20 10H20V26C20 38 10 47 0 52C-10 47-20 38-20 26Z")
SPADE_SHAFT = "M0-34V14M-11-51H11C11-40 5-35 0-33C-5-35-11-40-11-51Z"


def laurel():
    pair = at(0, 0, path(LEAF), scale=0.18, turn=58) + at(0, 0, path(LEAF), scale=0.18, turn=108)
    sprigs = (at(0, 0, at(0, 42, pair), turn=-turn) for turn in range(22, 140, 16))
    return mirrored(*sprigs, line("M-6 41.6A42 42 0 0 0 31-28", 2))


def compass_rose(light, dark):
    def point(length):
        half = f"M0 0L0-{length}L{length / 7}-{length / 7}Z"
        return path(half, fill=dark) + at(0, 0, path(half, fill=light), flip=True)

    return group(
        circle(0, 0, 36, **stroked(1, light)),
        circle(0, 0, 31, **stroked(1, light)),
        around(32, line("M0-31V-36", 0.8, light)),
        at(0, 0, around(8, point(26)), turn=22.5),
        at(0, 0, around(4, point(36)), turn=45),
        around(4, point(54)),
        circle(0, 0, 3, fill=light),
        stroke=light,
        stroke_width=0.7,
    )


def rays(count, length):
    return around(count, path(f"M0 0L{-length * 1.3 / count} {-length}h{length * 2.6 / count}Z"))


def sparkle(x, y, size):
    return at(x, y, star(size, size / 6, 4, fill="#fffbe6"))


def saguaro(colour):
    arms = "M0-38H-14Q-23-38-23-48V-68M0-50H13Q22-50 22-60V-80"
    return line("M0 0V-93", 14, colour) + line(arms, 11, colour)


def acacia(colour):
    boughs = "M0 0C3-20 0-32-4-42C-14-54-30-60-42-70M-3-40C8-52 26-58 40-70M-6-46L-4-76M18-56L16-76"
    crown = (
        (-42, -73, 27, 6),
        (38, -73, 30, 6),
        (-14, -83, 36, 8),
        (20, -83, 32, 7),
        (0, -90, 24, 5),
    )
    return line(boughs, 5, colour) + group(*(ellipse(*tuft) for tuft in crown), fill=colour)


def palm(colour):
    frond = path("M0 0C14-20 40-18 54 4L45-3L43 3L35-5L32 1L25-5L21 1L15-3L11 2Z", fill=colour)
    fronds = (at(0, 0, frond, turn=turn, scale=0.85) for turn in (-48, -8, 34))
    return line("M0 0Q-3-40 8-74", 6, colour) + at(8, -74, mirrored(*fronds), turn=8)


def bamboo(colour):
    joints = (rect(-3, -20 * i - 18.5, 6, 18, 1.5) for i in range(6))
    tuft = group(*(at(0, 0, path(LEAF), scale=0.22, turn=turn) for turn in (55, 90, 125)))
    return group(*joints, at(2, -80, tuft), at(-2, -60, tuft, flip=True), fill=colour)


def pagoda(colour):
    storey = path("M-17 0V-14H-30Q-38-16-40-24Q-22-20-11-32H11Q22-20 40-24Q38-16 30-14H17V0Z")
    storeys = (at(0, y, storey, scale=size) for y, size in ((0, 1), (-29, 0.82), (-53, 0.64)))
    return group(*storeys, path("M-5-72L0-100L5-72Z"), fill=colour)


def kangaroo(colour):
    return path(
        "M-62 0C-44-4-34-14-28-30C-22-52-4-62 12-64C17-70 19-76 19-82L13-98L23-88L25-100L29-86"
        "C35-84 41-79 44-75C42-71 35-72 30-72C29-62 28-55 24-49L34-42L33-34L29-39L18-42"
        "C15-34 12-30 8-27C8-20 2-13-4-6L20-3V0H-14L-13-17C-24-6-40 2-62 0Z",
        fill=colour,
    )


def fern(colour, leaflets=17):
    """A frond that arches to the right."""
    parts = [line("M0 0Q0-55 28-100", 1.4, colour)]
    for t in np.linspace(0.12, 0.98, leaflets):
        pair = mirrored(
            at(0, 0, path(LEAFLET), turn=62, scale=0.05 + 0.2 * np.sin(np.pi * t**0.8))
        )
        parts.append(at(28 * t * t, -110 * t + 10 * t * t, pair, turn=32 * t))
    return group(*parts, fill=colour)
