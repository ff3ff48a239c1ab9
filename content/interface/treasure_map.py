"""The treasure map: the trail as a loop, with the landmarks that stand at its quarters."""

import numpy as np

import emblems
from canvas import INK, fade
from svg import at, ellipse, group, line, path, points, rect, through

# Where the game moves the cross, measured from the overlay box's top left corner.
CENTRE = np.array([186.53, 120.875])
RADII = np.array([72, 51])

PAPER, SHADE = "#ead7a4", "#a67c44"

CAMP = group(
    path("M-6-17L12-15L22 0H5Z", fill=SHADE),
    path("M-18 0L-6-17L5 0Z", fill=PAPER),
    path("M-10 0L-6-11L-2 0Z", fill=INK),
    path("M-6-17V-24L1-22L-6-20", fill="#a8321c"),
    path("M-27-1C-30-5-26-6-26-10C-22-6-21-4-23-1Z", fill="#d0702a"),
    line("M-30 1L-20-1M-30-1L-20 1M12-15L27 0", 0.8, INK),
)
ARCH = group(
    path("M-19 0L-17-13L-12-24L-2-29L10-27L17-17L20 0H9L8-11L3-18H-4L-8-10L-8 0Z", fill="#c99558"),
    path("M10-27L17-17L20 0H14L13-14Z", fill=SHADE, stroke="none"),
    line("M-17-8H-11M-15-15L-9-14M-8-23L1-24M10-8L17-9M8-19L14-17", 0.6, INK),
)
DEAD_TREE = path(
    "M-9 0C-4-3-3-8-4-13L-12-17L-19-16L-13-19L-16-26L-10-20L-3-17L-5-25L-9-30L-3-27L0-33L0-24L2-18"
    "L9-22L10-30L12-23L19-25L11-19L4-13C3-7 4-3 10 0Z",
    fill="#6b4624",
)
STANDING_STONE = group(
    path("M-12 0L-13-18L-10-30L-3-33L2-27L3 0Z", fill="#bdb094"),
    line(
        "M-5-21a1.5 1.5 0 1 1 1.5 1.5a3.4 3.4 0 1 1 2-5.5M-10-12l2.5-3l2.5 3l2.5-3l2.5 3M-9-7H0",
        0.7,
        INK,
    ),
    *(
        ellipse(*stone, fill="#cdbf9f")
        for stone in ((9, -2, 4, 2.4), (17, -2, 4, 2.4), (13, -6, 4.4, 2.3), (13, -10, 2.8, 2))
    ),
)
# The game's cross sits on the trail, so each landmark stands to one side of its place.
LANDMARKS = (
    (0, CAMP, (0, 29)),
    (0.25, ARCH, (-27, 13)),
    (0.5, DEAD_TREE, (0, -6)),
    (0.75, STANDING_STONE, (24, 15)),
)


def on_trail(position):
    angle = 2 * np.pi * (position + 0.25)
    return CENTRE + RADII * (np.cos(angle), -np.sin(angle))


def trail():
    loop = through(on_trail(position) for position in np.linspace(0, 1, 120))
    arrows = []
    for position in np.arange(0.125, 1, 0.25):
        dx, dy = on_trail(position + 0.01) - on_trail(position - 0.01)
        head = path("M6 0L-4-4.5L-2 0L-4 4.5Z", fill=INK)
        arrows.append(at(*on_trail(position), head, turn=np.degrees(np.arctan2(dy, dx))))
    return (
        line(loop, 7, SHADE, opacity=0.35)
        + line(loop, 1.5, INK, stroke_dasharray="3.5 4")
        + "".join(arrows)
    )


def landmarks():
    parts = []
    for position, drawing, offset in LANDMARKS:
        place = on_trail(position)
        parts.append(at(*place, ellipse(0, 0, 2.6, 2.6, fill=PAPER)))
        parts.append(at(*(place + offset), line("M-23 .5H24", 0.6, INK), drawing, scale=0.95))
    return group(*parts, stroke=INK, stroke_width=0.9)


def countryside():
    hill = line("M-13 0Q-6-9-1-12Q5-8 13 0M0-10L2-5M3-8L5-3M6-5L8-1", 0.8, INK)
    tuft = line("M0 0V-3.5M-1.5 0L-3-2.6M1.5 0L3-2.6", 0.6, INK)
    hills = points("40,82 58,77 76,84 286,177 306,171 322,180 312,82")
    tufts = points(
        "104,78 96,166 150,110 178,120 200,116 222,104 232,138 140,136 "
        "262,70 256,178 38,112 322,110 114,180"
    )
    return group(
        *(at(*spot, hill) for spot in hills),
        *(at(*spot, tuft) for spot in tufts),
        at(292, 88, emblems.palm(INK), scale=0.2),
        at(46, 160, emblems.compass_rose(INK, PAPER), scale=0.38),
        opacity=0.7,
    )


def draw(canvas):
    sheet = canvas.parchment(rect(12, 55, 326.5, 134.5, 3))
    worn = sheet * (0.82 + 0.18 * fade(canvas.noise(2, 2), -1.5, 0))
    canvas.paint(countryside() + trail() + landmarks(), worn)
    folds = sum(np.exp(-np.abs(canvas.x - x) / 2) for x in (120, 230))
    canvas.shade(1 + 0.45 * sheet * canvas.light(0.3 * canvas.noise(16, 4) - 0.9 * folds))
