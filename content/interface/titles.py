"""The logo, the window icon, and the splash and main menu, which carry the logo."""

import numpy as np

import emblems
from badges import flat, medallion
from canvas import GOLD, Canvas, fade
from serpent import Serpent
from svg import at, group, line, mirrored, path, points, text

LOGO_Y = 74
NAMES = {
    "english": text("Fangrove", -24, 16, 60, letter_spacing=-0.5),
    "chinese": text("芳格罗", -24, 17, 66, "LXGW WenKai", letter_spacing=8),
}
# How much each language's strokes are thickened.
WEIGHTS = {"english": 1.2, "chinese": 2.4}


def leaf(colour):
    veins = "".join(f"M0 {-y}l9-12M0 {-y}l-9-12" for y in range(18, 70, 13))
    return path(emblems.LEAF, fill=colour) + line("M0 0V-92" + veins, 1, "#0b2412", opacity=0.55)


def grove(canvas):
    """Three ranks of foliage that fan out behind the name."""
    ferns = (
        at(x, 10, emblems.fern("#1f5a2c"), turn=turn, scale=0.66)
        for x, turn in ((6, -8), (44, 14), (74, 42))
    )
    canvas.solid(at(-24, 0, mirrored(*ferns)), 1, 0.03)
    for colour, size, spots in (
        ("#1c5530", 0.58, ((0, 0), (26, 26), (62, 48), (76, 76))),
        ("#3c8a3a", 0.46, ((10, 16), (44, 38), (78, 62))),
    ):
        leaves = (at(x, 4, leaf(colour), turn=turn, scale=size) for x, turn in spots)
        canvas.solid(at(-24, 0, mirrored(*leaves)), 4, 0.08, 2)


def logo(language):
    canvas = Canvas.centred(344, 129)
    grove(canvas)
    body = points(
        "-150,22 -132,38 -98,35 -58,45 -12,38 34,46 80,41 118,44 139,28 "
        "131,6 114,-9 108,-23 114,-31 120,-31"
    )
    Serpent(body, girth=14).paint_striking(canvas)

    def lettering(thickening):
        return group(NAMES[language], stroke="white", stroke_width=WEIGHTS[language] + thickening)

    canvas.shadow(lettering(7), 2.5, 0.9)
    canvas.lay("#1d0e04", canvas.mask(lettering(6)))
    canvas.metal(lettering(0), GOLD, 3.2)
    canvas.shade(1 + 0.22 * canvas.mask(lettering(0)) * (1 - 2 * fade(canvas.y, -24, 22)))
    return canvas


def icon():
    canvas = Canvas.centred(64, density=4)
    medallion(canvas, 30.5, flat("#2a160c"), GOLD)
    canvas.glow(2, -2, 14, "#c8641e", 0.7)
    body = points("17,13 8,20 -6,19 -15,10 -17,-1 -12,-5 -8,-5")
    Serpent(body, girth=12).paint_striking(canvas)
    return canvas


def titled(mark, dimming):
    canvas = Canvas.wide()
    canvas.photograph("title.jpg")
    canvas.shade(1 - dimming)
    canvas.shade(
        1 - 0.45 * np.exp(-(((canvas.x - 240) / 190) ** 2) - ((canvas.y - LOGO_Y) / 62) ** 2)
    )
    canvas.shade(1 - 0.55 * fade(canvas.y, 235, 320))
    canvas.place(mark, 240, LOGO_Y)
    return canvas


def make():
    icon().save("icon.png")
    for language in NAMES:
        mark = logo(language)
        mark.save(f"logo_{language}.png")
        # The splash dissolves into the menu, so the logo keeps its place while the light comes up.
        titled(mark, dimming=0.25).save(f"splash_{language}.jpg")
        titled(mark, dimming=0).save(f"menu_{language}.jpg")
