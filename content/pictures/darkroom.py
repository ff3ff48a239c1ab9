"""Makes one picture of a shot's layers: depth of field, tint, light in the air and a vignette."""

import numpy as np
from modelling.colour import linear, mix, rgb, srgb
from modelling.noise import smoothstep
from PIL import Image
from scipy import ndimage, signal

BLUR_STEPS = np.array([0, 0.3, 0.6, 1, 1.6])  # of the far distance's blur
SHADOW_COLOUR, POOL_COLOUR = "38283c", "867c88"
SHOULDER = 0.7  # highlights above this roll off, and do not clip
LUMA = np.array([0.3, 0.59, 0.11], np.float32)


def _resized(field, shape):
    return np.asarray(Image.fromarray(field.astype(np.float32)).resize(shape[::-1], Image.BICUBIC))


def _spread(light, radius):
    """A wide blur, computed small."""
    step = max(1, int(radius / 3))
    small = ndimage.gaussian_filter(light[::step, ::step], (radius / step, radius / step, 0))
    return np.dstack([_resized(small[..., n], light.shape[:2]) for n in range(3)])


def _through_lens(light, diameter):
    reach = int(diameter / 2) + 1
    x, y = np.ogrid[-reach:reach + 1, -reach:reach + 1]
    disc = np.clip(diameter / 2 + 0.5 - np.hypot(x, y), 0, 1).astype(np.float32)
    padded = np.pad(light, ((reach, reach), (reach, reach), (0, 0)), "edge")
    return signal.fftconvolve(padded, disc[..., None] / disc.sum(), "valid", axes=(0, 1))


def _defocused(light, defocus, diameter):
    step = np.interp(defocus, BLUR_STEPS, range(len(BLUR_STEPS))).astype(np.float32)[..., None]
    return sum(_through_lens(light, diameter * share) * np.maximum(0, 1 - np.abs(step - n))
               for n, share in enumerate(BLUR_STEPS) if np.any(np.abs(step - n) < 1))


def _glow(mood, x, y, aspect):
    centre_x, centre_y, radius, colour = mood.glow
    offset = (x - centre_x) * aspect + 1j * (y - centre_y)
    reach, angle = np.abs(offset) / radius, np.angle(offset)
    shafts = sum(np.sin(count * angle + count**2) for count in (7, 12, 19, 31, 47)) / 5
    strength = np.exp(-reach**2) + mood.rays * smoothstep(-0.1, 0.6, shafts) * np.exp(-reach / 1.5)
    return strength[..., None] * linear(rgb(colour))


def develop(layers, shot):
    """Returns sRGB from 0 to 1."""
    mood, shape = shot.mood, layers.defocus.shape
    y, x = np.indices(shape, np.float32) / np.reshape(shape, (2, 1, 1)).astype(np.float32)
    scenery = layers.scenery.clip(0, 1)
    scenery = scenery * mix(mood.shadows, mood.lights, smoothstep(0.25, 0.9, scenery @ LUMA))
    if mood.pool:
        centre_x, centre_y, radius = mood.pool
        reach = np.hypot((x - centre_x) * shape[1] / shape[0], y - centre_y) / radius
        scenery *= mix("ffffff", POOL_COLOUR, np.exp(-reach**3))
    if layers.shadow is not None:
        shadow = _resized(ndimage.gaussian_filter(layers.shadow, 0.9), shape)
        scenery *= mix("ffffff", SHADOW_COLOUR, 0.85 * shadow)
    light = _defocused(linear(scenery).astype(np.float32), layers.defocus,
                       shot.lens.blur * shape[0])
    if mood.glow:
        light = light + _glow(mood, x, y, shape[1] / shape[0]) * (0.35 + np.sqrt(light.clip(0)))
    if layers.cast is not None:
        light = light * (1 - layers.cast[..., 3:]) + layers.cast[..., :3]

    light = light + 0.22 * _spread((light - 0.55).clip(0, 1.5), 0.02 * shape[0])
    over = np.maximum(light - SHOULDER, 0)
    picture = srgb(light - over + (1 - SHOULDER) * np.tanh(over / (1 - SHOULDER)))
    picture += 0.18 * (smoothstep(0, 1, picture) - picture)
    corners = smoothstep(0.25, 0.8, np.hypot(x - 0.5, y - 0.5))
    return picture * (1 - mood.vignette * corners)[..., None]
