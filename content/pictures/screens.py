"""The stills of the menus and the loading screens."""

from .picture import PORTRAIT, PREVIEW, WIDE, Picture
from .poses import darting, hissing, on_web, ready
from .shot import Actor, Lens, Mood, Shot

MENACE = Mood("70506c", "e0a888", rim="ffb070", vignette=0.5)

# The logo covers the top of the middle, and the buttons the bottom.
TITLE = {"title": Picture(WIDE, [Shot(
    "south_america", 66, Lens(0.98, (0.505, 0.575), pitch=-1, angle=36, blur=0.009),
    [Actor("jararacussu", darting(gape=0.85, pitch=-14), turn=-46),
     Actor("golden_silk_orb_weaver", on_web(-60, size=1.7), turn=20,
           place=(-1.45, 1.1, -0.6), size=0.8)],
    Mood("204868", "88b8b0", key=1.2, rim="ffd890", glow=(0.46, -0.12, 0.62, "c89038"), rays=0.8,
         vignette=0.55))])}


def _loading(continent, metres, actor, x):
    """The facts cover the lower half, and the status the middle."""
    return Picture(WIDE, [
        Shot(continent, metres, Lens(1.1, (x, 0.3), pitch=-5, blur=0.008), [actor],
             Mood(pool=(0.5, 0.22, 0.5)))])


LOADING = {f"loading_{arguments[0]}": _loading(*arguments) for arguments in (
    ("north_america", 41, Actor("western_diamondback", hissing(0.6), turn=15), 0.285),
    ("south_america", 58, Actor("tommygoff", ready(), turn=-80), 0.725),
    ("africa", 42, Actor("black_mamba", hissing(0.8), turn=15), 0.28),
    ("asia", 84, Actor("king_cobra", hissing(0.6), turn=-58), 0.725),
    ("australia", 1, Actor("taipan", ready(tongue=0.7), turn=15), 0.29),
)}


def _preview(continent, metres, actor, x):
    """The price covers the bottom quarter."""
    return Picture(PREVIEW, [
        Shot(continent, metres, Lens(1.12, (x, 0.28), pitch=-4, angle=38, blur=0.006), [actor],
             Mood(pool=(0.35, 1.05, 0.4)))])


def _vista(continent, metres, yaw):
    return Shot(continent, metres, Lens(1.5, pitch=0, yaw=yaw, angle=28, blur=0.001,
                                        subject=(0, 0, 1.7)))


PREVIEWS = {f"preview_{arguments[0]}": _preview(*arguments) for arguments in (
    ("north_america", 42, Actor("eastern_diamondback", hissing(0.5), turn=15), 0.36),
    ("south_america", 19, Actor("jararacussu", hissing(), turn=-68), 0.6),
    ("africa", 0, Actor("green_mamba", hissing(0.6), turn=20), 0.28),
    ("asia", 19, Actor("indian_cobra", hissing(0.5), turn=-50), 0.64),
    ("australia", 19, Actor("tiger_snake", hissing(), turn=20), 0.4),
)} | {"preview_world_tour": Picture(PREVIEW, [
    _vista("north_america", 44, 6), _vista("south_america", 71, 4), _vista("africa", 5, -3),
    _vista("asia", 71, 8), _vista("australia", 44, 14)])}


def _portrait(species, continent, metres, pose):
    """Only snakes are given a pose."""
    if pose:
        shot = Shot(continent, metres, Lens(0.44, (0.5, 0.36), pitch=-8, blur=0.06),
                    [Actor(species, pose, turn=42)], Mood("9890a0", "d8d0c8", key=1.25))
    else:
        shot = Shot(continent, metres, Lens(0.44, (0.57, 0.34), blur=0.06),
                    [Actor(species, on_web(35))], Mood("c0c0d0"))
    return Picture(PORTRAIT, [shot], oversampling=2)


NATIVES = {
    "north_america": ("western_diamondback", "eastern_diamondback", "black_widow"),
    "south_america": ("jararacussu", "tommygoff", "golden_silk_orb_weaver"),
    "africa": ("green_mamba", "black_mamba", "bark_spider"),
    "asia": ("king_cobra", "indian_cobra", "signature_spider"),
    "australia": ("taipan", "tiger_snake", "redback"),
}
SITTINGS = ((35, ready(yaw=0, tongue=0.6)), (60, hissing(0.5, yaw=0)), (85, None))
PORTRAITS = {
    f"portrait_{species}": _portrait(species, continent, *sitting)
    for continent, natives in NATIVES.items() for species, sitting in zip(natives, SITTINGS)}
