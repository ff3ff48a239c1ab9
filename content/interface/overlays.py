"""The boxes that announce outcomes. Each stays dark where the game writes on it."""

import emblems
import frames
import illustrations as drawn
import treasure_map
from canvas import fade


def leather_box():
    canvas = drawn.blank()
    face = canvas.mask(frames.inset(canvas, 1.5, 3))
    canvas.leather(face, "#2e1b0e", tooling=frames.scales(canvas, 13))
    return canvas, face


def boxed(scene, visibility):
    """Lets a scene show through the leather as far as `visibility(x, y)` says."""
    canvas, face = leather_box()
    vignette = 0.45 + 0.55 * fade(canvas.depth(face), 0, 26)
    canvas.lay(scene.pixels[..., :3] * vignette[..., None], face * visibility(canvas.x, canvas.y))
    return canvas


def above(text_top):
    return lambda x, y: fade(y, text_top + 22, text_top - 22)


def beside_the_score(x, y):
    return (1 - 0.92 * fade(x, 250, 185) * fade(y, 55, 105)) * fade(y, 240, 185)


def under_the_header(x, y):
    return fade(y, 235, 200) * (0.25 + 0.75 * fade(y, 30, 80))


def between_header_and_footer(x, y):
    return fade(y, 215, 185) * fade(y, 10, 70)


def still(name):
    scene = drawn.blank()
    scene.photograph(f"outcome_{name}.jpg")
    return scene


def boxes():
    outcomes = {"caught": beside_the_score, "bitten": above(132), "escaped": above(155)}
    for kind in ("snake", "spider"):
        for outcome, visibility in outcomes.items():
            yield f"{kind}_{outcome}", boxed(still(f"{kind}_{outcome}"), visibility)
    yield "level_won", boxed(drawn.level_won(), above(118))
    yield "level_lost", boxed(drawn.level_lost(), above(130))

    for name, sky, trees, prize in (
        ("africa", drawn.EMBERS, [emblems.acacia], drawn.golden_mask),
        ("australia", drawn.DUSK, [emblems.kangaroo], drawn.great_opal),
        ("random", drawn.NIGHT, drawn.ANYWHERE, drawn.jewels),
    ):
        yield f"treasure_{name}", boxed(drawn.treasure(sky, trees, prize), under_the_header)
    yield "treasure_elsewhere", boxed(drawn.empty_pit(), between_header_and_footer)

    chart, _ = leather_box()
    treasure_map.draw(chart)
    yield "treasure_map", chart


def make():
    for name, canvas in boxes():
        frames.bind(canvas, rim=3, corner=0.9)
        canvas.save(f"overlay_{name}.png")
