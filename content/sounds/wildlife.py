"""The birds, insects and beasts of each continent, heard from some way off."""

from functools import partial

import numpy as np
from numpy.random import uniform

from dsp import (
    TAU,
    band,
    clock,
    curve,
    formants,
    knock,
    layer,
    noise,
    pulses,
    reverb,
    swell,
    unit_peak,
    unit_power,
    voice,
    wander,
)
from master import Kind, Sound


def whistle(seconds, *pitches, peak=0.35):
    """One syllable of birdsong."""
    tone = voice(curve(seconds, *pitches) * uniform(0.985, 1.015), 3.2, 0.012)
    return tone * swell(seconds, peak, 0.6) * (1 + 0.25 * wander(seconds, 50))


def cry(seconds, pitches, throat, rasp=0.1, peak=0.25, tremor=0.0):
    """One syllable from a throat with the given formants."""
    pitch = (
        curve(seconds, *pitches)
        * uniform(0.98, 1.02)
        * (1 + tremor * np.sin(TAU * 7 * clock(seconds)))
    )
    source = unit_power(voice(pitch, 1.1, 0.006 + 0.1 * rasp)) * (
        1 + 2 * rasp * wander(seconds, 150)
    )
    sound = formants(source + rasp * noise(seconds, throat[0] / 2, throat[-1] * 1.5), *throat, q=4)
    return unit_peak(sound) * swell(seconds, peak, 0.5)


def phrase(count, gaps, syllable, levels=(0.6, 1, 0.7)):
    """Syllables in a row. `syllable` is told how far along it is, from 0 to 1."""
    layers, at = [], 0
    for along in np.linspace(0, 1, count):
        layers.append(
            (at, np.interp(along, np.linspace(0, 1, len(levels)), levels), syllable(along))
        )
        at += np.interp(along, np.linspace(0, 1, len(gaps)), gaps) * uniform(0.95, 1.05)
    return layer(*layers)


def hawk():
    return cry(1.5, (2300, 3100, 2950, 2750, 2500, 2150), (2900, 5200), rasp=0.3, peak=0.12)


def coyote():
    yips = phrase(3, (0.22, 0.26), lambda _: cry(0.14, (560, 980, 700), (950, 1900)))
    return layer(
        (0, 0.7, yips),
        (0.75, 1, cry(2, (480, 830, 880, 870, 850, 800, 560), (900, 1700), 0.03, tremor=0.012)),
    )


def canyon_wren():
    return phrase(
        13,
        (0.1, 0.16, 0.27),
        lambda a: whistle(0.07 + 0.1 * a, *(np.array([0.85, 1.06, 0.95]) * (4700 - 2700 * a))),
    )


def raven():
    return phrase(
        3, (0.48, 0.55), lambda _: cry(0.3, (230, 310, 290, 220), (950, 1500, 2400), rasp=0.45)
    )


def piha():
    return layer(
        (0, 0.25, whistle(0.3, 900, 1200, 1350)),
        (0.6, 0.3, whistle(0.3, 950, 1300, 1450)),
        (1.2, 0.8, whistle(0.24, 1700, 2900, 3700)),
        (1.52, 1, whistle(0.5, 2200, 4600, 3900, 2200, 1600)),
    )


def macaw():
    return phrase(
        3,
        (0.6, 0.45),
        lambda a: cry(0.42 - 0.1 * a, (520, 760, 720, 560), (1500, 2600, 3700), rasp=0.6),
    )


def howler_monkey():
    return phrase(
        5,
        (0.75, 0.5, 0.6),
        lambda a: cry(0.8 - 0.3 * a, (95, 150, 135, 90), (420, 780), rasp=0.7, peak=0.45),
    )


def frog(pitch=250):
    """A deep, rattling croak: the clicks of its throat come unevenly and its pitch falls."""

    def croak(_):
        seconds = uniform(0.25, 0.4)
        throb = pulses(seconds, uniform(28, 40), 0.7) * (1 + 0.4 * wander(seconds, 30))
        tone = voice(curve(seconds, pitch, pitch * 1.1, pitch * 0.8), 0.9, 0.08)
        throat = formants(tone + 0.3 * noise(seconds, 300, 3000), pitch * 3, pitch * 6, q=3)
        return unit_peak(throat * throb) * swell(seconds, 0.3, 0.6)

    return phrase(int(uniform(3, 6)), (0.5, 0.7), croak, (1, 0.8))


def lion():
    def roar(seconds, pitch):
        return cry(
            seconds,
            (pitch * 0.7, pitch * 1.15, pitch, pitch * 0.55),
            (330, 620, 1100),
            rasp=0.5,
            peak=0.35,
        )

    return layer(
        (0, 1, roar(1.4, 170)),
        (1.6, 0.7, phrase(4, (0.6, 0.45), lambda a: roar(0.38, 140 - 25 * a), (1, 0.4))),
    )


def elephant():
    return cry(1.3, (330, 520, 560, 545, 570, 430), (1100, 1900, 2900), rasp=0.22, tremor=0.015)


def dove():
    def coo(seconds, *pitches):
        return cry(seconds, pitches, (650,), 0.03, 0.4)

    def call(_):
        purr = coo(0.42, 640, 740, 660) * (0.5 + 0.5 * pulses(0.42, 28))
        return layer(
            (0, 0.7, coo(0.13, 590, 660)), (0.2, 1, purr), (0.68, 0.6, coo(0.16, 620, 550))
        )

    return phrase(3, (1.1, 1.1), call)


def hyena():
    return phrase(
        3, (1.05, 0.95), lambda _: cry(0.7, (240, 260, 330, 620, 780), (520, 950), 0.06, peak=0.75)
    )


def gibbon():
    return phrase(
        8,
        (0.7, 0.4, 0.2),
        lambda a: whistle(0.55 - 0.38 * a, 560, 700 + 200 * a, 1150 + 300 * a, peak=0.65),
    )


def koel():
    def call(along):
        pitch = 1000 + 260 * along
        return layer(
            (0, 0.6, whistle(0.13, pitch * 0.9, pitch)),
            (0.19, 1, whistle(0.34, pitch, pitch * 1.5, pitch * 1.3)),
        )

    return phrase(3, (0.9, 0.8), call)


def peacock():
    return phrase(
        2, (1, 1), lambda _: cry(0.7, (520, 820, 690, 980, 930, 720), (1400, 2500), rasp=0.15)
    )


def bamboo():
    creak = unit_peak(
        formants(voice(curve(0.9, 28, 55, 75, 40), 0.1, 0.15), 700, 1300, q=9)
    ) * swell(0.9)
    return layer(
        (0, 0.6, creak),
        (0.8, 1, phrase(6, (0.3, 0.12, 0.35), lambda _: knock(0.22, uniform(380, 760)))),
    )


def kookaburra():
    def laugh(along):
        pitch = 420 + 480 * np.sin(np.pi * along) * uniform(0.85, 1.1)
        return cry(0.1, (pitch * 0.8, pitch * 1.25, pitch), (pitch * 2.1, 2600), rasp=0.3)

    return phrase(24, (0.08, 0.13, 0.15, 0.11), laugh, (0.3, 0.8, 1, 0.8, 0.2))


def magpie():
    def carol(_):
        pitches = uniform(800, 1900, 3)
        return whistle(0.19, *pitches) + 0.5 * whistle(0.19, *(pitches[::-1] * 1.3))

    return phrase(12, (0.13, 0.2, 0.12, 0.22), carol)


def cockatoo():
    return phrase(2, (0.8, 0.8), lambda _: cry(0.6, (700, 1050, 980, 760), (2100, 3300), rasp=0.9))


def dingo():
    first = cry(2.4, (340, 520, 560, 550, 520, 470, 350), (620, 1200), 0.03, tremor=0.006)
    return layer((0, 1, first), (1, 0.45, cry(1.9, (430, 660, 690, 640, 480), (750, 1400), 0.03)))


def songbird(pitch):
    """A phrase of some small bird's own invention."""
    contour, seconds = uniform(0.75, 1.3, 3) * pitch, uniform(0.05, 0.16)
    drift = uniform(-0.2, 0.15)
    return phrase(
        int(uniform(3, 8)),
        (seconds * 1.6, seconds * 1.9),
        lambda a: whistle(seconds, *(contour * (1 + drift * a))),
    )


def far_off(call, echo):
    return reverb(band(layer((0.02, 1, call())), 120, 6000), echo, 0.5)


# Each continent's calls, and how long its land echoes.
CALLS = {
    "north_america": ((hawk, coyote, canyon_wren, raven), 2.2),
    "south_america": ((piha, macaw, howler_monkey, frog), 1.8),
    "africa": ((lion, elephant, dove, hyena), 1.3),
    "asia": ((gibbon, koel, peacock, bamboo), 2.0),
    "australia": ((kookaburra, magpie, cockatoo, dingo), 1.4),
}

SOUNDS = [
    Sound(f"{continent}_call_{number}", Kind.CALL, partial(far_off, call, echo))
    for continent, (calls, echo) in CALLS.items()
    for number, call in enumerate(calls, 1)
]
