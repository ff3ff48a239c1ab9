"""Poses for stills. A snake's is made from its repertoire; a spider's moves its nodes as well."""

from dataclasses import replace

import numpy as np

# Necks from the coil to the head, as in snakes/motion.py.
SPRINGING = [(-.11, .14, .16), (.06, .14, .2), (.17, .0, .27), (.1, -.14, .4), (-.02, -.14, .55),
             (-.08, -.22, .69), (-.05, -.42, .73), (0, -.62, .69)]
DARTING = [(-.11, .14, .16), (.06, .15, .22), (.2, .03, .32), (.14, -.12, .46), (0, -.26, .53),
           (-.1, -.44, .47), (-.07, -.62, .44), (0, -.78, .46)]


def ready(**changes):
    """Raised and watching; `changes` are fields of snakes.skeleton.Pose."""
    return lambda moves: replace(moves.ready, **{"tongue": 1, **changes})


def hissing(gape=0.7, **changes):
    return ready(gape=gape, tongue=0, **changes)


def drawn_back(**changes):
    return lambda moves: replace(moves.drawn, **changes)


def striking(time=1.0, **changes):
    return lambda moves: replace(moves.strike(time), **changes)


def springing(**changes):
    """A strike that arches, to be seen from the side."""
    return striking(**{"neck": np.array(SPRINGING), "yaw": 0, "roll": 0, **changes})


def darting(**changes):
    """A low strike, whose neck still holds its curves."""
    return springing(neck=np.array(DARTING), **changes)


def on_web(heading=90, across=0, up=0, size=1):
    """Walking; `heading` is in degrees counter-clockwise from the viewer's right."""
    def pose(spider, clips):
        spider.location.x += across
        spider.location.z += up
        spider.scale *= size
        spider.rotation_euler = np.radians((90, -heading, 0))
        return clips["SpiderWalkCycle_BW"].pose(0.1)
    return pose

