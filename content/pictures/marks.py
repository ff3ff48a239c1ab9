"""What the introduction draws over its stills, in the units of the 480x320 layout."""

import numpy as np
from interface.canvas import GOLD, OUTPUT, Canvas, fade, rgb
from PIL import Image

PALE_GOLD, BLOOD, GREEN, INK = "#fee488", "#c00a05", "#8cf078", "#1d0e04"
RING = 104
# A right hand from behind, with the tip of its forefinger on the origin.
HAND = ("M-6.5 4a6.5 6.5 0 0 1 13 0V27c2-6 11-5 12 2c3-5 11-3 11.5 4c4-4 10.5-1 10.5 6V56"
        "c0 10-4 15-6 23H1C-3 71-12 64-17 55L-24 43c-3-7 5-11 10-5L-6.5 47Z")
CREASES = "M6.5 27V39M18.5 29V40M30 33V42M-3 20h6M-3 23h6M-6.5 47V52"


def drawn_over(pixels, draw):
    canvas = Canvas(480, 320, density=pixels.shape[1] / 480, oversampling=1)
    canvas.lay(pixels, 1)
    draw(canvas)
    return canvas.pixels[..., :3]


def stamp(canvas, name, x, y, height, tint="white", opacity=1.0, turn=0):
    """One of the game's own pictures, centred on (x, y)."""
    image = Image.open(OUTPUT / f"{name}.png").convert("RGBA")
    scale = height * canvas.density / image.height
    image = image.resize([round(side * scale) for side in image.size], Image.LANCZOS)
    image = image.rotate(turn, Image.BICUBIC, expand=True)
    layer = Image.new("RGBA", canvas.size)
    layer.paste(image, (round(x * canvas.density - image.width / 2),
                        round(y * canvas.density - image.height / 2)))
    drawn = np.asarray(layer, np.float32) / 255
    canvas.shadow(drawn[..., 3], 1.6, 0.8 * opacity)
    canvas.lay(drawn[..., :3] * rgb(tint), drawn[..., 3] * opacity)


def ring(canvas, x, y, tint=PALE_GOLD, opacity=1.0):
    inside = fade(np.hypot(canvas.x - x, canvas.y - y), RING / 2, RING / 2.2)
    canvas.lay(INK, 0.3 * opacity * inside)
    stamp(canvas, "compass_ring", x, y, RING, tint, opacity)


def hand(canvas, x, y, turn=-24, size=1.0, lift=3):
    """`lift` is how far its shadow falls from it."""
    def placed(svg):
        return f'<g transform="translate({x} {y}) rotate({turn}) scale({size})">{svg}</g>'

    cuff = '<rect x="-3" y="76" width="41" height="17" rx="3"'
    outline = placed(f'<g stroke="white" stroke-width="3"><path d="{HAND}"/>{cuff}/></g>')
    canvas.shadow(outline, lift, 0.6)
    canvas.lay(INK, canvas.mask(outline))
    canvas.solid(placed(
        f'<path d="{HAND}" fill="#f2dfb8"/>'
        f'<path d="{CREASES}" fill="none" stroke="#8a6840" stroke-width="1.2"/>'), 6, 0.1, 0)
    canvas.solid(placed(f'{cuff} fill="#7a4824"/>'), 3, 0.15)


def holding(canvas, x, y, tint=PALE_GOLD):
    """A finger held down, with the compass under it."""
    ring(canvas, x, y, tint)
    canvas.glow(x, y, 17, tint, 0.75)
    stamp(canvas, "compass_print", x, y, RING, tint)
    hand(canvas, x, y)


def letting_go(canvas, x, y):
    """A finger that has just left the compass."""
    ring(canvas, x, y, GREEN)
    stamp(canvas, "compass_print", x, y, RING, GREEN, 0.8)
    hand(canvas, x + 20, y - 142, turn=-30, size=1.0, lift=14)
    arrow(canvas, (x, y - 22), (x - 6, y - 70), (x + 8, y - 112))


def arrow(canvas, start, bend, end, colours=GOLD):
    heading = np.degrees(np.arctan2(end[1] - bend[1], end[0] - bend[0]))
    shape = (f'<path d="M{start[0]} {start[1]}Q{bend[0]} {bend[1]} {end[0]} {end[1]}" fill="none" '
             f'stroke="white" stroke-width="6"/><path d="M-4-10L14 0L-4 10Z" '
             f'transform="translate({end[0]} {end[1]}) rotate({heading})"/>')
    canvas.lay(INK, fade(canvas.blur(canvas.mask(shape), 1), 0.03, 0.15))
    canvas.metal(shape, colours, 2.2)


def danger(canvas, strength):
    """The red that closes in as a creature's rage grows."""
    image = Image.open(OUTPUT / "danger.png").convert("RGBA").resize(canvas.size, Image.BICUBIC)
    canvas.lay(BLOOD, strength * np.asarray(image)[..., 3] / 255)
