"""Panels, frames and the leather backdrop."""

import numpy as np

import emblems
from canvas import BRASS, BROWN, DARK, Canvas, fade
from serpent import coiled
from svg import around, at, circle, group, line, mirrored, path, rect, star, stroked

THREAD = "#a58150"
CORNER = path("M0 2Q0 0 2 0H22L18 5C12 5 13 9 10 10C9 13 5 12 5 18L0 22Z")
CORNER_ENGRAVING = line("M9 2.4H17M2.4 9V17", 0.6)


def inset(canvas, margin, radius=0, **style):
    """The canvas's rectangle, shrunk on every side."""
    x, y = canvas.origin
    width, height = canvas.width - 2 * margin, canvas.height - 2 * margin
    return rect(x + margin, y + margin, width, height, radius, **style)


def in_corners(canvas, margin, part, scale=1):
    """Repeats a part drawn for the top left corner in all four."""
    x, y = margin - canvas.width / 2, margin - canvas.height / 2
    top = mirrored(at(x, y, part, scale=scale))
    centre = np.array(canvas.origin) + (canvas.width / 2, canvas.height / 2)
    return at(*centre, top, at(0, 0, top, turn=180))


def stitch(canvas, margin, radius):
    seam = inset(canvas, margin, radius, stroke_dasharray="2 1.9", **stroked(0.65, THREAD))
    canvas.solid(seam, bevel=0.4, gloss=0, shadow=0.45)


def bind(canvas, rim=2.4, corner=1.0):
    """Binds the edge of the canvas in brass, with a riveted guard on each corner."""
    canvas.metal(inset(canvas, 1 + rim / 2, 2.5, **stroked(rim)), BRASS, rim / 2, shadow=1.2)
    engraving = in_corners(canvas, 0.5, CORNER_ENGRAVING, corner)
    canvas.metal(in_corners(canvas, 0.5, CORNER, corner), BRASS, 1.1, engraving)
    canvas.metal(in_corners(canvas, 0.5, circle(5, 5, 2), corner), BRASS, 2 * corner, shadow=0.6)


def flourish(width):
    """A rule that swells towards a lozenge at its centre."""
    return mirrored(path(f"M7-.8L{width / 2} 0L7 .8Z"), circle(7, 0, 1.3)) + star(4, 2.2, 4)


def scales(canvas, size=15):
    """Snake scales, to be tooled into leather."""
    x, y = canvas.origin
    arcs = (
        f"M{x + (column - row % 2 / 2) * size} {y + row * size * 0.55}"
        f"q{size * 0.08} {size * 0.4} {size / 2} {size * 0.55}"
        f"q{size * 0.42} {-size * 0.15} {size / 2} {-size * 0.55}"
        for row in range(-1, int(canvas.height / size / 0.55) + 1)
        for column in range(int(canvas.width / size) + 2)
    )
    return line("".join(arcs), 0.8, "#777")


def backdrop():
    canvas = Canvas.wide()
    crest = coiled(190)
    ferns = mirrored(
        at(262, 190, emblems.fern("white"), scale=2.5, turn=-4),
        at(290, 190, emblems.fern("white"), scale=1.7, turn=16),
    )
    seal = group(
        circle(0, 0, 132, fill="black", stroke="white", stroke_width=1.4),
        circle(0, 0, 120, **stroked(0.8)),
        around(60, at(0, -126, star(3, 1.6, 4))),
        group(crest.silhouette(), crest.diamonds(fill="black"), opacity=0.75),
    )
    tooling = scales(canvas) + at(240, 160, ferns, seal)
    canvas.leather(np.ones(canvas.shape), "#38210f", bevel=0.5, tooling=tooling)
    canvas.shade(1.1 - 0.65 * fade(np.hypot(canvas.x - 240, 1.3 * (canvas.y - 150)), 60, 420))
    return canvas


def panel():
    canvas = Canvas(64, 64)
    # The middle is stretched, so it has no grain to smear.
    canvas.paint(inset(canvas, 1.5, 3, fill="#1f120a", opacity=0.92))
    canvas.paint(inset(canvas, 6, 1, opacity=0.35, **stroked(0.5, THREAD)))
    bind(canvas, rim=1.8, corner=0.62)
    return canvas


def frame(width, height, rim=2.4, corner=1.0):
    canvas = Canvas(width, height)
    bind(canvas, rim, corner)
    return canvas


def portrait_frame():
    canvas = Canvas(64, 64)
    canvas.lay("#120a05", 0.85 * fade(canvas.y, 40, 52))
    canvas.paint(inset(canvas, 0.5, **stroked(2, "#120a05")))
    bind(canvas, rim=1.8, corner=0.42)
    return canvas


def plate(width, height):
    """Smoked glass, to keep the map's lettering clear of its coasts and mountains."""
    canvas = Canvas(width, height)
    canvas.paint(inset(canvas, 0.5, 4, fill="#0b0704", opacity=0.66))
    canvas.paint(inset(canvas, 0.5, 4, opacity=0.5, **stroked(0.5, THREAD)))
    return canvas


def slide_frame():
    canvas = Canvas(480, 320, density=2.5, oversampling=1)
    window = rect(9, 9, 462, 249, 3)
    surround = 1 - canvas.mask(window)
    canvas.shadow(surround, 4)
    canvas.leather(surround, "#33200f", bevel=1.5)
    canvas.metal(group(window, **stroked(2)), BRASS, 1)
    canvas.metal(at(240, 258, flourish(120), scale=1.5), BRASS, 1.6)
    # The chevron says that a tap turns the page.
    canvas.metal(line("M455 278L462 286L455 294", 3), BRASS, 1.4)
    bind(canvas)
    return canvas


def rating_panel(width, height, well_top, well_height):
    canvas = Canvas(width, height)
    canvas.leather(inset(canvas, 1.5, 3), BROWN)
    canvas.leather(rect(9, well_top, width - 18, well_height, 4), DARK, 2, sunken=True)
    stitch(canvas, 6.5, 2)
    bind(canvas, corner=0.8)
    return canvas


def make():
    backdrop().save("backdrop.jpg")
    panel().save("panel.png")
    frame(64, 64, corner=0.68).save("frame.png")
    preview = Canvas(268.2, 240)
    preview.paint(inset(preview, 0.5, **stroked(3, "#120a05")))
    bind(preview, rim=3)
    preview.save("preview_frame.png")
    portrait_frame().save("portrait_frame.png")
    plate(161, 47).save("entry_plate.png", exact=True)
    plate(134, 12.5).save("friend_plate.png", exact=True)
    slide_frame().save("slide_frame.png")
    rating_panel(216, 105.5, 36, 52).save("rating_continent.png")
    rating_panel(246.5, 229, 42, 177).save("rating_tour.png")
