"""The boxes that announce outcomes. Each stays dark where the game writes on it."""

import emblems
import frames
import illustrations as drawn
import outcomes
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


def round_the_header(middle):
    """For a header at the left, whose line is centred on y = `middle`."""

    def visibility(x, y):
        header = fade(x, 270, 170) * fade(y, middle - 60, middle - 8)
        return (1 - 0.75 * header) * fade(y, middle + 36, middle - 24)

    return visibility


def beside_the_score(x, y):
    score = fade(x, 270, 165) * fade(y, 10, 115)
    reaction = fade(x, 170, 240) * fade(y, 58, 26)
    return (1 - 0.9 * score) * (1 - 0.5 * reaction) * fade(y, 240, 175)


def under_the_header(x, y):
    return fade(y, 235, 200) * (0.25 + 0.75 * fade(y, 30, 80))


def between_header_and_footer(x, y):
    return fade(y, 215, 185) * fade(y, 10, 70)


def boxes():
    visibilities = {
        "caught": beside_the_score,
        "bitten": round_the_header(131),
        "escaped": round_the_header(163),
    }
    for kind in ("snake", "spider"):
        for outcome, visibility in visibilities.items():
            name = f"{kind}_{outcome}"
            yield name, boxed(outcomes.SCENES[name](), visibility)
    yield "level_won", boxed(drawn.level_won(), above(118))
    yield "level_lost", boxed(outcomes.level_lost(), above(122))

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
