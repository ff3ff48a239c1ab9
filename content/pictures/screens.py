"""The stills of the menus, the loading screens and the overlays."""

from .picture import OUTCOME, PORTRAIT, PREVIEW, WIDE, Picture
from .poses import darting, fleeing, hissing, leaping, on_web, ready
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

# A box shows its still on the right when the creature is caught, and otherwise along the top.
TRIUMPH = Mood("504030", "786040", rim="ffd880", glow=(0.8, 0.36, 0.36, "e8a838"), rays=0.7)
PAIN = Mood("601018", "a83828", rim="ff6040", glow=(0.5, 0.26, 0.36, "d03010"), rays=0.6)
LOSS = Mood("6870a0", "b8c0e0", key=0.8, rim="c8d8ff")
OUTCOMES = {f"outcome_{name}": Picture(OUTCOME, [shot]) for name, shot in {
    "snake_caught": Shot("asia", 62, Lens(1.0, (0.79, 0.33), blur=0.02),
                         [Actor("king_cobra", hissing(0.7), turn=-62)], TRIUMPH),
    "snake_bitten": Shot("north_america", 62, Lens(0.92, (0.5, 0.26), blur=0.02),
                         [Actor("western_diamondback", darting(gape=0.9), turn=-58)], PAIN),
    "snake_escaped": Shot("africa", 35, Lens(1.45, (0.78, 0.26), pitch=-10),
                          [Actor("green_mamba", fleeing(), turn=98)], LOSS),
    "spider_caught": Shot("north_america", 62, Lens(0.46, (0.8, 0.42), blur=0.02),
                          [Actor("black_widow", on_web(110, size=0.55))], TRIUMPH),
    "spider_bitten": Shot("africa", 62, Lens(0.62, (0.5, 0.3), blur=0.02),
                          [Actor("bark_spider", leaping(0.6))], PAIN),
    "spider_escaped": Shot("australia", 35, Lens(1.0, (0.42, 0.4), subject=(0, 0, 1.35)),
                           [Actor("redback", on_web(25, 0.33, 0.16))], LOSS),
}.items()}
