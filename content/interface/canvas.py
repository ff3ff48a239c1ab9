"""A picture built up in layers of leather, metal, enamel and parchment.

SVG gives each layer its shape. The relief and the light are computed here, in floating point,
because SVG's own lighting filters show the steps of their 8-bit height maps. A shape is white on
black, so black parts cut holes in it.
"""

import io
import subprocess
from pathlib import Path

import numpy as np
from PIL import Image, ImageColor
from scipy import ndimage

ASSETS = Path(__file__).resolve().parents[2] / "assets"
OUTPUT = ASSETS / "interface"
STILLS = Path(__file__).resolve().parents[1] / "pictures" / "stills"

# A metal is the run of its colours from deepest shadow to brightest glint.
BRASS = ("#1c1006", "#553613", "#96702e", "#cfa856", "#fff0bd")
GOLD = ("#2e1503", "#8a4d0c", "#dc9f26", "#fbd966", "#fffbe0")
SILVER = ("#14171c", "#4a525c", "#949ea8", "#d3dae0", "#ffffff")
BRONZE = ("#1c0b05", "#582a14", "#9a5630", "#d08c5a", "#ffdcb8")
IRON = ("#0b0a09", "#2a2723", "#524c44", "#7d766a", "#bdb5a5")

BROWN, DARK, GREEN, RED, GREY = "#4a2b18", "#27170e", "#1e4d2c", "#6a1c14", "#2c2925"
INK = "#3d2410"


def rgb(colour):
    return np.array(ImageColor.getrgb(colour), np.float32) / 255


def ramp(colours, level):
    stops = np.array([rgb(colour) for colour in colours])
    places = np.linspace(0, 1, len(stops))
    return np.dstack([np.interp(level, places, channel) for channel in stops.T])


def fade(value, zero, one):
    """Eases from 0 where `value` is `zero` to 1 where it is `one`."""
    t = np.clip((value - zero) / (one - zero), 0, 1)
    return t * t * (3 - 2 * t)


class Canvas:
    def __init__(self, width, height, density=3, oversampling=2, origin=(0, 0)):
        """`density` is in pixels to the unit; `origin` is the place of the top left corner."""
        self.width, self.height, self.origin = width, height, origin
        self.size = (round(width * density), round(height * density))
        self.density = density * oversampling
        self.shape = (self.size[1] * oversampling, self.size[0] * oversampling)
        self.pixels = np.zeros((*self.shape, 4), np.float32)  # premultiplied
        rows, columns = np.indices(self.shape, np.float32)
        self.x = origin[0] + (columns + 0.5) / self.density
        self.y = origin[1] + (rows + 0.5) / self.density
        self.random = np.random.default_rng(7)

    @classmethod
    def centred(cls, width, height=None, **options):
        height = height or width
        return cls(width, height, origin=(-width / 2, -height / 2), **options)

    @classmethod
    def wide(cls):
        """A background that reaches beyond the 480x320 layout, for screens from 4:3 to 20:9."""
        return cls(720, 360, density=2.5, oversampling=1, origin=(-120, -20))

    def render(self, svg):
        document = (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.shape[1]}" '
            f'height="{self.shape[0]}" preserveAspectRatio="none" fill="white" '
            f'viewBox="{self.origin[0]} {self.origin[1]} {self.width} {self.height}" '
            f'stroke-linecap="round" stroke-linejoin="round">{svg}</svg>'
        )
        png = subprocess.check_output(["rsvg-convert"], input=document.encode())
        return np.asarray(Image.open(io.BytesIO(png)).convert("RGBA"), np.float32) / 255

    def mask(self, shape):
        """The coverage of a shape. One that is already a mask passes through."""
        if not isinstance(shape, str):
            return shape
        drawn = self.render(shape)
        return drawn[..., 1] * drawn[..., 3]

    def blur(self, field, radius):
        return ndimage.gaussian_filter(field, radius * self.density, mode="nearest", truncate=3)

    def noise(self, grain, octaves=1):
        """Smooth noise round 0, with a deviation of about 1 and features `grain` units across."""
        total = 0
        for octave in range(octaves):
            cells = [int(side / self.density / grain * 2**octave) + 2 for side in self.shape]
            coarse = Image.fromarray(self.random.standard_normal(cells, np.float32))
            total = (
                total + np.asarray(coarse.resize(self.shape[::-1], Image.BICUBIC)) * 0.6**octave
            )
        return total

    def depth(self, mask):
        """How far inside the mask each pixel lies."""
        return ndimage.distance_transform_edt(mask > 0.5).astype(np.float32) / self.density

    def rounded(self, mask, bevel):
        """The height of a slab whose edges are rounded over `bevel` units."""
        t = np.minimum(self.depth(mask) / bevel, 1)
        return self.blur(0.6 * bevel * t * (2 - t), max(1 / self.density, bevel / 9))

    def light(self, height):
        """From -1 on slopes that face away from the light, at the upper left, to 1 towards it."""
        down, right = np.gradient(height * self.density)
        return (0.5 * right + 0.87 * down) / np.sqrt(1 + right**2 + down**2)

    def lay(self, colour, alpha):
        colour = rgb(colour) if isinstance(colour, str) else np.clip(colour, 0, 1)
        alpha = np.broadcast_to(np.clip(alpha, 0, 1), self.shape)[..., None]
        self.pixels *= 1 - alpha
        self.pixels[..., :3] += colour * alpha
        self.pixels[..., 3:] += alpha

    def shade(self, factor):
        """Darkens or lightens what is there, without changing its coverage."""
        self.pixels[..., :3] *= np.asarray(factor, np.float32)[..., None]

    def paint(self, svg, within=1):
        drawn = self.render(svg)
        self.lay(drawn[..., :3], drawn[..., 3] * within)

    def shadow(self, shape, size=1, strength=0.8):
        dropped = ndimage.shift(
            self.mask(shape), np.array([0.6, 0.25]) * size * self.density, order=0
        )
        self.lay("#070301", strength * self.blur(dropped, 0.6 * size))

    def glow(self, x, y, radius, colour, strength=1):
        self.lay(colour, strength * np.exp(-((self.x - x) ** 2 + (self.y - y) ** 2) / radius**2))

    def metal(self, shape, colours=BRASS, bevel=1.2, engraving=None, shadow=0.8):
        mask = self.mask(shape)
        height = self.rounded(mask, bevel)
        level = 0.56 + 0.035 * self.noise(7, 4) + 0.012 * self.noise(0.4)
        level += 0.07 * np.sin((self.x * 0.6 + self.y) / max(self.height, 30) * 9 + 2.6)
        if engraving:
            cut = self.mask(engraving)
            height -= 0.35 * self.blur(cut, 0.22)
            level -= 0.3 * cut
        light = self.light(height)
        # A polished edge that faces away from the light still mirrors the ground.
        level += 0.58 * light + 0.2 * fade(-light, 0.5, 0.85)
        if shadow:
            self.shadow(mask, shadow)
        self.lay(ramp(colours, level), mask)

    def leather(self, shape, colour=BROWN, bevel=3, tooling=None, sunken=False):
        mask = self.mask(shape)
        pebbles = np.sqrt(np.abs(self.noise(1.5)) + 0.05)
        height = 0.085 * pebbles + 0.22 * self.noise(14, 3) / 2
        height += self.rounded(mask, bevel) * (-0.6 if sunken else 0.7)
        tone = 1 + 0.075 * self.noise(36, 5)
        if tooling:
            stamped = self.blur(self.mask(tooling), 0.35)
            height -= 0.55 * stamped
            tone -= 0.3 * stamped
        light = self.light(height)
        tone *= (1 + 0.85 * light) * (0.62 + 0.38 * fade(self.depth(mask), 0, 2.2 * bevel))
        sheen = 0.2 * np.maximum(light, 0)[..., None] ** 2 * rgb("#ffe2b8")
        self.lay(rgb(colour) * tone[..., None] + sheen, mask)

    def solid(self, svg, bevel=3, gloss=0.3, shadow=1.0, rough=0.0):
        """Coloured artwork, swollen into a rounded body."""
        drawn = self.render(svg)
        mask = drawn[..., 3]
        light = self.light(self.rounded(mask, bevel) + rough * self.noise(4, 3))[..., None]
        if shadow:
            self.shadow(mask, shadow)
        self.lay(drawn[..., :3] * (1 + 0.75 * light) + gloss * fade(light, 0.35, 0.8), mask)

    def enamel(self, shape, svg):
        """Artwork set behind glass in a hollow of the given shape."""
        mask = self.mask(shape)
        self.paint(svg, mask)
        self.lay("black", mask * 0.6 * fade(self.depth(mask), 3.2, 0))
        self.lay("white", mask * 0.2 * fade(self.light(self.rounded(mask, 9)), 0.25, 0.6))

    def parchment(self, shape):
        """A sheet with frayed, scorched edges. Returns its mask."""
        edge = self.depth(self.mask(shape)) - 2.2 + 0.7 * self.noise(9, 4)
        mask = fade(edge, 0, 0.5) * self.mask(shape)
        level = 0.36 + 0.46 * fade(edge, -3, 15) + 0.05 * self.noise(34, 6) - 0.3 * fade(edge, 2, 0)
        self.shadow(mask, 2.5)
        self.lay(ramp(("#3a1d08", "#94622c", "#c9a262", "#e0c58a", "#efdcaa"), level), mask)
        return mask

    def photograph(self, name):
        """Covers the canvas with a still from content/pictures/stills."""
        still = Image.open(STILLS / name).convert("RGB")
        self.lay(np.asarray(still.resize(self.shape[::-1], Image.LANCZOS)) / 255, 1)

    def place(self, other, x, y, scale=1, turn=0, squash=1):
        """Lays another canvas on this one, with its centre at (x, y)."""
        sides = (other.width, other.height * squash)
        image = other.image([round(side * scale * self.density) for side in sides])
        image = image.rotate(turn, Image.BICUBIC, expand=True)
        corner = (np.array([x, y]) - self.origin) * self.density - np.array(image.size) / 2
        layer = Image.new("RGBA", self.shape[::-1])
        layer.paste(image, tuple(round(value) for value in corner))
        drawn = np.asarray(layer, np.float32) / 255
        self.lay(drawn[..., :3], drawn[..., 3])

    def image(self, size=None):
        size = tuple(size or self.size)
        channels = (
            Image.fromarray(self.pixels[..., i]).resize(size, Image.LANCZOS) for i in range(4)
        )
        pixels = np.dstack([np.asarray(channel) for channel in channels])
        pixels[..., :3] /= np.maximum(pixels[..., 3:], 1e-4)
        return Image.fromarray(np.rint(pixels.clip(0, 1) * 255).astype(np.uint8))

    def save(self, name, **options):
        save(self.image(), name, **options)


def bled(image):
    """Gives clear pixels the colour of the nearest visible one, so that edges filter cleanly."""
    pixels = np.array(image)
    nearest = ndimage.distance_transform_edt(
        pixels[..., 3] < 4, return_distances=False, return_indices=True
    )
    pixels[..., :3] = pixels[..., :3][tuple(nearest)]
    return Image.fromarray(pixels)


def quantised(image):
    """Reduces a dark-edged picture to 256 colours."""
    source = io.BytesIO()
    image.save(source, "PNG", compress_level=1)
    png = subprocess.check_output(
        ["pngquant", "--speed=1", "--floyd=0.4", "-"], input=source.getvalue()
    )
    reduced = Image.open(io.BytesIO(png))
    # pngquant leaves its clear entry green, which would show as a fringe.
    palette = reduced.getpalette()
    for index in np.unique(np.array(reduced)[np.array(reduced.convert("RGBA"))[..., 3] == 0]):
        palette[3 * int(index) : 3 * int(index) + 3] = (0, 0, 0)
    reduced.putpalette(palette)
    return reduced


def save(image, name, exact=False):
    """Most pictures end in a dark edge and bear 256 colours; the others must be saved `exact`."""
    file = OUTPUT / name
    file.parent.mkdir(parents=True, exist_ok=True)
    if file.suffix == ".jpg":
        image.convert("RGB").save(file, quality=86, optimize=True)
    else:
        (bled(image) if exact else quantised(image)).save(file, optimize=True)


def tiled(images, columns):
    """Images of one size in a grid, row by row from the top left."""
    width, height = images[0].size
    sheet = Image.new("RGBA", (columns * width, -(-len(images) // columns) * height))
    for i, image in enumerate(images):
        sheet.paste(image, (i % columns * width, i // columns * height))
    return sheet
