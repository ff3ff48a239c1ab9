"""Buttons: leather in a brass rim, each in a normal and a pressed look."""

from functools import partial

import emblems
from canvas import BRASS, BROWN, GOLD, GREEN, GREY, IRON, RED, SILVER, Canvas, fade, save, tiled
from frames import inset, stitch
from svg import at, circle, group, line, path, rect, stroked


def padlock(canvas, x, y, size):
    place = partial(at, x, y, scale=size / 100)
    canvas.metal(place(line("M-20 0V-20A20 20 0 0 1 20-20V0", 11)), SILVER, size / 18)
    canvas.metal(place(rect(-33, -8, 66, 52, 9)), BRASS, size / 10)
    canvas.paint(place(circle(0, 11, 7.5), path("M-3 12H3L6 32H-6Z"), fill="#150b04"))


def blank(width, height, pressed, colour=BROWN, metal=BRASS, radius=6, rim=2.2):
    canvas = Canvas.centred(width, height)
    margin = 1.1 + 0.7 * pressed
    canvas.shadow(inset(canvas, margin + 0.4, radius), 0.3 if pressed else 0.8)
    face = canvas.mask(inset(canvas, margin + rim / 2, radius - rim / 2))
    canvas.leather(face, colour, bevel=min(5, height / 6), sunken=pressed)
    lit = 0.7 if pressed else 1.25 - 0.5 * fade(canvas.y, -height / 2, height / 2)
    canvas.shade(lit)
    edge = inset(canvas, margin + rim / 2, radius - rim / 2, **stroked(rim))
    canvas.metal(edge, GOLD if pressed else metal, rim / 2, shadow=0.5)
    return canvas


def plaque(width, height, colour, pressed, metal=BRASS):
    canvas = blank(width, height, pressed, colour, metal, radius=7)
    stitch(canvas, 5.4 + 0.5 * pressed, 3)
    return canvas


def bar(width, height, locked, pressed):
    colour = GREY if locked else GREEN if height > 20 else BROWN
    canvas = blank(width, height, pressed, colour, IRON if locked else BRASS, 5, rim=height / 14)
    if locked:
        padlock(canvas, width / 2 - 0.55 * height, 0, 0.68 * height)
    elif height > 20:
        stitch(canvas, 5.5, 2)
    return canvas


def back(pressed):
    canvas = blank(32, 32, pressed, radius=15)
    canvas.metal(at(-0.5, 0.6 * pressed, emblems.ARROW, scale=0.2), GOLD, 1.2)
    return canvas


def treasure_map(pressed):
    canvas = blank(48, 48, pressed, radius=23, rim=2.6)
    sheet = group(
        path("M-14-9L-5-12V9L-14 12Z", fill="#e6cd94"),
        path("M-5-12L5-9V12L-5 9Z", fill="#c4a468"),
        path("M5-9L14-12V9L5 12Z", fill="#e6cd94"),
        line("M-11 6C-6-6-2 9 5-1", 1, "#4a2b12", stroke_dasharray="1.2 1.9"),
        at(9, -4, emblems.CROSS, scale=0.085, fill="#b5230f"),
    )
    canvas.solid(at(0, 0.6 * pressed, sheet, turn=-7), bevel=1, gloss=0.05)
    return canvas


def dig(pressed):
    canvas = blank(48, 48, pressed, radius=23, rim=2.6)
    place = partial(at, 0, 0.6 * pressed, scale=0.37)
    canvas.metal(place(line(emblems.SPADE_SHAFT, 7)), GOLD, 1.2)
    canvas.metal(place(at(0, 2, emblems.SPADE_BLADE)), SILVER[1:], 1.5)
    # The price is written across the middle.
    canvas.paint(rect(-20, -7, 40, 14, 5, fill="#140b05", opacity=0.7))
    return canvas


BUTTONS = {
    "menu": partial(plaque, 92, 37, BROWN),
    "wide": partial(plaque, 140, 35.5, BROWN),
    "play": partial(plaque, 111, 44, GREEN, metal=GOLD),
    "continue": partial(plaque, 96, 40, GREEN),
    "retry": partial(blank, 96, 40, colour=RED, radius=7),
    "back": back,
    "map": treasure_map,
    "dig": dig,
    "bar": partial(bar, 140, 19.5, False),
    "bar_locked": partial(bar, 140, 19.5, True),
    "tour": partial(bar, 242, 32.5, False),
    "tour_locked": partial(bar, 242, 32.5, True),
}


def make():
    for name, draw in BUTTONS.items():
        normal, pressed = draw(False).image(), draw(True).image()
        save(normal, f"button_{name}_normal.png")
        save(pressed, f"button_{name}_pressed.png")
        save(tiled([pressed, normal], columns=1), f"button_{name}.png")
    lock = Canvas.centred(32)
    padlock(lock, 0, 0, 31)
    lock.save("lock.png")
