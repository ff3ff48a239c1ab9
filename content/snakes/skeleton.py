"""A snake's bones: a coil that stays on the ground, between a free neck and a free tail."""

from dataclasses import dataclass, fields

import numpy as np

from modelling.noise import smoothstep
from modelling.rig import transform
from modelling.sheets import distances, frame, frames_along, spline, stack, unit

from . import head

NECK_BONES = 17
NECK_LENGTH = 1.2
LEVEL_SHARE = {"loaded": 1, "swaying": 0.42, "upright": 0.35}  # of the neck, from the coil
TAIL_BONES = 4
COIL_POINTS = 52
COIL_DEGREES = (-5, -540)  # clockwise from the tail, on the viewer's right
# Tails from the coil to the tip, lying and lifted.
RATTLE_TAIL = ([(0, 0, 0), (0.01, 0.1, -0.005), (0.07, 0.17, -0.01), (0.16, 0.16, -0.01)],
               [(0, 0, 0), (0.01, 0.09, 0.01), (0.05, 0.15, 0.09), (0.075, 0.15, 0.2)])
WHIP_TAIL = ([(0, 0, 0), (.02, .12, 0), (.12, .16, -.007), (.18, .05, -.012), (.17, -.1, -.015)],
             [(0, 0, 0), (.02, .12, 0), (.12, .16, -.007), (.19, .06, -.005), (.21, -.08, .03)])


@dataclass
class Pose:
    """Poses add and scale like vectors, so they blend. Lengths are metres and angles degrees."""

    neck: np.ndarray  # points from the coil to the back of the head
    yaw: float = 0  # of the head, towards the viewer's right
    pitch: float = 0
    roll: float = 0
    gape: float = 0
    tongue: float = 0
    hood: float = 1
    tail: float = 1  # 0 lying, 1 raised
    wag: float = 0
    breath: float = 0

    def __add__(self, other):
        return Pose(*(getattr(self, f.name) + getattr(other, f.name) for f in fields(self)))

    def __mul__(self, factor):
        return Pose(*(getattr(self, f.name) * factor for f in fields(self)))

    def towards(self, other, amount):
        return self * (1 - amount) + other * amount


def hood_spread(species, behind_head):
    """How much of the hood there is, from 0 to 1, at a distance behind the head."""
    if not species.hood:
        return np.zeros_like(behind_head)
    place = np.clip((behind_head + 0.005) / species.hood.length, 0, 1)
    return np.sin(np.pi * place**0.72) ** 1.15 * smoothstep(1.05, 0.7, place)


class Skeleton:
    """The skin is bound with the neck straight, and the bones of the spine have no parents."""

    def __init__(self, species):
        self.species = species
        self.coil_radius = 0.155 + 2.8 * species.girth
        self.coil = self._coil()
        direction = self.coil[-1] - self.coil[-2]
        self.neck = np.linspace(self.coil[-1], self.coil[-1] + (0, NECK_LENGTH, 0), NECK_BONES + 1)
        self.neck[:, 0] += direction[0] / direction[1] * 0.03 * (np.arange(NECK_BONES + 1) > 0)
        self.tail = self._tail(1, 0)

        self.neck_bones = [f"Neck{n}" for n in range(NECK_BONES)]
        self.tail_bones = [f"Tail{n}" for n in range(TAIL_BONES)]
        nape = frame(self.neck[-1], (0, 1, 0))
        self.head_space = nape @ transform(scale=[species.head_length] * 3)
        self.nape_to_head = transform((0, species.head_length / 2, 0))
        self.rests = {"Coil": np.eye(4), "Head": nape @ self.nape_to_head}
        self.rests.update(zip(self.neck_bones, (frame(p, (0, 1, 0)) for p in self.neck[1:])))
        self.rests.update(zip(self.tail_bones, self._tail_frames(self.tail)))
        for name, place in head.JOINTS.items():
            self.rests[name] = nape @ transform(np.multiply(place, species.head_length))
        self.parents = {"Skull": "Head", "Jaw": "Head", "Fangs": "Skull", "Tongue": "Jaw"}

    def _coil(self):
        girth = self.species.girth
        t = np.linspace(0, 1, COIL_POINTS)
        angles = np.radians(np.interp(t, (0, 1), COIL_DEGREES))
        radii = self.coil_radius * (1 + 0.025 * np.sin(3 * angles + 1)) - 2.3 * girth * t
        heights = girth * (0.55 + 0.3 * smoothstep(0, 0.25, t) + 1.35 * smoothstep(0.42, 0.85, t))
        return stack(radii * np.cos(angles), radii * np.sin(angles), heights)

    def _tail(self, raised, wag):
        """Points from the coil to the tip."""
        lying, lifted = np.array(RATTLE_TAIL if self.species.rattle else WHIP_TAIL)
        points = lying + (lifted - lying) * raised
        points[-1] += (wag, 0, 0)
        return spline(self.coil[0] + points, 3 * TAIL_BONES + 1)

    @staticmethod
    def _tail_frames(tail):
        return frames_along(tail)[3::3]

    def _neck_frames(self, pose):
        """Frames of the neck's bones: the last faces as the head does, the first lies level."""
        nape = transform(pose.neck[-1], (pose.pitch, pose.roll, 180 + pose.yaw))
        lead_in = self.coil[-1] + 0.8 * (self.coil[-1] - self.coil[-2])
        lead_out = nape[:3, 3] - 0.03 * nape[:3, 1]
        controls = [self.coil[-1], lead_in, *pose.neck[:-1], lead_out, nape[:3, 3]]
        path = spline(controls, 3 * NECK_BONES + 1)
        tangents = unit(np.gradient(path, axis=0))
        # Going down from the head, the back is pulled to the sky where the neck lies level, and
        # away from the player where it stands: a snake never shows its belly upwards.
        level = LEVEL_SHARE[self.species.stance]
        lying = smoothstep(level + 0.2, level, np.linspace(0, 1, len(path)))
        pulls = stack(0, 0.3 * (1 - lying) * smoothstep(0.2, 0.7, tangents[:, 2]), 0.5 * lying)
        frames, up = [], nape[:3, 2]
        for point, tangent, pull in zip(path[::-1], tangents[::-1], pulls[::-1]):
            frames.insert(0, frame(point, tangent, up + pull))
            up = frames[0][:3, 2]
        twist = np.degrees(np.arctan2(frames[0][2, 0], frames[0][2, 2]))
        shares = smoothstep(0.65, 0, np.linspace(0, 1, len(frames)))
        frames = [f @ transform(degrees=(0, twist * share, 0)) for f, share in zip(frames, shares)]
        return frames[3:-1:3] + [nape]

    def changes(self, pose):
        """Each bone's change from rest in a pose."""
        species = self.species
        neck = self._neck_frames(pose)
        placed = dict(zip(self.tail_bones, self._tail_frames(self._tail(pose.tail, pose.wag))))
        placed["Head"] = neck[-1] @ self.nape_to_head
        spreads = hood_spread(species, NECK_LENGTH - distances(self.neck)[1:])
        for name, matrix, spread in zip(self.neck_bones, neck, spreads):
            widening = 1 + spread * (species.hood.widening - 1) if species.hood else 1
            folded = (1 + (widening - 1) * pose.hood) / widening
            placed[name] = matrix @ transform(scale=(folded, 1, 1))
        changes = {name: np.linalg.inv(self.rests[name]) @ m for name, m in placed.items()}
        reach = 0.72 * species.head_length * pose.tongue
        return changes | {
            "Coil": transform(scale=(1, 1, 1 + 0.035 * pose.breath)),
            "Skull": transform(degrees=(34 * pose.gape, 0, 0)),
            "Jaw": transform(degrees=(-52 * pose.gape, 0, 0)),
            "Fangs": transform(degrees=(-head.FANG_FOLD * (1 - min(1, 1.7 * pose.gape)), 0, 0)),
            "Tongue": transform((0, reach, 0), (-9 * pose.tongue**3, 0, 0)),
        }
