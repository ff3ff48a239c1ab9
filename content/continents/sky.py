"""The painted sky: a band round the horizon, which is all that the narrow view takes in."""

import numpy as np
from modelling.colour import mix, rgb
from modelling.noise import smoothstep
from numpy.random import normal, uniform
from scipy import ndimage

from .grain import tiling
from .shapes import TAU, heading, sheet

WIDTH, HEIGHT = 4096, 256
LOWEST, HIGHEST = -1.0, 21.5  # degrees
TEXELS_PER_DEGREE = WIDTH / 360
RADIUS = 560


def dome():
    rises = np.array([-20, LOWEST, 5, 12, HIGHEST, 55, 90])
    turns = np.linspace(1, 0, 49)
    points = heading(turns * TAU, np.radians(rises)[:, None]) * RADIUS
    v = np.clip((rises - LOWEST) / (HIGHEST - LOWEST), 1 / HEIGHT, 1 - 1 / HEIGHT)
    return sheet("sky", points, "ffffff", uvs=np.stack(np.meshgrid(turns, v), -1))


class Sky:
    """A gradient up from the haze through (degrees, colour) stops, painted over back to front."""

    def __init__(self, climate, stops, glow):
        self._climate = climate
        self._bearing = (np.arange(WIDTH) + 0.5) / TEXELS_PER_DEGREE
        self._rise = np.linspace(LOWEST, HIGHEST, HEIGHT)[:, None]
        self._from_sun = (self._bearing - climate.sun_bearing + 180) % 360 - 180
        degrees, codes = zip((0.3, climate.haze), *stops)
        column = np.stack([
            np.interp(self._rise, degrees, channel)
            for channel in np.transpose([rgb(code) for code in codes])
        ], -1)
        column = ndimage.gaussian_filter1d(column, 8, 0)
        self._glare = np.exp(-(self._from_sun / 42)**2) * smoothstep(-1, 3, self._rise)
        self.picture = mix(column, glow, 0.8 * self._glare * smoothstep(15, 3, self._rise))

    def _noise(self, feature, roughness):
        return tiling((HEIGHT, WIDTH), feature, roughness, np.random.randint(1000))

    def _lay(self, colour, amount):
        self.picture = mix(self.picture, colour,
                           amount * smoothstep(HIGHEST, HIGHEST - 3, self._rise))

    def sun(self, rise, colour, halo):
        distance = np.hypot(self._from_sun, self._rise - rise)
        self._lay(halo, 0.9 * np.exp(-distance / 7))
        self._lay(colour, smoothstep(1.5, 1.3, distance) + 0.6 * np.exp(-distance / 2.2))

    def streaks(self, colour, strength):
        """High, thin cloud."""
        cloud = self._noise((16, 330), 1.9) + 0.7 * self._noise((90, 600), 3)
        self._lay(colour, strength * smoothstep(0.3, 2.2, cloud) * smoothstep(1, 6, self._rise))

    def clouds(self, count, lit, shaded, rises=(3, 11), size=1.0):
        """Heaps of puffs on flat bases, lit from the side of the sun."""
        billows, wisps = self._noise((9, 13), 2.1), self._noise((5, 50), 2)
        for n, base in enumerate(np.sort(uniform(*rises, count))):
            middle = (n * 137.5 + normal(0, 8)) % 360
            width = size * uniform(0.6, 1.3) * (2.2 + 0.45 * base)
            columns = (np.arange(-2 * width, 2 * width, 1 / TEXELS_PER_DEGREE) + middle)
            x, y = columns - middle, self._rise - base
            columns = (round(columns[0] * TEXELS_PER_DEGREE) + np.arange(len(x))) % WIDTH
            side = -np.sin(np.radians(middle - self._climate.sun_bearing))
            cover, tone = np.zeros((2, HEIGHT, len(x)))
            puffs = [(across, uniform(0, 0.42) * (1 - abs(across))**1.5)
                     for across in uniform(-1, 1, 34)]
            for across, up in sorted(puffs, key=lambda puff: -puff[1]):
                radius = width * uniform(0.1, 0.21) * (1.15 - 0.8 * abs(across))
                dx, dy = (x - across * width) / radius / 1.35, (y - up * width) / radius
                puff = smoothstep(1.08, 0.86, np.hypot(dx, dy) + 0.12 * billows[:, columns])
                tone += (0.3 + 0.2 * side * dx + 0.26 * dy + 1.5 * y / width - tone) * puff
                cover = np.maximum(cover, puff)
            cover *= smoothstep(-0.3, 0.15, y + 0.1 * wisps[:, columns])
            colour = mix(shaded, lit, smoothstep(0, 0.85, ndimage.gaussian_filter(tone, 1.2)))
            self.picture[:, columns] = mix(self.picture[:, columns], colour,
                                           cover * np.clip(0.45 + base / 12, 0, 0.95))

    def range(self, colour, height, feature, form="hills"):
        """Distant land up to `height` degrees, with hills `feature` degrees wide."""
        swell = self._noise(feature * TEXELS_PER_DEGREE, 5 if form == "towers" else 2.3)[0]
        crest = {
            "hills": np.clip(0.5 + 0.25 * swell, 0.05, 1.3),
            "tables": 0.55 * smoothstep(0.1, 0.25, swell) + 0.45 * smoothstep(-1.3, 0.4, swell),
            "towers": 0.2 + 0.05 * swell + 0.45 * np.maximum(swell + 0.3, 0)**0.6,
        }[form]
        crest = crest * height + 0.04 * self._noise(8, 1.5)[0]
        gullies = smoothstep(-0.3, 0.3, self._noise((40, 20), 2.2))[..., None]
        body = mix(
            self._climate.haze,
            rgb(colour) * (0.985 + 0.03 * gullies),
            smoothstep(-0.1, 0.9, self._rise / np.maximum(crest, height / 2)) *
            (1 - 0.5 * self._glare))
        self._lay(body, smoothstep(0.07, -0.07, self._rise - crest))

    def forest(self, colour, trunks, width, canopy):
        """Trunks `width` degrees thick that rise from the haze to leaves at `canopy` degrees."""
        cover = smoothstep(-0.15, 0.15,
                           (self._rise - canopy) / 3 + self._noise((16, 30), 1.6) - 0.4)
        for bearing in uniform(0, 360, trunks):
            off = (self._bearing - bearing + 180) % 360 - 180
            near = np.abs(off) < 4
            off = np.abs(off[near] + normal(0, 0.05) * self._rise)
            cover[:, near] = np.maximum(cover[:, near],
                                        smoothstep(0.08, -0.08, off - width * uniform(0.25, 0.6)))
        self._lay(colour, cover * smoothstep(0, 7, self._rise) * (1 - 0.5 * self._glare))

    def volcano(self, bearing, height, colour, snow=None):
        across = (self._bearing - bearing) / height
        crest = height * np.minimum(1.25 * np.exp(-np.abs(across) / 1.7), 1 - 0.05 * across)
        crest = crest + 0.06 * self._noise(14, 1.8)[0]
        fan = (across / (1.5 - np.minimum(self._rise / height, 1.1)) * 60).astype(int) % WIDTH
        ridges = self._noise(22, 1.8)[0][fan] + 0.4 * self._noise(9, 2)
        body = rgb(colour)
        if snow:
            body = mix(body, snow, smoothstep(-0.1, 0.1, self._rise - 0.76 * height + 0.4 * ridges))
        body = body * (0.97 + 0.05 * smoothstep(-0.4, 0.4, ridges + across))[..., None]
        body = mix(self._climate.haze, body, smoothstep(-0.2, 0.75, self._rise / height))
        self._lay(body, smoothstep(0.07, -0.07, self._rise - crest))
