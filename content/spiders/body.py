"""A spider's meshes, in web units."""

import numpy as np

from modelling.colour import linear, mix, rgb
from modelling.noise import hashed, smoothstep
from modelling.rig import transform
from modelling.sheets import Sheet, ball, frame, spline, stack, tube

from . import skin
from .skeleton import FACE, JAW_ROOT, PALP_ROOT, SEGMENTS, SIDES, THORAX, WAIST

# Each leg segment's outline as (share of its length, radius in leg thicknesses).
OUTLINES = (
    ((-0.1, 0.9), (0.06, 1.05), (0.13, 0.78), (0.3, 1.15), (0.6, 1.1), (0.92, 0.8), (1.0, 0.85),
     (1.05, 0.3)),
    ((-0.04, 0.4), (0.02, 0.92), (0.2, 0.95), (0.27, 0.66), (0.36, 0.78), (0.62, 0.72),
     (0.93, 0.7), (1.03, 0.4)),
    ((-0.03, 0.4), (0.03, 0.6), (0.3, 0.48), (0.6, 0.42), (0.64, 0.47), (0.9, 0.3), (1, 0)),
)
# The left eyes, from the front of the face, with their radii.
EYES = (((-0.002, 0.024, 0.026), 0.023), ((-0.018, 0.06, 0.018), 0.015),
        ((-0.03, 0.021, 0.058), 0.016), ((-0.038, 0.054, 0.046), 0.013))


def _ovoid(region, rings, sides):
    """A unit ball from its front on +x to its back, and its texture coordinates."""
    along, around = np.linspace(0, 1, rings + 1)[:, None], np.linspace(-1, 1, sides + 1)
    return skin.on_ball(along, around), region.uvs(along, np.abs(around))


def _abdomen(species):
    points, uvs = _ovoid(skin.ABDOMEN, 22, 32)
    radii = np.array(species.abdomen_radii)
    centre = WAIST + (-0.86 * radii[0], 0, 0.45 * radii[2])
    return Sheet(centre + species.abdomen_shape(points) * radii, uvs, weights={"Abdomen": 1})


def _carapace():
    points, uvs = _ovoid(skin.CARAPACE, 12, 16)
    x, y, z = np.moveaxis(points, -1, 0)
    head = smoothstep(-0.1, 0.6, x)
    shape = stack(0.14 * np.sign(x) * np.abs(x) ** 0.85, 0.11 * y * (1 - 0.2 * head),
                  0.06 * z * (1 + 0.55 * head * (z > 0)) + 0.014 * head)
    return Sheet(THORAX + shape, uvs, weights={"Thorax": 1})


def _leg(species, skeleton, leg):
    sheets = []
    starts = np.cumsum(SEGMENTS) - SEGMENTS
    for segment, bone in enumerate(skeleton.legs[leg]):
        shares, radii = np.array(OUTLINES[segment]).T
        if species.tufted and segment < 2 and leg % 4 != 2:
            radii = radii * (1 + 0.75 * (shares > 0.9) * (shares < 1.01))
        length = skeleton.lengths[leg] * SEGMENTS[segment]
        bend = 0.035 * length * np.sin(np.pi * shares)
        radii = radii * species.leg_thickness
        path = stack(0, shares * length, bend)
        along = starts[segment] + SEGMENTS[segment] * np.clip(shares, 0, 1)[:, None]
        uvs = skin.LEG.uvs(along, 1 - np.abs(np.linspace(-1, 1, 7)))
        pieces = [Sheet(tube(path, radii, 6), uvs, weights={bone: 1})]
        for n in range(species.bristles):
            share = 0.2 + 0.72 * (n + hashed(leg, segment, n)) / species.bristles
            angle = (-1) ** n * (0.7 + hashed(n, leg, segment))
            root = np.array([0, share * length, np.interp(share, shares, bend)])
            tip = root + (np.interp(share, shares, radii) + 0.026) * np.array(
                [np.sin(angle), 0.9, np.cos(angle)])
            uvs = skin.LEG.uvs(starts[segment] + SEGMENTS[segment] * share, 0.5)
            pieces.append(Sheet(tube([root, tip], (0.007, 0), 3), uvs, weights={bone: 1}))
        sheets += [piece.moved(skeleton.rests[bone]) for piece in pieces]
    return sheets


def _paired(bone, points, uvs, colours=(1, 1, 1)):
    return [Sheet(points * flip, uvs, colours, {bone.format(side=side): 1})
            for side, flip in SIDES.items()]


def shell(species, skeleton):
    palp = spline(PALP_ROOT + [(0, 0, 0), (.06, .035, .03), (.11, .03, .01), (.15, .015, -.04)], 7)
    jaw = spline(JAW_ROOT + [(-0.02, 0, 0.01), (0.03, 0.002, -0.012), (0.048, 0.004, -0.075)], 6)
    return [
        _abdomen(species), _carapace(),
        *(sheet for leg in range(8) for sheet in _leg(species, skeleton, leg)),
        *_paired("Palp{side}", tube(palp, (.014, .015, .011, .014, .011, .014, .002), 5),
                 skin.LEG.uvs(np.linspace(0.1, 0.66, 7)[:, None], 0.2)),
        *_paired("Jaw{side}", tube(jaw, (.02, .028, .031, .028, .022, .012), 8), skin.PLAIN,
                 linear(rgb(species.jaws))),
    ]


def eyes_and_fangs():
    fang = spline(JAW_ROOT + [(.046, .006, -.06), (.07, .012, -.125), (.078, -.026, -.19)], 6)
    sheets = _paired("Jaw{side}", tube(fang, (.018, .018, .015, .011, .006, 0), 6), skin.PLAIN,
                     linear(mix("8a2410", "fff0d0", np.linspace(0, 2, 6)[:, None])))
    globe = ball(4, 8, 0.7 * np.pi)
    uvs = skin.EYE.uvs(0.5 + globe[..., 0] / 2, 0.5 + globe[..., 2] / 2)
    for place, radius in EYES:
        pose = frame(FACE + place, place + np.array([0.06, 0, 0])) @ transform(scale=[radius] * 3)
        sheets += _paired("Head", Sheet(globe).moved(pose).points, uvs)
    return sheets
