"""The meshes of a head, in the units of `skull`."""

import numpy as np

from modelling.colour import linear, mix
from modelling.noise import smoothstep
from modelling.rig import transform
from modelling.sheets import Sheet, ball, frame, spline, tube

from . import face
from .skull import MOUTH_CORNER

JOINTS = {"Skull": (0, 0.14, 0.03), "Jaw": (0, 0.14, -0.02), "Fangs": (0, 0.85, 0),
          "Tongue": (0, 0.25, -0.05)}
FANG_FOLD = 88  # degrees; fangs lie back along the roof of a closed mouth

NAPE_RINGS = np.linspace(0, MOUTH_CORNER, 6)[:-1]


def _weights(along, skull_share):
    """Splits a surface between skull and jaw, and hands both over to the neck at the nape."""
    free = smoothstep(0.05, MOUTH_CORNER + 0.03, along)
    return {"Head": 1 - free, "Skull": free * skull_share, "Jaw": free * (1 - skull_share)}


def _half(surface, region, upper, rings, columns, nape_rings=NAPE_RINGS, hollow=False):
    along = np.append(nape_rings, np.linspace(MOUTH_CORNER, 1, rings))[:, None]
    around = np.linspace(-1, 1, columns)[None, :]
    # At the corner of the mouth both lips follow both bones, and stretch into a cheek.
    edge = 1 if hollow else smoothstep(0.55, 1, np.abs(around))
    shared = 0.5 * edge * smoothstep(MOUTH_CORNER + 0.22, MOUTH_CORNER, along)
    return Sheet(surface(along, around), region.uvs(along, np.abs(around)),
                 weights=_weights(along, 1 - shared if upper else shared), hollow=hollow)


def _tongue(species):
    path = spline([(0, 0.25, -0.06), (0, 0.55, -0.065), (0.004, 0.76, -0.05), (0.022, 0.85, -0.045),
                   (0.06, 0.93, -0.05)], 9)
    radii = np.interp(np.arange(9), (0, 5, 8), (0.02, 0.016, 0.002))
    colours = linear(mix(species.mouth, species.tongue, np.linspace(0.3, 2, 9)[:, None]))
    fork = Sheet(tube(path, radii, 4), face.PLAIN, colours, {"Tongue": 1})
    return [fork, fork.mirrored()]


def _brows(skull):
    """Shields that overhang the eyes. They slope down towards the snout, which makes the glare."""
    shield = ball(7, 8)
    x, y, z = np.moveaxis(shield, -1, 0)
    uvs = face.UPPER.uvs(0.62 + 0.11 * y, 0.2 + 0.11 * x)
    shade = mix(np.full(3, 0.06), np.ones(3), smoothstep(-0.75, 0.05, z))
    r = skull.eye_radius
    pose = transform(np.add(skull.eye, (-0.3 * r, -0.05 * r, 0.78 * r)), (-17, -17, 14),
                     (1.22 * r + 4 * skull.brow * r, 2.1 * r, 0.5 * r))
    brow = Sheet(shield, uvs, shade, {"Skull": 1}).moved(pose)
    return [brow, brow.mirrored()]


def flesh(species):
    skull = species.skull
    return [
        _half(skull.upper, face.UPPER, True, 22, 29),
        _half(skull.lower, face.LOWER, False, 14, 11),
        _half(lambda *at: skull.lining(*at, roof=True), face.ROOF, True, 14, 9, [], True),
        _half(lambda *at: skull.lining(*at, roof=False), face.FLOOR, False, 14, 9, [], True),
        *_brows(skull),
        *_tongue(species),
    ]


def _fang(species):
    skull = species.skull
    root = np.array([0.64 * skull.widths[7], *JOINTS["Fangs"][1:]])
    curve = np.array([(0, 0, 0.08), (0.03, 0.08, -0.35), (0.03, 0.02, -0.72), (0, -0.16, -1)])
    radii = np.array([0.036, 0.036, 0.024, 0.02, 0.015, 0.009, 0]) * (1 if skull.viper else 0.8)
    colours = linear(mix(species.mouth, "fffaea", np.array([0, 0, 1, 1, 1, 1, 1])[:, None]))
    points = tube(spline(root + curve * skull.fang_length, 7), radii, 6, up=(0, 1, 0))
    return Sheet(points, face.PLAIN, colours, {"Fangs": 1})


def _teeth(species):
    teeth = []
    for roof, bone, places in ((True, "Skull", (0.46, 0.54, 0.62)),
                               (False, "Jaw", (0.56, 0.65, 0.74, 0.83))):
        for along in places:
            root = species.skull.lining(np.array(along), np.array(0.72), roof)
            point = root + (0, -0.022, -0.05 if roof else 0.058)
            teeth.append(Sheet(tube([root, point], (0.012, 0), 3, up=(0, 1, 0)), face.PLAIN,
                               (0.95, 0.92, 0.8), {bone: 1}))
    return teeth


def _eye(skull):
    points = ball(5, 12, 0.62 * np.pi)
    uvs = face.EYE.uvs(0.5 + 0.48 * points[..., 0], 0.5 + 0.48 * points[..., 2])
    pose = frame(skull.eye, skull.gaze) @ transform(scale=[skull.eye_radius] * 3)
    return Sheet(points, uvs, weights={"Skull": 1}).moved(pose)


def eyes_and_teeth(species):
    one_side = [_eye(species.skull), _fang(species), *_teeth(species)]
    return one_side + [sheet.mirrored() for sheet in one_side]
