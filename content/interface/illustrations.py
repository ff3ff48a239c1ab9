"""The drawn scenes of the overlays: a level won, and what a dig turns up."""

from itertools import cycle

import numpy as np

import emblems
import hud
from canvas import BRASS, GOLD, GREEN, IRON, SILVER, Canvas, fade, ramp
from svg import (
    at,
    circle,
    ellipse,
    line,
    mirrored,
    path,
    points,
    rect,
    star,
    stroked,
    through,
)

WIDTH, HEIGHT = 350.5, 243
MIDDLE = WIDTH / 2

DAWN = ("#1d2a3a", "#7a4a3a", "#e8913a", "#ffd98a")
DUSK = ("#120c1c", "#2e1424", "#6a1e1c", "#a8401e")
NIGHT = ("#080d18", "#12203a", "#2a4058", "#5a7078")
EMBERS = ("#150c10", "#3c1c16", "#8a4018", "#dc8a2e")
# For the boxes that every continent shows.
ANYWHERE = (emblems.palm, emblems.saguaro, emblems.acacia, emblems.acacia)


def blank():
    return Canvas(WIDTH, HEIGHT, density=2.5, oversampling=1)


def landscape(sky, horizon, trees=ANYWHERE):
    """Ridges and trees against a sky, with bare ground below the horizon."""
    scene = blank()
    scene.lay(ramp(sky, scene.y / horizon + 0.025 * scene.noise(50, 3)), 1)
    x = np.linspace(0, WIDTH, 26)
    for rise, opacity in ((30, 0.3), (14, 0.45)):
        ridge = (
            horizon
            - rise * (0.6 + 0.4 * np.sin(x / 27 + rise))
            - scene.random.uniform(0, 5, len(x))
        )
        scene.paint(
            path(
                through([*zip(x, ridge), (WIDTH, HEIGHT), (0, HEIGHT)]),
                fill="#1a0c0c",
                opacity=opacity,
            )
        )
    for (x, size), tree in zip(((40, 0.62), (84, 0.3), (276, 0.34), (316, 0.54)), cycle(trees)):
        scene.paint(at(x, horizon + 3, tree("#170b07"), scale=size, flip=x > MIDDLE))
    earth = fade(scene.y + 0.8 * scene.noise(14, 3), horizon - 0.5, horizon + 0.5)
    relief = 1 + 0.7 * scene.light(0.8 * scene.noise(12, 4))
    scene.lay(
        ramp(("#1c0f08", "#3c2412", "#24140a"), (scene.y - horizon) / 90) * relief[..., None], earth
    )
    return scene


def radiate(scene, x, y, radius, colour="#ffd777"):
    beams = scene.blur(scene.mask(at(x, y, emblems.rays(18, 300), turn=4)), 1.2)
    scene.lay(colour, 0.4 * beams * fade(np.hypot(scene.x - x, scene.y - y), 2.2 * radius, 0))
    scene.glow(x, y, 0.8 * radius, colour, 0.65)


def level_won():
    scene = landscape(DAWN, 104)
    radiate(scene, MIDDLE, 60, 70)
    scene.shadow(circle(MIDDLE, 58, 46), 4)
    scene.leather(circle(MIDDLE, 58, 43), GREEN, 4)
    scene.metal(at(MIDDLE, 58, emblems.laurel()), GOLD, 3, shadow=2)
    for dx, scale in ((-19, 1.15), (19, 1.15), (0, 1.75)):
        scene.place(hud.bottle(hud.VENOM), MIDDLE + dx, 84 - 15 * scale, scale)
    scene.metal(at(MIDDLE, 18, star(9, 4.2)), GOLD, 9)
    scene.paint(emblems.sparkle(MIDDLE - 30, 36, 6) + emblems.sparkle(MIDDLE + 27, 50, 4))
    return scene


def pit(scene, y):
    scene.solid(ellipse(MIDDLE, y, 84, 19, fill="#5a3a1e"), 9, 0, 3, rough=0.8)
    scene.paint(ellipse(MIDDLE, y - 2, 66, 11, fill="#0e0704"))


def coins(scene, places):
    coin = hud.coin(density=3)
    for x, y in sorted(places, key=lambda place: place[1]):
        scene.place(
            coin,
            x,
            y,
            0.52,
            turn=scene.random.uniform(-25, 25),
            squash=scene.random.uniform(0.45, 0.8),
        )


def planks(x, y, width, height, colour):
    seams = "".join(f"M{x} {y + height * i / 3}h{width}" for i in (1, 2))
    return rect(x, y, width, height, 3, fill=colour) + line(seams, 0.9, "#24120a")


def treasure(sky, trees, prize):
    """An open chest in its pit; `prize` draws what lies on top of the coins."""
    scene = landscape(sky, 150, trees)
    radiate(scene, MIDDLE, 128, 62)
    pit(scene, 190)
    lid = "M-52 140L-57 98Q0 76 57 98L52 140Z"
    scene.solid(at(MIDDLE, 0, path(lid, fill="#4a1512")), 8, 0, 2, rough=0.2)
    scene.metal(at(MIDDLE, 0, path(lid, **stroked(5))), BRASS, 2)
    scene.glow(MIDDLE, 134, 34, "#ffc94a", 0.75)
    scene.solid(at(MIDDLE, 0, path("M-52 146Q0 112 52 146Z", fill="#a86a14")), 4, rough=0.6)
    across = scene.random.uniform(-46, 46, 90)
    coins(
        scene,
        zip(MIDDLE + across, 144 - scene.random.uniform(0, 1, 90) * 19 * (1 - (across / 50) ** 2)),
    )
    prize(scene)
    scene.solid(planks(MIDDLE - 54, 144, 108, 48, "#6b3c1c"), 3, 0.05, 2, rough=0.16)
    straps = (
        mirrored(rect(46, 143, 9, 50, 1.5), rect(20, 143, 7, 50))
        + rect(-56, 142, 112, 7, 2)
        + rect(-55, 187, 110, 6, 2)
    )
    scene.metal(at(MIDDLE, 0, straps), BRASS, 1.5, shadow=1.2)
    rivets = mirrored(*(circle(x, y, 1.4) for x in (23.5, 50.5) for y in (156, 168, 180)))
    scene.metal(at(MIDDLE, 0, rivets), BRASS, 1.4)
    keyhole = circle(0, -8, 11) + path("M-5-4H5L9 24H-9Z")
    scene.metal(at(MIDDLE, 158, path(emblems.SHIELD), scale=0.24), GOLD, 1.6)
    scene.paint(at(MIDDLE, 158, keyhole, scale=0.24, fill="#170b03"))
    scene.solid(
        at(MIDDLE, 0, path("M-78 194Q-40 184 0 190T78 192Q60 208 0 208T-78 194Z", fill="#553619")),
        6,
        0,
        0,
        rough=0.8,
    )
    coins(
        scene,
        [(MIDDLE + dx, 196 + dy) for dx, dy in points("-70,0 -60,4 -78,5 -38,5 62,2 73,-1 48,6")],
    )
    scene.paint(
        "".join(
            emblems.sparkle(MIDDLE + dx, y, size)
            for dx, y, size in ((-36, 128, 7), (30, 116, 5), (44, 138, 6))
        )
    )
    return scene


def gem(scene, x, y, size, colour):
    cut = path("M-10-3L-5-9H5L10-3L0 10Z", fill=colour)
    facets = path("M-5-9L-3-3H-10ZM-3-3H3L0 10Z", opacity=0.4) + path(
        "M3-3H10L0 10Z", fill="black", opacity=0.3
    )
    scene.solid(at(x, y, cut, facets, scale=size / 10, turn=(x - MIDDLE) * 0.7), 1, 0.5)


def golden_mask(scene):
    face = path("M0-36C20-36 25-14 22 4C19 22 9 36 0 38C-9 36-19 22-22 4C-25-14-20-36 0-36Z")
    marks = mirrored(
        line("M3-10Q11-17 19-9M10 8L17 5M9 13L16 10M8 18L14 15M4-32V-22M10-30V-22M16-26V-20", 1.1)
    )
    scene.metal(at(MIDDLE, 106, headdress()), GOLD, 2)
    scene.metal(at(MIDDLE, 108, face), GOLD, 12, at(MIDDLE, 108, marks), shadow=2.5)
    scene.metal(at(MIDDLE, 108, path("M-1.5-14H1.5L5 12H-5Z"), ellipse(0, 23, 7.5, 2.8)), GOLD, 3)
    scene.paint(
        at(
            MIDDLE,
            108,
            mirrored(path("M5-4Q11-10 18-4Q11-1 5-4Z")),
            ellipse(0, 23, 6.5, 0.5),
            fill="#1c0d03",
        )
    )


def headdress():
    return "".join(
        at(0, -6, at(0, -18, path(emblems.LEAF), scale=0.26), turn=turn)
        for turn in range(-80, 81, 20)
    )


def great_opal(scene):
    stone = scene.mask(ellipse(MIDDLE, 112, 21, 27))
    scene.metal(at(MIDDLE, 112, ellipse(0, 0, 25, 31), star(35, 22, 12)), GOLD, 3, shadow=2)
    fire = ("#ff5a3a", "#ffd23a", "#2fe08a", "#1668d8", "#14246a", "#20b8e0", "#b050e8")
    light = scene.light(scene.rounded(stone, 18))[..., None]
    scene.lay(
        ramp(fire, 0.55 + 0.2 * scene.noise(7, 3)) * (0.9 + 0.7 * light)
        + 0.6 * fade(light, 0.5, 0.75),
        stone,
    )


def jewels(scene):
    for dx, y, size, colour in (
        (0, 118, 15, "#d81e3a"),
        (-27, 130, 10, "#1fb05a"),
        (26, 130, 10, "#2a6ae0"),
    ):
        gem(scene, MIDDLE + dx, y, size, colour)


def empty_pit():
    scene = landscape(NIGHT, 132)
    scene.glow(250, 76, 34, "#a8c4d8", 0.4)
    scene.solid(circle(250, 76, 11, fill="#e4ecdc"), 5, 0, 0, rough=0.25)
    pit(scene, 170)
    scene.solid(
        path("M208 176Q236 132 258 146Q280 152 296 178Q250 186 208 176Z", fill="#634022"),
        14,
        0,
        2,
        rough=0.9,
    )
    spade = {"scale": 0.85, "turn": -14}
    scene.solid(at(118, 124, line(emblems.SPADE_SHAFT, 6, "#a06c38"), **spade), 2.5, 0.1, 1.5)
    scene.metal(at(118, 124, emblems.SPADE_BLADE, **spade), IRON[:3] + SILVER[2:], 4)
    for x, y, size in (
        (196, 184, 1.1),
        (216, 188, 0.7),
        (150, 186, 0.6),
        (84, 180, 0.9),
        (246, 160, 0.6),
    ):
        scene.solid(
            at(x, y, path("M-12 4L-9-5L0-9L10-5L13 4L2 7Z", fill="#7d766c"), scale=size),
            5,
            0.05,
            1.5,
            rough=0.35,
        )
    return scene
