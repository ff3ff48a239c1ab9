"""What a picture shows: the place, the cast, the lens and the mood.

Everything stands on a stage, whose origin is on the trail and whose +y is the way the trail leads.
"""

from dataclasses import dataclass, field
from typing import Callable, Optional


@dataclass
class Actor:
    """A species in a pose of `poses.py`, or a prop of `props.py`. Unturned, it faces the camera."""

    name: str
    pose: Optional[Callable] = None
    turn: float = 0  # degrees towards the viewer's right
    place: tuple = (0, 0, 0)
    size: float = 1


@dataclass
class Lens:
    """The camera goes wherever it must to show the subject at `at`, and at the size of `span`."""

    span: float  # metres from the picture's top to its bottom, at the subject
    at: tuple = (0.5, 0.5)  # shares of the picture, from its top left
    pitch: float = -4
    yaw: float = 0  # degrees to the left of the trail
    roll: float = 0
    angle: float = 30  # of the view, from top to bottom
    blur: float = 0.008  # of the far distance, as a share of the picture's height
    subject: Optional[tuple] = None  # a point of the stage; by default the first actor's head


@dataclass
class Mood:
    """Colours are sRGB codes. The scenery's light is baked, so it can only be tinted."""

    shadows: str = "f4f0ff"  # multiplies the scenery's darks
    lights: str = "ffffff"  # and its lights
    key: float = 1  # the strength of the light on the cast
    rim: str = "fff0d0"
    glow: Optional[tuple] = None  # (x, y, radius, colour) behind the cast
    rays: float = 0  # how strongly shafts of light fan out from the glow
    pool: Optional[tuple] = None  # (x, y, radius) of shade, for pale lettering to stand on
    vignette: float = 0.3


@dataclass
class Shot:
    continent: str
    metres: int  # along the trail, which is 100 round
    lens: Lens
    cast: tuple = ()
    mood: Mood = field(default_factory=Mood)
    aside: float = 0  # metres to the right of the trail
