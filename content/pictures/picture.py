"""A file to make: one shot, or several side by side, with marks drawn over them."""

from dataclasses import dataclass
from typing import Callable, Optional

import numpy as np
from modelling.colour import mix

from . import darkroom

WIDE, SLIDE = (1800, 900), (1200, 800)
PREVIEW, PORTRAIT = (804, 720), (192, 192)
SLANT = 0.12  # of the seams between shots


@dataclass
class Picture:
    size: tuple
    shots: list
    marks: Optional[Callable] = None  # draws on a canvas of the 480x320 layout
    oversampling: int = 1

    def render(self, studio):
        """Returns sRGB from 0 to 1."""
        size = [side * self.oversampling for side in self.size]

        def developed(shot, shot_size):
            return darkroom.develop(studio.shoot(shot, shot_size), shot)

        if len(self.shots) == 1:
            return developed(self.shots[0], size)
        width, height = size
        strip, lean = width // len(self.shots), round(SLANT * height / 2)
        rows, columns = np.indices((height, width))
        slanted = columns + SLANT * (rows - height / 2)
        whole = np.zeros((height, width, 3))
        for n, shot in enumerate(self.shots):
            left, right = max(0, n * strip - lean), min(width, (n + 1) * strip + lean)
            past_seam = (slanted - n * strip if n else np.full_like(slanted, width))[:, left:right]
            part = mix(whole[:, left:right], developed(shot, (right - left, height)), past_seam)
            part = mix(part, "1d0e04", 4.5 - np.abs(past_seam))
            whole[:, left:right] = mix(part, "dcb860", 2.2 - np.abs(past_seam))
        return whole
