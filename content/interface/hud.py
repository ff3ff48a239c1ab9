"""What is drawn over the trail: serum, coins, encounter icons, the compass and loading marks."""

import numpy as np
from PIL import Image

import emblems
from badges import flat, medallion
from canvas import BRASS, GOLD, IRON, SILVER, Canvas, fade, save, tiled
from serpent import Serpent, coiled
from svg import around, at, circle, clipped, ellipse, gradient, group, line, mirrored, path, rect
from svg import stroked, through

COIN_FRAMES = 16
# The announcement of an achievement rests on this frame.
FACING_FRAME = 7

BOTTLE = "M-3-10V-6C-3-4-8-4-8 1V11Q-8 14.5-4.5 14.5H4.5Q8 14.5 8 11V1C8-4 3-4 3-6V-10Z"
SERUM = ("#8dfbe0", "#1fb6a8", "#0a6070")
VENOM = ("#fff07a", "#e8ae1c", "#9a5a08")


def bottle(liquid=SERUM):
    """A glass bottle; without a liquid it is also uncorked."""
    canvas = Canvas.centred(19.09, 32, density=6)
    canvas.paint(path(BOTTLE, fill="#37535a", stroke="#0c0a08", stroke_width=1.3, opacity=0.9))
    glass = path(BOTTLE, fill="#6f959b", opacity=0.6)
    if liquid:
        canvas.solid(rect(-2.7, -15, 5.4, 5.5, 1, fill="#b98546"), 1.2, 0.05, 0.4, rough=0.05)
        level = rect(-9, -2, 18, 17, fill="url(#liquid)") + ellipse(0, -2, 7, 0.8, fill=liquid[0])
        glass += gradient("liquid", *liquid) + clipped("glass", path(BOTTLE), level)
    canvas.solid(glass, 3.5, gloss=0.4, shadow=0)
    mark = at(0, 6.2, emblems.DROP, scale=0.07, fill="#b0231a")
    canvas.solid(rect(-4.6, 2, 9.2, 8.4, 1, fill="#efdfb4") + mark, 0.6, 0, 0.3)
    canvas.paint(line("M-6.3 1.5V10.5M-5.6-1.2L-4.4-2.3", 0.9, opacity=0.7))
    canvas.metal(rect(-4.2, -11, 8.4, 2.4, 1.1), BRASS, 1, shadow=0.4)
    return canvas


def coin(density=4):
    canvas = Canvas.centred(24, density=density)
    canvas.paint(circle(0, 0, 11.8, fill="#3a1c04"))
    canvas.metal(circle(0, 0, 11.2), GOLD, 1.2, circle(0, 0, 9.2, fill="#666"), shadow=0)
    canvas.metal(coiled(15.5).silhouette(), GOLD[1:], 1.2, shadow=0.6)
    return canvas


def turned_coin(face, angle):
    """The coin turned about its upright axis, its thickness built up from darker copies."""
    width, height = face.size
    narrow = face.resize((max(3, round(width * abs(np.cos(angle)))), height), Image.LANCZOS)
    depth = 0.11 * width * np.sin(angle) * np.sign(np.cos(angle))
    edge = Image.new("RGBA", narrow.size, "#80500e")
    edge.putalpha(narrow.getchannel("A"))
    frame = Image.new("RGBA", face.size)
    for share in np.linspace(-0.5, 0.5, 12):
        left = round((width - narrow.width) / 2 + share * depth)
        frame.alpha_composite(narrow if share == 0.5 else edge, (max(left, 0), 0))
    return frame


def encounter_icon(colour, metal, mark=None):
    canvas = Canvas.centred(32, density=4)
    medallion(canvas, 13.5, flat(colour), metal)
    if mark:
        canvas.metal(at(0, 0, mark, scale=0.16), SILVER[1:], 1.2)
    else:
        canvas.paint(group(coiled(16).silhouette(), opacity=0.2))
    return canvas


def tintable(width, height, shape, density=1, halo=4):
    """A white mark whose dark halo keeps it visible on sand and sky."""
    canvas = Canvas.centred(width, height, density=density)
    mask = canvas.mask(shape)
    canvas.lay("black", 0.7 * np.minimum(3 * canvas.blur(mask, halo), 1))
    canvas.lay("white", mask)
    return canvas


def compass_ring():
    return group(
        circle(0, 0, 160, **stroked(11)),
        circle(0, 0, 132, **stroked(4)),
        around(48, line("M0-158V-146", 3.4)),
        around(8, line("M0-158V-134", 6)),
        around(4, path("M-13-133L0-108L13-133Z")),
    )


def fingerprint():
    random, ridges = np.random.default_rng(3), []
    for i in range(1, 10):
        angles = np.linspace(0, 2 * np.pi, 90) + random.uniform(0, 6)
        x = (7.6 * i - 3) * np.cos(angles) * (1 + 0.07 * np.sin(angles))
        y = (10 * i - 2) * np.sin(angles) + 12 - 1.4 * i
        dashes = " ".join(f"{random.uniform(35, 130):.0f} 9" for _ in range(4))
        ridges.append(line(through(zip(x, y), closed=False), 4.2, stroke_dasharray=dashes))
    return at(0, 0, *ridges, turn=-10)


def danger():
    canvas = Canvas.centred(480, 320, density=1, oversampling=1)
    reach = (np.abs(canvas.x / 240) ** 2.6 + np.abs(canvas.y / 160) ** 2.6) ** (1 / 2.6)
    canvas.lay("white", 0.92 * fade(reach + 0.02 * canvas.noise(60, 3), 0.55, 1.25))
    return canvas


def loading_mark(width, height, centre):
    """Two snakes that glide towards an emblem."""
    canvas = Canvas.centred(width, height)
    x = np.linspace(-width / 2 + 2, -27, 14)
    waves = round(width / 70)
    y = 4 * np.sin(np.linspace(0, 2 * np.pi * waves, 14)) * np.linspace(1.2, 0.4, 14)
    y[-1] = y[-2]
    snake = Serpent(np.c_[x, y], girth=4.6)
    canvas.metal(mirrored(snake.silhouette()), GOLD, 1.8, mirrored(snake.diamonds()))
    medallion(canvas, 12.4, flat("#27170e"))
    canvas.metal(centre, GOLD[1:], 0.7, shadow=0.4)
    return canvas


def quest_mark():
    canvas = Canvas.centred(24, density=5)
    sheet = rect(-8, -7, 16, 14, fill="#e6cd94") + at(
        0, 0, emblems.CROSS, scale=0.1, fill="#b5230f"
    )
    canvas.solid(at(0, 0, sheet, turn=-10), 1, 0)
    canvas.solid(at(0, 0, mirrored(rect(6.5, -8.5, 3.6, 17, 1.6, fill="#cfae70")), turn=-10), 1.8)
    return canvas


def like():
    canvas = Canvas.centred(24, density=4)
    medallion(canvas, 11, flat("#27508f"))
    canvas.metal(at(0, -0.3, emblems.THUMB, scale=0.125), SILVER[2:], 0.7, shadow=0.5)
    return canvas


def make():
    bottle().save("serum.png")
    face = coin().image()
    save(face, "coin.png")
    turns = (np.pi * (i - FACING_FRAME) / COIN_FRAMES for i in range(COIN_FRAMES))
    frames = [turned_coin(face, angle) for angle in turns]
    for i, frame in enumerate(frames):
        save(frame, f"coin_{i}.png")
    save(tiled(frames, columns=4), "coin_sheet.png")

    encounter_icon("#1d130c", IRON).save("encounter_empty.png")
    encounter_icon("#2c8a3a", GOLD, emblems.TICK).save("encounter_success.png")
    encounter_icon("#a81e14", BRASS, emblems.CROSS).save("encounter_fail.png")

    tintable(370, 370, compass_ring()).save("compass_ring.png", exact=True)
    tintable(370, 370, fingerprint()).save("compass_print.png", exact=True)
    needle = path("M-22-118Q8-52 42 0Q8 52-22 118Q4 0-22-118Z")
    tintable(103, 290, needle).save("compass_needle.png", exact=True)
    chevron = path("M-30-232L0-216L30-232L0-186Z")
    tintable(450, 450, at(0, 0, around(4, chevron), turn=45)).save("finger_arrows.png", exact=True)
    tintable(32, 32, at(0, 0, emblems.CROSS, scale=0.26), 4, halo=0.5).save(
        "map_cross.png", exact=True
    )
    danger().save("danger.png", exact=True)

    loading_mark(108.56, 28.49, at(0, 0, emblems.HOURGLASS, scale=0.15)).save("loading.png")
    loading_mark(210.4, 27, at(0, 0, fingerprint(), scale=0.09)).save("loading_ready.png")
    quest_mark().save("quest_mark.png")
    like().save("like.png")
