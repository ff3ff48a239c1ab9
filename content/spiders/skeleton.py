"""A spider's bones, in web units. It heads along +x and stands on z = 0."""

from dataclasses import dataclass

import numpy as np
from scipy.optimize import brentq

from modelling.rig import transform
from modelling.sheets import frame, stack, unit

THORAX = np.array([0.08, 0, 0.13])
WAIST = THORAX + (-0.12, 0, 0.01)
FACE = THORAX + (0.135, 0, 0.02)
JAW_ROOT = FACE + (-0.005, 0.03, -0.015)
PALP_ROOT = FACE + (-0.03, 0.055, -0.04)
HIPS = THORAX + stack((0.075, 0.03, -0.02, -0.065), (0.06, 0.08, 0.08, 0.06), -0.02)
SEGMENTS = np.array([0.33, 0.33, 0.34])  # shares of a leg's length
SLACK = 1.27  # a leg's length over its reach at rest
SIDES = {"Left": np.array([1, 1, 1]), "Right": np.array([1, -1, 1])}
KNEES_AT_REST = (0, 1, 0.9)


@dataclass
class Pose:
    """`feet` has the four left feet and then the four right, `knees` the way the left ones bow."""

    feet: np.ndarray
    knees: np.ndarray = KNEES_AT_REST
    offset: np.ndarray = (0, 0, 0)
    rear: float = 0  # degrees, as are the rest
    yaw: float = 0
    abdomen_lift: float = 0
    abdomen_swing: float = 0
    jaws: float = 0
    palps: tuple = (0, 0)


def leg_frames(hip, foot, bow, length):
    """Frames of a leg's three segments, arched towards `bow` just enough to reach the foot."""
    def joints(curl):
        angles = -curl * np.array([0, 1, 1.62])
        return np.cumsum(np.append(0, length * SEGMENTS * np.exp(1j * angles)))

    reach = np.clip(np.linalg.norm(foot - hip), 0.4 * length, 0.995 * length)
    arch = joints(brentq(lambda curl: abs(joints(curl)[-1]) - reach, 0, 1.9))
    arch = arch * abs(arch[-1]) / arch[-1]
    right, forward, up = frame(hip, foot - hip, bow)[:3, :3].T
    points = hip + np.outer(arch.real, forward) + np.outer(arch.imag, up)
    return [frame(start, span, np.cross(right, unit(span)))
            for start, span in zip(points, np.diff(points, axis=0))]


class Skeleton:
    def __init__(self, species):
        self.feet = np.concatenate([np.pad(species.feet, ((0, 0), (0, 1))) * flip
                                    for flip in SIDES.values()])
        self.hips = np.concatenate([HIPS * flip for flip in SIDES.values()])
        self.lengths = SLACK * np.linalg.norm(self.feet - self.hips, axis=1)
        self.legs = [[f"Leg{side}{pair}{segment}" for segment in ("Femur", "Tibia", "Tarsus")]
                     for side in SIDES for pair in range(1, 5)]
        self.rests = self._placed(Pose(self.feet))
        self.parents = {name: "Thorax" for name in self.rests if name != "Thorax"}
        for femur, tibia, tarsus in self.legs:
            self.parents |= {tibia: femur, tarsus: tibia}

    def _placed(self, pose):
        thorax = transform(THORAX + pose.offset, (0, -pose.rear, pose.yaw))
        carried = thorax @ transform(-THORAX)
        placed = {
            "Thorax": thorax,
            "Head": carried @ transform(THORAX + (0.04, 0, 0.03)),
            "Abdomen": carried @ transform(WAIST, (0, pose.abdomen_lift, pose.abdomen_swing)),
        }
        for (side, flip), palp in zip(SIDES.items(), pose.palps):
            spread = pose.jaws * flip[1]
            placed[f"Jaw{side}"] = carried @ transform(JAW_ROOT * flip, (spread, 0, 0.3 * spread))
            placed[f"Palp{side}"] = carried @ transform(PALP_ROOT * flip, (0, -palp, 1.3 * spread))
        bows = np.concatenate([np.broadcast_to(pose.knees, (4, 3)) * f for f in SIDES.values()])
        hips = self.hips @ carried[:3, :3].T + carried[:3, 3]
        for bones, *leg in zip(self.legs, hips, pose.feet, bows, self.lengths):
            placed.update(zip(bones, leg_frames(*leg)))
        return placed

    def changes(self, pose):
        """Each bone's change from rest in a pose."""
        def local(matrices, name):
            above = matrices[self.parents[name]] if name in self.parents else np.eye(4)
            return np.linalg.inv(above) @ matrices[name]

        placed = self._placed(pose)
        return {name: np.linalg.inv(local(self.rests, name)) @ local(placed, name)
                for name in placed}
