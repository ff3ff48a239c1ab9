"""What snakes and spiders sound like, and the heart of whoever meets them."""

from dataclasses import dataclass
from functools import partial

import numpy as np
from numpy.random import uniform

from dsp import (
    RATE,
    band,
    burst,
    curve,
    decay,
    formants,
    grains,
    knock,
    layer,
    noise,
    pulses,
    reverb,
    ring,
    swell,
    thump,
    unit_peak,
    unit_power,
    voice,
    wander,
    whoosh,
    wrap,
)
from master import Kind, Sound, variants


@dataclass(frozen=True)
class Snake:
    throat: tuple  # The formants of its hiss.
    growl: float  # How much of the hiss is a low rasp.
    weight: float  # Lowers and slows its movements.
    rattles: bool = False


SNAKES = {
    "rattlesnake": Snake((2900, 5200, 7600), 0.1, 1.1, rattles=True),
    "viper": Snake((1900, 3600, 5800), 0.25, 1.2),
    "mamba": Snake((3400, 5600, 8400), 0.05, 0.8),
    "cobra": Snake((750, 1700, 3900), 0.8, 1.3),
    "elapid": Snake((1400, 2800, 6400), 0.35, 0.95),
}


def hiss(snake, seconds, peak=0.2):
    # The mouth opens as the breath goes out, which raises every formant.
    closed, opened = (
        unit_power(formants(noise(seconds, 500, 10000), *(f * scale for f in snake.throat), q=4))
        for scale in (uniform(0.8, 0.9), uniform(1.05, 1.15))
    )
    opening = curve(seconds, 0, 1, 0.8, 0.3)
    breath = (closed * np.sqrt(1 - opening) + opened * np.sqrt(opening)) * (
        1 + 0.3 * wander(seconds, 25)
    )
    rasp = noise(seconds, 280, 900) * pulses(seconds, uniform(48, 62))
    return unit_peak((breath + 1.5 * snake.growl * rasp) * swell(seconds, peak, 0.6))


def rattle(rate):
    """Dry segments that collide on each swing of the tail; `rate` is in swings a second."""
    seconds = len(rate) / RATE
    swing = np.cumsum(rate * (1 + 0.05 * wander(seconds, 8))) / RATE
    collisions = np.exp(-5 * (swing % 1)) + 0.5 * np.exp(-9 * ((swing + 0.55) % 1))
    return unit_peak(formants(noise(seconds, 2000, 11000) * collisions, 3900, 6100, 8600, q=3))


def slither(seconds, weight=1.0):
    """Scales dragged through dry litter."""
    scrape = 0.07 * noise(seconds, 900 / weight, 4500 / weight) + grains(
        seconds, 700, 1200 / weight, 7000
    )
    return unit_peak(scrape * (1 + 0.7 * wander(seconds, 5)) * swell(seconds, 0.3))


def snake_approach(snake):
    """The creature ahead gives itself away at once, then stirs in the litter until it does so
    again."""
    seconds = uniform(8, 11)  # Loops of different lengths never fall into step.
    if snake.rattles:
        warning, echo = (
            rattle(curve(length, *rates)) * swell(length, 0.15, 0.5)
            for length, rates in ((2.2, (40, 54, 50, 44)), (1.3, (46, 52, 38)))
        )
    else:
        warning, echo = hiss(snake, 1.8, 0.3), hiss(snake, 1.2, 0.4)
    stirring = layer(
        (0, 0.25, slither(seconds, snake.weight)),
        (0.05, 1, warning),
        (2.6, 0.8, slither(2.4, snake.weight)),
        (seconds * 0.55, 0.7, echo),
        (seconds * 0.55 + 1.6, 0.6, slither(1.8, snake.weight)),
    )
    return band(wrap(reverb(stirring, 0.8, 0.4), seconds), 200, 9000)


def snake_wake(snake):
    seconds = uniform(1.2, 1.6)
    layers = [
        (0, 0.8, slither(0.6, snake.weight)),
        (0.08, 0.4, hiss(snake, 0.3, 0.7)),
        (0.35, 1, hiss(snake, seconds)),
    ]
    if snake.rattles:
        layers.append((0.03, 2.2, rattle(curve(2.3, 28, 56, 60, 54, 30)) * swell(2.3, 0.2, 0.4)))
    return reverb(layer(*layers), 0.5, 0.2)


def snake_mouth(snake):
    return layer(
        (0, 0.3, grains(0.05, 900, 1500, 5000) * swell(0.05)),
        (0.005, 1, hiss(snake, 0.45 * snake.weight, 0.12)),
    )


def snake_strike_start(snake):
    """The coils tighten. A feint sounds the same, and both must be heard at once."""
    layers = [
        (0, 0.7, burst(0.14, 500 / snake.weight, 4000, 0.003)),
        (0, 1, whoosh(0.26, 500 / snake.weight, 2400 / snake.weight, peak=0.3)),
        (0, 0.6, slither(0.2, snake.weight)),
    ]
    if snake.rattles:
        layers.append((0, 0.6, rattle(curve(0.35, 70, 60)) * swell(0.35, 0.15)))
    return layer(*layers)


def snake_strike_end(snake):
    """The lunge, as the strike ends."""
    return layer(
        (0, 1, whoosh(0.24, 700 / snake.weight, 3200 / snake.weight, 900, peak=0.7)),
        (0.02, 0.5, hiss(snake, 0.2, 0.7)),
    )


JAWS_SHUT = 0.28  # The cue begins this long before the strike ends, when the jaws meet.


def snake_jaws(snake):
    """A breath drawn through the open mouth, and the jaws snapping shut at the strike's end.

    It tells the player nothing of the outcome: the snake bites at the hand whether or not it is
    still there.
    """
    snap = layer(
        (0, 1, knock(0.06, 1500 / snake.weight)),
        (0, 0.7, burst(0.03, 1800, 9000, 0.0005)),
        (0.004, 0.45, thump(0.12, 320 / snake.weight, 160)),
    )
    return reverb(
        layer(
            (0, 0.35, hiss(snake, JAWS_SHUT, 0.9)),
            (JAWS_SHUT - 0.01, 1, snap),
            (JAWS_SHUT + 0.012, 0.35, knock(0.04, 1900 / snake.weight)),
        ),
        0.4,
        0.2,
    )


def skitter(seconds, steps_per_second):
    """Hard little feet."""
    times = np.sort(uniform(0, seconds, round(seconds * steps_per_second)))
    return unit_peak(
        layer(*((at, uniform(0.3, 1), knock(0.025, uniform(1500, 3400))) for at in times))
    )


def silk(seconds):
    """A taut thread, plucked."""
    return unit_peak(
        ring(seconds, uniform(500, 900), (1, 2.01, 3.03, 4.07, 5.1))
        * (1 + 0.5 * pulses(seconds, 13))
    )


def spider_approach():
    """A thread plucked at once, feet on bark all the while, and a second pluck later."""
    seconds = 9.3
    stirring = layer(
        (0, 0.2, skitter(seconds, 5)),
        (0.05, 0.8, silk(0.9)),
        (0.3, 1, skitter(0.9, 26)),
        (4, 0.8, skitter(1.2, 16)),
        (5.2, 0.6, silk(1.1)),
        (7.3, 0.5, skitter(0.6, 20)),
    )
    return band(wrap(reverb(stirring, 0.8, 0.4), seconds), 200, 9000)


def spider_wake():
    chitter = formants(
        voice(curve(0.8, 70, 130, 95, 60), 0.1, 0.1) + 0.05 * noise(0.8, 2000, 8000), 2600, 4300
    )
    chitter = unit_peak(chitter * pulses(0.8, uniform(11, 16)) * swell(0.8, 0.3, 0.5))
    return reverb(
        layer((0, 0.25, silk(0.7)), (0, 0.5, skitter(1.1, 45)), (0.25, 1.2, chitter)), 0.5, 0.3
    )


def heartbeat(pitch, seconds):
    """The chest wall's ring carries the beat, above 150 Hz where small speakers begin, and the
    valves shut with a soft knock higher still. A little of the deep thud is left for headphones.
    """
    chest = ring(seconds * 0.8, pitch * 4.2, (1, 1.41, 1.93, 2.6))
    chest *= decay(seconds * 0.8, 0.01) ** 0.4
    valves = formants(burst(seconds * 0.5, 250, 1600, 0.004), 500, 1000, q=2)
    beat = layer(
        (0, 0.12, thump(seconds, pitch * 2, pitch)),
        (0.003, 1, unit_peak(chest)),
        (0.004, 0.8, unit_peak(valves)),
        (0.006, 0.3, knock(0.05, pitch * 9)),
    )
    # Squeezed a little, as a chest muffles it, so that it is loud without sharp peaks.
    return np.tanh(2 * unit_peak(beat))


def snake_sounds(family, snake):
    return [
        Sound(f"{family}_approach", Kind.APPROACH, partial(snake_approach, snake)),
        *variants(f"{family}_wake", Kind.WAKE, partial(snake_wake, snake), 2),
        Sound(f"{family}_mouth", Kind.MOUTH, partial(snake_mouth, snake)),
        Sound(f"{family}_strike_start", Kind.STRIKE, partial(snake_strike_start, snake)),
        Sound(f"{family}_strike_end", Kind.STRIKE, partial(snake_strike_end, snake)),
        Sound(f"{family}_jaws", Kind.JAWS, partial(snake_jaws, snake)),
    ]


SOUNDS = [
    *(sound for family, snake in SNAKES.items() for sound in snake_sounds(family, snake)),
    Sound("spider_approach", Kind.APPROACH, spider_approach),
    *variants("spider_wake", Kind.WAKE, spider_wake, 2),
    Sound("heartbeat_first", Kind.HEARTBEAT, partial(heartbeat, 60, 0.3)),
    Sound("heartbeat_second", Kind.HEARTBEAT, partial(heartbeat, 72, 0.22)),
]
