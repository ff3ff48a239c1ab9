"""The building blocks of every synthesised sound.

A signal is an array of samples, with a second axis of two if it is stereo. Times are in seconds
and frequencies in hertz. Filters work on the spectrum of the whole signal, so filtered noise and
`wander` end as they begin and can be looped as they are. Chance comes from numpy's global
generator, whose sequence never changes between versions; make.py seeds it for each sound.
"""

import numpy as np
from numpy.random import rand, randn, uniform
from scipy import fft, signal

RATE = 44100
TAU = 2 * np.pi


def samples(seconds):
    return round(seconds * RATE)


def duration(x):
    return len(x) / RATE


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def unit_power(x):
    return x / np.sqrt(np.mean(x**2))


def unit_peak(x):
    return x / np.max(np.abs(x))


def curve(seconds, *values):
    """A line through evenly spaced values."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def swell(seconds, peak=0.5, sharpness=1.0):
    """An envelope that rises from silence until the fraction `peak`, then falls back."""
    phase = np.interp(clock(seconds), [0, peak * seconds, seconds], [0, np.pi / 2, np.pi])
    return np.sin(phase) ** (2 * sharpness)


def decay(seconds, attack=0.001):
    """The envelope of something struck, 60 dB down at its end."""
    t = clock(seconds)
    return np.minimum(t / attack, 1) * gain(-60 * t / seconds)


def pulses(seconds, per_second, sharpness=1.0):
    return np.abs(np.sin(np.pi * per_second * clock(seconds))) ** (2 * sharpness)


def shape_spectrum(x, response):
    frequencies = np.maximum(fft.rfftfreq(len(x), 1 / RATE), 1e-3)
    return fft.irfft(fft.rfft(x.T) * response(frequencies), len(x)).T


def band(x, low, high, order=2):
    def response(f):
        return ((1 + (low / f) ** (2 * order)) * (1 + (f / high) ** (2 * order))) ** -0.5

    return shape_spectrum(x, response)


def formants(x, *centres, q=5):
    """Colours a signal as a throat or a hollow body does."""
    return shape_spectrum(
        x, lambda f: sum((1 + (q * (f / c - c / f)) ** 2) ** -0.5 for c in centres)
    )


def noise(seconds, low, high, order=2):
    return unit_power(band(randn(samples(seconds)), low, high, order))


def wander(seconds, speed):
    """A smooth random course between -1 and 1 that changes about `speed` times a second."""
    course = shape_spectrum(randn(samples(seconds)), lambda f: np.exp(-((f / speed) ** 2)))
    return unit_peak(course - course.mean())


def burst(seconds, low, high, attack=0.001):
    return unit_peak(noise(seconds, low, high) * decay(seconds, attack))


def grains(seconds, per_second, low, high):
    """Many small cracks of uneven strength: gravel, leaves, drops."""
    count = samples(seconds)
    cracks = (rand(count) < per_second / RATE) * uniform(-1, 1, count) ** 3
    return unit_peak(band(cracks, low, high))


def moving_noise(centre, octaves=0.5):
    """Noise in a band that follows `centre`, which gives a frequency for each sample."""
    result = np.zeros(len(centre))
    for f in np.geomspace(centre.min() / 1.5, centre.max() * 1.5, 12):
        weight = np.exp(-((np.log2(centre / f) / octaves) ** 2))
        result += weight * noise(duration(centre), f / 1.12, f * 1.12, order=3)
    return unit_power(result)


def whoosh(seconds, *centres, peak=0.5):
    return unit_peak(moving_noise(curve(seconds, *centres)) * swell(seconds, peak, 1.5))


def voice(pitch, rolloff=1.0, roughness=0.01):
    """A harmonic tone that follows `pitch`. A large rolloff whistles and a small one buzzes."""
    pitch = pitch * (1 + roughness * wander(duration(pitch), 120))
    phase = TAU * np.cumsum(pitch) / RATE
    harmonics = range(1, min(40, int(14000 / pitch.max())) + 1)
    return unit_peak(sum(np.sin(k * phase) / k**rolloff for k in harmonics))


def ring(seconds, pitch, ratios):
    """A struck body with modes at `ratios` of its pitch; the higher ones die sooner."""
    t = clock(seconds)
    modes = [
        np.sin(TAU * pitch * ratio * t + uniform(0, TAU))
        * decay(seconds, 0.0005) ** ratio**0.6
        * uniform(0.6, 1)
        / ratio**0.5
        for ratio in ratios
        if pitch * ratio < 16000
    ]
    return unit_peak(sum(modes))


def knock(seconds, pitch):
    """Wood, struck."""
    return layer(
        (0, 1, ring(seconds, pitch, (1, 1.58, 2.57, 3.9, 5.2))), (0, 0.4, burst(0.02, 900, 6000))
    )


def thump(seconds, start, end):
    """A soft, heavy blow, driven into overtones that small speakers can play."""
    pitch = end + (start - end) * decay(seconds, 1e-6)
    return unit_peak(np.tanh(2.5 * voice(pitch, 2.5) * decay(seconds, 0.004)))


def pan(x, position=0.0):
    """Places a signal between left (-1) and right (1)."""
    angle = (position + 1) * np.pi / 4
    return (x if x.ndim == 2 else x[:, None]) * [np.cos(angle), np.sin(angle)]


def wide(make):
    """A stereo signal from two takes of a random sound."""
    return np.column_stack([make(), make()])


def layer(*layers):
    """Sums layers of (start, gain, signal). The result is stereo if any of them is."""
    stereo = any(x.ndim == 2 for _, _, x in layers)
    length = max(samples(start) + len(x) for start, _, x in layers)
    result = np.zeros((length, 2) if stereo else length)
    for start, level, x in layers:
        result[samples(start) :][: len(x)] += level * (pan(x) if stereo and x.ndim == 1 else x)
    return result


def wrap(x, seconds):
    """Makes a loop: whatever sounds beyond its end is heard over its beginning."""
    result = np.zeros((samples(seconds), *x.shape[1:]))
    for start in range(0, len(x), len(result)):
        piece = x[start : start + len(result)]
        result[: len(piece)] += piece
    return result


def reverb(x, seconds, wet):
    """Adds a space whose treble dies first. The result is longer than the signal."""
    if x.ndim == 2:
        return np.column_stack([reverb(channel, seconds, wet) for channel in x.T])
    tail = layer(
        (0.015, 1, noise(seconds, 150, 2200) * decay(seconds, 0.02)),
        (0.012, 0.9, noise(seconds / 2, 2200, 8000) * decay(seconds / 2, 0.01)),
    )
    # Scaled so that `wet` is the gain of the tail in the middle of its range.
    impulse = tail * 0.45 * wet / np.linalg.norm(tail)
    impulse[0] = 1
    return signal.fftconvolve(x, impulse)
