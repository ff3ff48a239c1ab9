"""The story and the introduction. A caption covers each slide below y = 258 of the layout."""

from interface.canvas import fade

from . import marks
from .picture import SLIDE, Picture
from .poses import drawn_back, hissing, on_web, ready, springing, striking
from .screens import MENACE
from .shot import Actor, Lens, Mood, Shot

DUSK = Mood("384080", "c8a0b0", key=0.4, rim="ff9848", glow=(0.28, 0.36, 0.16, "ffa038"),
            vignette=0.5)
UNDERGROWTH = Mood("8898b0", "c0d0c8", key=1.2)
SUNRISE = Mood("a088b8", "ffe8c0", glow=(0.42, 0.2, 0.3, "ffc878"), rays=0.5)


def _walking(canvas):
    marks.arrow(canvas, (215, 236), (225, 190), (205, 160))
    marks.holding(canvas, 345, 150)


def _enraging(canvas):
    marks.danger(canvas, 0.6)
    marks.ring(canvas, 400, 170, opacity=0.45)
    marks.arrow(canvas, (392, 150), (375, 92), (326, 86))
    marks.holding(canvas, 252, 92)


def _feint(canvas):
    marks.arrow(canvas, (285, 112), (255, 72), (192, 74))
    marks.holding(canvas, 360, 140)


def _lunge(canvas):
    marks.letting_go(canvas, 362, 190)


def _bite(canvas):
    marks.danger(canvas, 0.75)
    marks.holding(canvas, 356, 128)
    canvas.glow(70, 205, 62, marks.INK, 0.7)
    for x in (50, 92):
        marks.stamp(canvas, "serum", x, 208, 60)


def _goal(canvas):
    canvas.shade(1 - 0.45 * fade(abs(canvas.y - 200), 70, 20))
    for n in range(5):
        marks.stamp(canvas, "encounter_success", 62 + 50 * n, 205, 44)
    marks.arrow(canvas, (298, 205), (312, 205), (326, 205))
    for frame, x, y in ((5, 372, 178), (9, 428, 184), (6, 402, 160), (8, 376, 218), (6, 426, 222),
                        (7, 400, 202)):
        marks.stamp(canvas, f"coin_{frame}", x, y, 42)


def _land(continent, metres, actor, x=0.5):
    return Shot(continent, metres, Lens(1.25, (x, 0.36), pitch=-2), [actor])


SLIDES = {
    "story_1": Picture(SLIDE, [Shot(
        "africa", 4, Lens(1.2, (0.72, 0.52), pitch=-9, angle=38, subject=(0, 0, 0.25)),
        [Actor("serum_crate", turn=-24)], DUSK)]),
    "story_2": Picture(SLIDE, [Shot(
        "north_america", 64, Lens(0.62, (0.52, 0.4), pitch=2, blur=0.02),
        [Actor("eastern_diamondback", hissing(0.95, yaw=0, pitch=-6), turn=-48)], MENACE)]),
    "story_3": Picture(SLIDE, [
        _land("north_america", 84, Actor("western_diamondback", hissing(0.5)), 0.55),
        _land("south_america", 70, Actor("golden_silk_orb_weaver", on_web(-90))),
        _land("asia", 78, Actor("king_cobra", hissing(yaw=0))),
        _land("australia", 44, Actor("redback", on_web(100))),
        _land("africa", 60, Actor("green_mamba", hissing(), turn=-50), 0.45),
    ]),
    "story_4": Picture(SLIDE, [Shot(
        "africa", 42, Lens(1.6, pitch=-3, angle=34, blur=0.001, subject=(0, 0, 1)), (), SUNRISE)]),

    "intro_1": Picture(SLIDE, [Shot(
        "north_america", 44, Lens(1.6, pitch=-7, blur=0.001, subject=(0, 0, 1.15)))], _walking),
    "intro_2": Picture(SLIDE, [Shot(
        "africa", 62, Lens(1.1, (0.37, 0.25), pitch=-6),
        [Actor("green_mamba", hissing(0.45), turn=20)])], _enraging),
    "intro_3": Picture(SLIDE, [Shot(
        "south_america", 60, Lens(1.2, (0.27, 0.25), pitch=-6, blur=0.014),
        [Actor("tommygoff", drawn_back(), turn=48)], UNDERGROWTH)], _feint),
    "intro_4": Picture(SLIDE, [Shot(
        "south_america", 60, Lens(0.9, (0.52, 0.33), pitch=-6, blur=0.014),
        [Actor("tommygoff", striking(0.85, yaw=12), turn=36)], UNDERGROWTH)], _lunge),
    "intro_5": Picture(SLIDE, [Shot(
        "australia", 62, Lens(0.6, (0.5, 0.38), pitch=-5, roll=8, blur=0.016),
        [Actor("tiger_snake", springing(), turn=52)], MENACE)], _bite),
    "intro_6": Picture(SLIDE, [Shot(
        "australia", 2, Lens(1.6, pitch=-5, blur=0.007, subject=(0, 0, 1.25)))], _goal),
}
