"""A spider's walk and its leap."""

import numpy as np

from modelling.noise import smoothstep
from modelling.rig import Clip

from .skeleton import KNEES_AT_REST, SIDES, Pose

# The game plays 25 seconds of the walk for each web unit covered, so with these no foot slides.
STRIDE = 0.24
WALK_FRAMES = 180
# Two sets of four legs take turns, each with a slight ripple from back to front.
STEP_PHASES = np.array([0, 0.5, 0, 0.5, 0.5, 0, 0.5, 0]) + np.tile([0, 0.03, 0.06, 0.09], 2)
PLANTED = 0.6  # the share of a step that a foot spends on the web

ATTACK_FRAMES = 24
DRAW_BACK = 0.3
CLEARANCE = 0.5  # keeps the abdomen in front of the web as the spider turns to the player
LEAP = 2.7
# Where the left legs point, and how far in leg lengths.
REARING = np.array([(.2, .24, .66), (.15, .58, .36), (.05, .65, -.25), (-.3, .4, -.45)])
GRASPING = np.array([(.42, .42, .62), (.35, .8, .17), (.25, .74, -.4), (.05, .42, -.74)])
KNEES_IN_FLIGHT = np.array([(-1, 0.7, 0), (-1, 0, 0.9), (-1, 0.3, 0.9), (-1, 1, 0.3)])


def walk(skeleton, time):
    phases = (time + STEP_PHASES) % 1
    swing = np.clip((phases - PLANTED) / (1 - PLANTED), 0, 1)
    feet = skeleton.feet.copy()
    feet[:, 0] += STRIDE * (PLANTED / 2 - phases + smoothstep(0, 1, swing))
    feet[:, 2] += 0.1 * np.sin(np.pi * swing)
    sway = np.sin(2 * np.pi * time)
    return Pose(feet, offset=(0, 0, 0.008 * np.sin(4 * np.pi * time)), yaw=2 * sway,
                abdomen_swing=4 * np.cos(2 * np.pi * time), palps=(14 * sway, -14 * sway))


def attack(skeleton, time):
    """It gathers itself, then springs with every leg flung wide: that is the player's signal."""
    def reaching(directions):
        both = np.concatenate([directions * flip for flip in SIDES.values()])
        return skeleton.hips + both * skeleton.lengths[:, None]

    reared = smoothstep(0, DRAW_BACK, time)
    left = min(1, (1 - time) / (1 - DRAW_BACK))
    flung = 1 - left**10
    flown = 1 - 0.8 * left**1.2 - 0.2 * left**8
    forward = CLEARANCE * smoothstep(0, DRAW_BACK / 2, time) - 0.1 * reared + LEAP * flown
    offset = np.array([forward, 0, 0.2 * np.sin(np.pi * flown) - 0.13 * flown])
    feet = skeleton.feet + reared * (reaching(REARING) - skeleton.feet)
    feet += flung * (reaching(GRASPING) - feet)
    knees = KNEES_AT_REST + reared * (KNEES_IN_FLIGHT - KNEES_AT_REST)
    return Pose(feet + offset, knees, offset, rear=-12 * reared + 10 * flung,
                abdomen_lift=25 * reared + 26 * flung, jaws=24 * flung,
                palps=[20 * reared + 25 * flung] * 2)


def clips(skeleton):
    return {
        "SpiderWalkCycle_BW": Clip(WALK_FRAMES, lambda t: skeleton.changes(walk(skeleton, t))),
        "Attack6": Clip(ATTACK_FRAMES, lambda t: skeleton.changes(attack(skeleton, t))),
    }
