"""The badges and the furniture of the achievement list, both loose and packed into an atlas."""

import json

from PIL import Image

import buttons
import emblems
import frames
from badges import VIEWS, flat, globe, medallion
from canvas import BRASS, BRONZE, BROWN, DARK, GOLD, OUTPUT, SILVER, Canvas, save
from serpent import STRIKING_HEAD, Serpent, coiled
from svg import at, circle, line, path, rect, star, stroked, text

CONTINENTS = dict(zip(("NA", "SA", "AF", "AS", "AU"), VIEWS.values()))
# The metal and the enamel of the collector's badges, by the number of catches.
COLLECTIONS = {
    10: (BRONZE, "#1f5a36"),
    20: (BRONZE, "#1d4a80"),
    50: (SILVER, "#1f5a36"),
    100: (SILVER, "#1d4a80"),
    500: (GOLD, "#8a1c18"),
    1000: (GOLD, "#4a1d78"),
}
ATLAS_WIDTH = 1536
ATLAS_GAP = 4


def rosette(picture, metal):
    canvas = Canvas.centred(48)
    canvas.metal(star(23, 19.8, 18), metal, 2)
    medallion(canvas, 19.5, picture, metal)
    return canvas


def wreathed(picture):
    canvas = Canvas.centred(48)
    medallion(canvas, 17, picture, GOLD)
    canvas.metal(at(0, 0, emblems.laurel(), scale=0.44), GOLD, 1.3)
    canvas.metal(at(0, -16.5, star(6.6, 3)), GOLD, 6)
    return canvas


def collector(count, metal, colour):
    canvas = rosette(flat(colour), metal)
    crest = coiled(21)
    canvas.metal(at(0, -4, crest.silhouette()), metal[1:], 1.6, at(0, -4, crest.diamonds()))
    canvas.solid(path("M-17 7H17L14.5 13L17 19H-17L-14.5 13Z", fill=DARK), 1, 0.1)
    canvas.paint(text(count, 0, 17, 12, fill="#fee488"))
    return canvas


def hunter(view):
    canvas = rosette(view, BRASS)
    Serpent(((-18, 9), (-12, 16), (-5, 12), (1, 17), (6, 14), (9, 13)), 4.6).cast(canvas)
    return canvas


def emblazoned(colour, metal, emblem, emblem_metal):
    canvas = rosette(flat(colour), metal)
    canvas.metal(at(0, 0, emblem, scale=0.27), emblem_metal, 1.8)
    return canvas


def badges():
    for count, (metal, colour) in COLLECTIONS.items():
        yield f"caught{count}", collector(count, metal, colour)
    for code, view in CONTINENTS.items():
        yield f"10snakes{code}", hunter(view)
        yield f"perfect{code}", wreathed(view)
    yield "lightning", emblazoned("#1d3a78", SILVER, emblems.BOLT, GOLD[1:])
    yield "auch", emblazoned("#8a1c18", BRONZE, STRIKING_HEAD, SILVER[2:])

    perfect = wreathed(flat("#4a1d78"))
    globe(perfect, 10.5, GOLD, "#12343c", y=1)
    yield "perfectWorld", perfect
    tour = rosette(flat("#1f5a36"), GOLD)
    globe(tour, 12.5, GOLD, "#16506a")
    tour.metal(at(0, 0, line("M-13-3C-26 8 26 8 13-3", 1.6), turn=-20), SILVER[1:], 0.8)
    yield "aroundTheWorld", tour


def cell_back():
    canvas = Canvas(440, 60, density=2.5, oversampling=1)
    canvas.leather(frames.inset(canvas, 2, 5), "#3a2212", bevel=2)
    canvas.leather(circle(32, 30, 25), DARK, 2, sunken=True)
    canvas.metal(frames.inset(canvas, 2, 5, **stroked(1)), BRASS, 0.5, shadow=0)
    frames.stitch(canvas, 5.5, 3)
    return canvas


def header():
    canvas = Canvas(480, 44, density=2.5, oversampling=1)
    canvas.leather(rect(0, 0, 480, 43), BROWN, bevel=2, tooling=frames.scales(canvas, 9))
    canvas.metal(rect(-5, 40.5, 490, 3), BRASS, 1.5)
    return canvas


def write_atlas(sprites):
    """Packs the sprites in rows, and describes them in the hash layout that AtlasLoader reads."""
    places, x, y, row_height = {}, ATLAS_GAP, ATLAS_GAP, 0
    for name, sprite in sprites.items():
        if x + sprite.width + ATLAS_GAP > ATLAS_WIDTH:
            x, y, row_height = ATLAS_GAP, y + row_height + ATLAS_GAP, 0
        places[name] = (x, y)
        x, row_height = x + sprite.width + ATLAS_GAP, max(row_height, sprite.height)

    atlas, records = Image.new("RGBA", (ATLAS_WIDTH, y + row_height + ATLAS_GAP)), {}
    for name, (x, y) in places.items():
        atlas.paste(sprites[name], (x, y))
        size = dict(zip("wh", sprites[name].size))
        records[f"{name}.png"] = {
            "frame": {"x": x, "y": y, **size},
            "rotated": False,
            "trimmed": False,
            "spriteSourceSize": {"x": 0, "y": 0, **size},
            "sourceSize": size,
        }
    # Tinted views stretch the plain sprite, so filtering must find white beyond its edges too.
    x, y = places["white"]
    atlas.paste(
        "white", (x - 2, y - 2, x + sprites["white"].width + 2, y + sprites["white"].height + 2)
    )
    save(atlas, "achievements/atlas.png")
    description = json.dumps({"frames": records}, indent=1)
    (OUTPUT / "achievements" / "atlas.json").write_text(description + "\n")


def make():
    sprites = {name: canvas.image() for name, canvas in badges()}
    sprites["SharedExitButton"] = buttons.back(pressed=False).image()
    sprites["SharedExitButton-pressed"] = buttons.back(pressed=True).image()
    sprites["AchievementCellBack"] = cell_back().image()
    for name, sprite in sprites.items():
        save(sprite, f"achievements/{name}.png")
    write_atlas({**sprites, "white": Image.new("RGBA", (8, 8), "white")})

    header().save("achievements/AchievementHeader.png")
    frames.frame(460, 308, corner=0.5).save("achievements/AchievementFrame.png")
