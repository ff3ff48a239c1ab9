"""How a snake holds itself, and its clips."""

from dataclasses import replace
from functools import partial

import numpy as np

from modelling.noise import smoothstep
from modelling.rig import Clip

from .skeleton import Pose

DRAW_BACK = 0.3  # the share of a strike that a feint shows
WAKE_FRAMES, IDLE_FRAMES, STANDARD_FRAMES = 33, 96, 24

# Necks as (x, y, z) from the coil to the head, for a snake of REFERENCE_GIRTH.
REFERENCE_GIRTH = 0.06
ASLEEP = [(-.13, .17, .15), (.02, .22, .17), (.16, .16, .2), (.15, .05, .225), (.01, .07, .235),
          (-.1, .04, .24), (-.12, -.04, .255), (-.06, -.12, .265)]
# A viper sleeps in the loop that it strikes from, so its neck need not roll over as it rises.
ASLEEP_LOADED = [(-.12, .17, .15), (.04, .2, .17), (.17, .11, .19), (.12, -.04, .22),
                 (-.04, -.08, .23), (-.17, .02, .235), (-.1, .14, .27), (-.04, .02, .315)]
LUNGING = [(-.11, .13, .17), (.04, .1, .23), (.15, -.08, .28), (.13, -.3, .32), (-.02, -.52, .37),
           (-.15, -.74, .46), (-.15, -.96, .55), (-.06, -1.14, .58)]
# A cobra comes down on its mark from above, so that its hood stays in view.
LUNGING_UPRIGHT = [(-.12, .14, .15), (.04, .13, .18), (.13, -.08, .22), (.1, -.36, .24),
                   (.02, -.65, .28), (-.04, -.88, .4), (-.06, -1.0, .55), (-.05, -1.14, .61)]
STANCES = {
    "loaded": [(-.11, .16, .16), (.07, .18, .2), (.2, .07, .27), (.11, -.04, .34),
               (-.07, -.03, .385), (-.22, .06, .45), (-.14, .16, .545), (-.05, -.02, .6)],
    "swaying": [(-.11, .15, .15), (.05, .18, .17), (.18, .07, .23), (.11, -.04, .32),
                (-.03, -.01, .4), (-.12, .04, .5), (-.1, .06, .6), (-.04, -.02, .635)],
    "upright": [(-.12, .15, .14), (.04, .18, .14), (.15, .06, .15), (.09, -.05, .2),
                (.01, -.03, .32), (-.01, .03, .47), (-.01, .05, .62), (0, -.05, .685)],
}


class Repertoire:
    """A species' poses, each a function of time from 0 to 1."""

    def __init__(self, species):
        self.species = species
        self.reach = np.linspace(0, 1, len(ASLEEP))[:, None]
        sink = np.array([0, 0, species.girth - REFERENCE_GIRTH])
        standing = np.array(STANCES[species.stance]) + 2.2 * sink * (1 - self.reach)
        upright = species.stance == "upright"
        lying = np.array(ASLEEP_LOADED if species.stance == "loaded" else ASLEEP)
        self.asleep = Pose(lying + sink * (2.2 + 1.7 * self.reach**0.5), yaw=38, pitch=-12,
                           hood=0, tail=0)
        self.ready = Pose(standing, yaw=12 if upright else 21, pitch=-8)
        tense = standing * (1.12, 1, 1) + (-0.04, 0.3, 0.07) * self.reach**2
        self.drawn = Pose(tense, yaw=8, pitch=-15, hood=1.1, breath=1)
        outstretched = np.array(LUNGING_UPRIGHT if upright else LUNGING)
        self.lunging = Pose(outstretched + 2.2 * sink * (1 - self.reach), yaw=19, pitch=-9,
                            roll=-7, hood=0.9, breath=-1)

    def _wagging(self, pose, time, frames):
        """A rattle buzzes as fast as frames can show; other tails curl slowly."""
        if self.species.rattle:
            return replace(pose, wag=0.007 * pose.tail * np.sin(2 * np.pi * time * (frames // 3)))
        return replace(pose, wag=0.03 * np.sin(2 * np.pi * time) * min(1, frames / IDLE_FRAMES))

    def wake(self, time, flourish):
        """The head leads and the neck follows; `flourish` is how far it swings on the way."""
        pose = self.asleep.towards(self.ready, smoothstep(0.05, 0.8, time))
        risen = smoothstep(0, 0.62, time - 0.25 * (1 - self.reach))
        swing = np.sin(np.pi * smoothstep(0.2, 1, time))
        neck = self.asleep.neck + (self.ready.neck - self.asleep.neck) * risen
        pose = replace(pose, neck=neck + swing * self.reach**2 * flourish,
                       yaw=pose.yaw - 330 * flourish[0] * swing,
                       gape=6 * flourish[2] * swing**2, hood=smoothstep(0.35, 0.85, time))
        return self._wagging(pose, time, WAKE_FRAMES)

    def idle(self, time):
        """A wave climbs the neck while the head stays on the player."""
        phase = 2 * np.pi * time
        ease = smoothstep(0, 0.18, time) * smoothstep(1, 0.82, time)
        lag = 2.4 * (1 - self.reach)
        sway = np.hstack([0.085 * np.sin(phase + lag), -0.05 * np.sin(2 * phase + lag),
                          0.014 * np.sin(2 * phase + 1 + lag)])
        look = np.sin(np.pi * time) ** 2 * (1.2 + 0.9 * np.sin(phase))
        pose = replace(self.ready, neck=self.ready.neck + ease * self.reach * sway,
                       yaw=self.ready.yaw * (1 - look), roll=6 * ease * np.sin(phase),
                       pitch=self.ready.pitch + 3 * ease * np.sin(2 * phase),
                       breath=np.sin(phase))
        return self._wagging(pose, time, IDLE_FRAMES)

    def standard(self, time):
        return self._wagging(self.ready, time, STANDARD_FRAMES)

    def strike(self, time):
        """The jaws stay shut until the lunge, then fly open: that is the player's signal."""
        if time <= DRAW_BACK:
            return self.ready.towards(self.drawn, np.sin(np.pi / 2 * time / DRAW_BACK))
        left = (1 - time) / (1 - DRAW_BACK)
        pose = self.drawn.towards(self.lunging, 1 - 0.75 * left**1.3 - 0.25 * left**8)
        snap = 1 - left**14
        return replace(pose, gape=snap * (1 - 0.15 * left),
                       pitch=self.drawn.pitch + (self.lunging.pitch - self.drawn.pitch) * snap)


def clips(species, skeleton):
    moves = Repertoire(species)

    def clip(frames, pose):
        return Clip(frames, lambda time: skeleton.changes(pose(time)))

    def additive(frames, bones, **full):
        def changes(time):
            pose = moves.ready.towards(replace(moves.ready, **full), smoothstep(0, 1, time))
            every = skeleton.changes(pose)
            return {bone: every[bone] for bone in bones}
        return Clip(frames, changes, additive=True)

    return {
        "Sleep": clip(30, lambda time: moves.asleep),
        "WakeupGroundA": clip(WAKE_FRAMES, partial(moves.wake, flourish=(0, 0.06, 0.08))),
        "WakeupGroundB": clip(WAKE_FRAMES, partial(moves.wake, flourish=(0.14, -0.06, 0))),
        "Idle": clip(IDLE_FRAMES, moves.idle),
        "StandardPose": clip(STANDARD_FRAMES, moves.standard),
        **{f"Attack{frames}frames": clip(frames, moves.strike) for frames in (10, 15, 30)},
        "Tounge": additive(6, ["Tongue"], tongue=1),
        "Open": additive(6, ["Skull", "Jaw", "Fangs"], gape=0.44),
    }
