"""Snakes that follow a curve from the tail to the neck."""

import numpy as np

from canvas import GOLD
from svg import at, circle, clipped, ellipse, group, line, mirrored, path, points, spline, through

# Heads look along +x from a neck that is 18 units thick.
HEAD_FROM_ABOVE = "M-3-8C2-10 4-16 13-15C22-14 33-8 36-3V3C33 8 22 14 13 15C4 16 2 10-3 8Z"
GAPING_HEAD = (
    "M-3-9C5-12 10-20 21-23C27-28 35-28 39-26C44-27 49-28 52-25C54-23 53-20 50-18"
    "C41-13 28-8 18 1C25 7 35 13 43 18C46 20 44 24 40 23C29 22 18 18 10 14C5 11 1 9-3 9Z"
)
GAPE = "M14 1L46-18C35-8 32 5 39 18Z"
GAPING_FANGS = "M45-17C50-10 50-2 45 6C45-2 43-9 39-14ZM39 17L39 10L35 14ZM33 13L33 7L29 10Z"
GAPING_TONGUE = "M24 3C36 2 42 13 54 9M54 9L63 3M54 9L64 12"
ROW_OF_SCALES = "".join(f"M{start}q-3 1.7 0 3.4" for start in ("0-9.7", "2-6.7", "0-3.7", "2-.7"))
# The head alone, as an emblem.
STRIKING_HEAD = at(
    -46, 3, path(GAPING_HEAD), path(GAPING_FANGS), ellipse(34, -20, 4, 2.6, fill="black"), scale=1.6
)


class Serpent:
    def __init__(self, course, girth):
        self.spine = spline(course)
        along = np.linspace(0, 1, len(self.spine))
        self.radius = girth / 2 * np.interp(along, (0, 0.15, 0.4, 0.75, 1), (0.06, 0.6, 1, 1, 0.78))
        tangent = np.gradient(self.spine, axis=0)
        self.step = np.hypot(*tangent.T).mean()
        self.heading = np.degrees(np.arctan2(tangent[:, 1], tangent[:, 0]))
        self.side = tangent[:, ::-1] * (-1, 1) / np.hypot(*tangent.T)[:, None]

    def band(self, start=-1, end=1):
        """The outline of a stripe along the body, whose flanks are at -1 and 1."""
        reach = self.side * self.radius[:, None]
        return through([*(self.spine + start * reach), *(self.spine + end * reach)[::-1]])

    def marks(self, spacing, mark):
        """Repeats a mark, drawn for a body of radius 10, every `spacing` radii along the body."""
        marks, i = [], 0.0
        while i < len(self.spine):
            j = int(i)
            marks.append(at(*self.spine[j], mark, turn=self.heading[j], scale=self.radius[j] / 10))
            i += max(spacing * self.radius[j] / self.step, 0.5)
        return "".join(marks)

    def at_neck(self, *parts):
        return at(*self.spine[-1], *parts, turn=self.heading[-1], scale=self.radius[-1] / 9)

    def silhouette(self):
        eyes = at(0, 0, mirrored(ellipse(8, -20, 2.4, 3.6, fill="black")), turn=90)
        tongue = line("M35 0H46L54-5M46 0L54 5", 3)
        return path(self.band()) + self.at_neck(path(HEAD_FROM_ABOVE), eyes, tongue)

    def diamonds(self, **style):
        return self.marks(1.9, path("M-8 0L0-6L8 0L0 6Z", **style))

    def cast(self, canvas, metal=GOLD, bevel=2):
        canvas.metal(self.silhouette(), metal, bevel, engraving=self.diamonds())

    def paint_striking(self, canvas, skin="#3f8f3a", marking="#14381c", belly="#e9cf7c"):
        """Paints the snake from the side, in full colour, with its jaws open."""
        bevel = self.radius.max()
        canvas.solid(
            self.at_neck(path(GAPE, fill="#8c1f26"), line(GAPING_TONGUE, 2, "#d8343a")), 1.5, 0.1
        )
        canvas.solid(self.at_neck(path(GAPING_FANGS, fill="#fff6df")), 1, shadow=0.5)
        body = path(self.band(), fill=skin) + clipped(
            "body",
            path(self.band()),
            self.marks(2, path("M-9-4L0-12L9-4L0 3Z", fill=marking, stroke=belly, stroke_width=1)),
            self.marks(0.4, line(ROW_OF_SCALES, 0.5, "black", opacity=0.35)),
            path(self.band(0.42, 1), fill=belly),
            self.marks(0.45, line("M0 4.5V10", 0.6, "#7a5a22")),
        )
        head = path(GAPING_HEAD, fill=skin) + clipped(
            "head",
            path(GAPING_HEAD),
            path("M-4 4C8 4 14 8 22 9L46 21V30H-4Z", fill=belly),
            line("M51-18C41-13 28-8 18 1L43 18", 3.4, belly),
            path("M30-21C22-18 10-12 4-3C14-7 24-12 32-16Z", fill=marking),
            circle(48, -23, 1, fill=marking),
        )
        canvas.solid(body + self.at_neck(head), bevel, gloss=0.25, shadow=1.6)
        eye = group(
            ellipse(0, 0, 4.2, 3.3, fill="#ffc21f", stroke="#1a1204", stroke_width=0.8),
            ellipse(0.4, 0, 0.9, 3, fill="#120a02"),
            circle(-1.5, -0.8, 0.7),
            line("M-6-4.6L5.5-1.8", 2.2, marking),
        )
        canvas.paint(self.at_neck(at(34, -20, eye, turn=-8)))


def coiled(size):
    """The game's crest: a snake in an S, centred on the origin and `size` units high."""
    course = points("-30,30 -12,43 14,40 24,22 4,6 -18,-6 -21,-25 -5,-35 7,-33")
    return Serpent(course * size / 100, girth=0.17 * size)
