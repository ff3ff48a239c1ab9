"""The chart behind the level selection: dark, so that gold lettering reads anywhere on it."""

import numpy as np

import emblems
from canvas import Canvas, fade, ramp
from geography import chart_land, on_chart
from svg import around, at, circle, group, line, path, spline, through

GILT = "#c9a45c"
SEA = ("#06141a", "#0f2c33", "#1c4a4c", "#35706a")

# Places are (longitude, latitude).
WASHES = (
    ((-105, 38), 62, "#8a4e2a"),
    ((-60, -10), 48, "#3f6a2e"),
    ((18, 8), 56, "#96702a"),
    ((102, 30), 58, "#4a7050"),
    ((134, -25), 36, "#94422a"),
    ((-42, 76), 30, "#7f8576"),
)
RANGES = (
    ((-148, 64), (-128, 58), (-114, 47), (-106, 37), (-102, 24)),
    ((-75, 4), (-76, -9), (-68, -18), (-69, -32), (-71, -46)),
    ((46, 36), (66, 35), (78, 35), (88, 30), (100, 30)),
    ((59, 66), (58, 54)),
    ((80, 44), (96, 50), (116, 54)),
    ((39, 11), (35, -2), (30, -16), (27, -28)),
    ((145, -20), (149, -28), (147, -35)),
    ((8, 46), (23, 46)),
    ((-6, 31), (5, 33)),
)
PLANTS = (
    (emblems.saguaro, ((-112, 32), (-97, 32), (-117, 39))),
    (emblems.palm, ((-66, 0), (-58, -4), (-50, -9), (-64, -11), (-55, -17), (-44, -13), (103, 15))),
    (emblems.acacia, ((0, 12), (24, 10), (20, -14), (22, -26))),
    (emblems.pagoda, ((111, 25), (78, 16))),
    (emblems.kangaroo, ((124, -28),)),
)
ROUTE = (
    ((-108, 30), (-116, 8), (-98, -10), (-62, -8)),
    ((-62, -8), (-30, -20), (-4, -14), (24, -4)),
    ((24, -4), (58, -4), (84, 4), (104, 27)),
    ((104, 27), (134, 18), (150, -2), (135, -23)),
)


def charted(places, samples):
    return spline([on_chart(*place) for place in places], samples)


def mountains(random):
    peak = path("M-4 0L0-6L4 0Z", fill="#b3935a") + path("M0-6L4 0H.6L1-2.5Z", fill="#33200e")
    peak += line("M-4.4 .4L0-6L4.4 .4", 0.5, "#24150a")
    spots = np.vstack([charted(places, 4 * len(places) - 2) for places in RANGES])
    spots += random.uniform(-2, 2, spots.shape)
    spots = spots[np.argsort(spots[:, 1])]
    return group(
        *(at(x, y + 2, peak, scale=random.uniform(0.7, 1.2)) for x, y in spots), opacity=0.75
    )


def forests(random, land, canvas):
    """Firs, scattered over whatever land lies in the northern forest belt."""
    fir = path("M0-6L1.6-3H.9L2.3-.8H.4V.5H-.4V-.8H-2.3L-.9-3H-1.6Z")
    x, y = on_chart(random.uniform(-160, 170, 420), random.uniform(49, 66, 420))
    rows, columns = (
        np.array([y - canvas.origin[1], x - canvas.origin[0]]) * canvas.density
    ).astype(int)
    inland = canvas.depth(land)[rows, columns] > 5
    return group(
        *(at(*spot, fir) for spot in zip(x[inland], y[inland])), fill="#1d2410", opacity=0.55
    )


def sea_serpent():
    humps = "M-34 0C-32-13-18-13-16 0H-21C-22-7-28-7-29 0ZM-10 0C-8-17 8-17 10 0H4C3-9-3-9-4 0Z"
    neck = "M16 0C14-12 16-25 27-25L38-21L30-19L36-15L26-17C22-14 22-6 23 0Z"
    tail = "M-40 0C-40-6-43-9-49-11C-46-7-45-4-45 0Z"
    waves = "M-52 2" + "q3-2.5 6 0" * 14
    return path(humps + neck + tail, fill=GILT) + line(waves, 0.7, GILT)


def ship():
    hull = "M-17-5H-9V-3H12L22-7L13 3H-13Z"
    sails = "M-9-6Q-5-13-9-21H-1Q3-13-1-6ZM1-6Q6-16 1-27H9Q15-16 10-6ZM13-22L21-9L14-7Z"
    return path(hull + sails, fill=GILT) + line(
        "M-5-3V-25M5-3V-31h5M-22 5" + "q3-2.5 6 0" * 8, 0.7, GILT
    )


def navigation_lines():
    meridians = (f"M{on_chart(degrees, 0)[0]} -20V340" for degrees in range(-260, 360, 20))
    parallels = (f"M-120 {on_chart(0, degrees)[1]}H600" for degrees in range(-60, 90, 20))
    rhumbs = around(16, line("M0-30V-800", 0.35, GILT))
    return group(
        line("".join([*meridians, *parallels]), 0.4, GILT),
        at(34, 148, rhumbs),
        at(540, 110, rhumbs),
        opacity=0.2,
    )


def make():
    canvas, random = Canvas.wide(), np.random.default_rng(5)
    land = canvas.mask(chart_land())
    offshore, inland = canvas.depth(1 - land), canvas.depth(land)

    canvas.lay(ramp(SEA, 0.36 + 0.34 * np.exp(-offshore / 9) + 0.04 * canvas.noise(70, 5)), 1)
    for distance, strength in ((2, 0.3), (4.4, 0.19), (7.6, 0.1)):
        canvas.lay(
            "#8fc0a8", strength * fade(np.abs(canvas.blur(offshore, 0.5) - distance), 0.5, 0.1)
        )
    canvas.paint(navigation_lines())

    canvas.shadow(land, 1.6, 0.7)
    canvas.lay("#66502c", land)
    for place, radius, colour in WASHES:
        x, y = on_chart(*place)
        canvas.lay(
            colour, land * fade(np.hypot(canvas.x - x, canvas.y - y), 1.3 * radius, 0.4 * radius)
        )
    relief = canvas.light(canvas.rounded(land, 2) + 0.5 * canvas.noise(12, 4))
    canvas.shade(1 + land * (0.45 * relief + 0.22 * np.exp(-inland / 3) - 0.08))
    canvas.paint(group(chart_land(), fill="none", stroke=GILT, stroke_width=0.5, opacity=0.85))

    plants = (
        at(*on_chart(*spot), draw("#24150a"), scale=0.11)
        for draw, spots in PLANTS
        for spot in spots
    )
    canvas.paint(forests(random, land, canvas) + mountains(random) + group(*plants, opacity=0.7))
    route = (
        line(through(charted(leg, 40), False), 1.1, "#e0603a", stroke_dasharray="2.5 3")
        for leg in ROUTE
    )
    camps = (circle(*on_chart(*leg[0]), 1.8, fill="#e0603a") for leg in ROUTE)
    canvas.paint(group(*route, *camps, opacity=0.8))
    rose = emblems.compass_rose(GILT, "#0c2026")
    canvas.paint(
        group(
            at(34, 148, rose, scale=0.55),
            at(540, 110, rose, scale=0.7),
            at(246, 254, sea_serpent(), scale=0.7),
            at(-62, 230, sea_serpent(), flip=True, scale=0.8),
            at(168, 130, ship(), scale=0.55),
            at(462, 152, ship(), scale=0.55, flip=True),
            opacity=0.6,
        )
    )

    folds = sum(np.exp(-np.abs(canvas.x - x) / 2.5) for x in (0, 160, 320, 480))
    folds += np.exp(-np.abs(canvas.y - 160) / 2.5)
    canvas.shade(
        1 + 0.4 * canvas.light(0.3 * canvas.noise(22, 5) - 0.7 * folds) + 0.025 * canvas.noise(0.8)
    )
    canvas.shade(
        1.05 - 0.6 * fade(np.hypot((canvas.x - 240) / 380, (canvas.y - 150) / 215), 0.5, 1.2)
    )
    canvas.save("world_map.jpg")
