"""The medallions of the continents, the shields of the World Tour and their stars."""

import numpy as np

import emblems
import geography
from canvas import BRASS, BRONZE, DARK, GOLD, IRON, SILVER, Canvas
from svg import around, at, circle, gradient, path, rect, star, stroked

SIZE = 42


def view(sky, sun, *scenery):
    """A landscape 100 units across, for the inside of a medallion."""
    return (
        gradient("sky", *sky) + rect(-50, -50, 100, 82, fill="url(#sky)") + sun + "".join(scenery)
    )


def ground(colour):
    return path("M-50 27Q-15 19 14 25T50 23V50H-50Z", fill=colour)


VIEWS = {
    "north_america": view(
        ("#6b3a7a", "#e8683a", "#ffd27a"),
        circle(14, -6, 13, fill="#fff0b8"),
        path("M-50 30V8L-38 4L-30 14H2L10 4L12-8H26L27-2H34L37 8L50 16V30Z", fill="#a23e24"),
        ground("#3a140c"),
        at(-16, 28, emblems.saguaro("#2a0f0a"), scale=0.62),
    ),
    "south_america": view(
        ("#0d6a5c", "#58b866", "#e8f29a"),
        circle(18, -14, 10, fill="#fbffd0"),
        path("M-50 30V6Q-40-6-28 6Q-14-4-2 8Q12-4 24 6Q38-6 50 4V30Z", fill="#23804a"),
        ground("#082a18"),
        at(-12, 28, emblems.palm("#082a18"), scale=0.64),
        at(20, 30, emblems.fern("#082a18", 9), scale=0.38),
    ),
    "africa": view(
        ("#b8401a", "#f5a02a", "#ffe58a"),
        circle(4, 2, 21, fill="#fff6c8"),
        path("M-50 30V16L-28 10L0 18L30 8L50 14V30Z", fill="#b5651e"),
        ground("#301606"),
        at(0, 27, emblems.acacia("#301606"), scale=0.56),
    ),
    "asia": view(
        ("#2f6f8a", "#9fd0c8", "#f2f4dc"),
        circle(20, -20, 10, fill="#e8503a"),
        path("M-50 30V4Q-38-26-26 0Q-14-14-4 8Q22 4 32-4Q42-16 50 4V30Z", fill="#5f9c96"),
        ground("#0e2c2c"),
        at(8, 26, emblems.pagoda("#0e2c2c"), scale=0.56),
        at(-27, 30, emblems.bamboo("#0e2c2c"), scale=0.62, turn=3),
    ),
    "australia": view(
        ("#24488f", "#6fa8d8", "#ffd9a0"),
        circle(-20, -20, 9, fill="#fff6d8"),
        path("M-46 30L-38 6Q-34 0-24 0L20 2Q30 2 34 10L44 30Z", fill="#d4552a"),
        ground("#3c120a"),
        at(4, 25, emblems.kangaroo("#3c120a"), scale=0.56),
    ),
}

# The metal and the enamel of each row of World Tour ranks.
TOUR_RANKS = ((BRONZE, "#1f5a36"), (SILVER, "#1d4a80"), (GOLD, "#8a1c18"), (GOLD, "#4a1d78"))


def flat(colour):
    return rect(-50, -50, 100, 100, fill=colour)


def medallion(canvas, radius, picture, metal=BRASS):
    """A beaded ring of metal round a picture in enamel, which is drawn 100 units across."""
    inner = radius * 0.81
    canvas.shadow(circle(0, 0, radius), 0.9)
    canvas.enamel(circle(0, 0, inner + 0.5), at(0, 0, picture, scale=inner / 46))
    middle, width = (radius + inner) / 2, radius - inner
    notches = around(36, circle(0, -middle, width / 7))
    canvas.metal(circle(0, 0, middle, **stroked(width)), metal, width / 2, notches, shadow=0.6)


def globe(canvas, radius, metal, sea, y=0):
    canvas.solid(circle(0, y, radius, fill=sea), radius, gloss=0.15, shadow=0.6)
    canvas.paint(at(0, y, geography.globe_grid(radius, radius / 40), opacity=0.3))
    canvas.metal(at(0, y, geography.globe_land(radius)), metal, radius / 20, shadow=radius / 30)
    canvas.metal(circle(0, y, radius, **stroked(radius / 9)), metal, radius / 18, shadow=0.4)


def continent_badge(name):
    canvas = Canvas.centred(SIZE, density=4)
    medallion(canvas, 19.6, VIEWS[name])
    return canvas


def shield(metal, colour, scale=0.39):
    canvas = Canvas.centred(SIZE, density=4)
    outline = at(0, -0.5, path(emblems.SHIELD), scale=scale)
    canvas.shadow(outline)
    canvas.enamel(outline, flat(colour))
    canvas.metal(at(0, -0.5, path(emblems.SHIELD, **stroked(7)), scale=scale), metal, 1.4)
    return canvas


def tour_badge(rank):
    metal, colour = TOUR_RANKS[rank]
    highest = rank == len(TOUR_RANKS) - 1
    canvas = Canvas.centred(SIZE, density=4)
    if highest:
        canvas.metal(star(20.6, 16, 16), metal, 2)
    canvas.place(shield(metal, colour), 0, 0, 0.86 if highest else 1)
    globe(canvas, 8.6 if highest else 10, metal, "#12343c", y=-2)
    return canvas


def stars(count):
    """An arc of stars along the lower rim of a badge."""
    canvas = Canvas.centred(SIZE, density=4)
    angles = np.radians(31) * (np.arange(count) - (count - 1) / 2)
    row = [(15.4 * np.sin(angle), 15.4 * np.cos(angle)) for angle in angles]
    canvas.paint("".join(at(x, y, star(4.7, 2.2, **stroked(1.5, "#170b03"))) for x, y in row))
    canvas.metal("".join(at(x, y, star(4.7, 2.2)) for x, y in row), GOLD[1:], 3, shadow=0)
    return canvas


def big_star(earned):
    canvas = Canvas.centred(SIZE, density=4)
    outline = at(0, 1.3, star(16.2, 7.7))
    if earned:
        canvas.metal(outline, GOLD, 22, shadow=1.2)
        canvas.paint(emblems.sparkle(-4.4, -4.2, 4))
    else:
        canvas.enamel(outline, flat("#170d07"))
        canvas.metal(at(0, 1.3, star(15.8, 7.5, **stroked(1.2))), IRON, 0.6)
    return canvas


def make():
    for name in VIEWS:
        continent_badge(name).save(f"badge_{name}.png")
    for rank in range(len(TOUR_RANKS)):
        tour_badge(rank).save(f"tour_badge_{rank + 1}.png")
    shield(IRON, DARK, scale=0.33).save("tour_badge_empty.png")
    for count in range(1, 6):
        stars(count).save(f"stars_{count}.png")
    big_star(earned=True).save("star.png")
    big_star(earned=False).save("star_empty.png")
