"""Renders the stills. Names or patterns such as 'intro_*' after `--` choose among them."""

import contextlib
import fnmatch
import os
import sys
from pathlib import Path

import numpy as np
from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
import record
from modelling import scene
from pictures import marks, screens, slides
from pictures.studio import Studio

# This is only a source for content/interface, so the game does not carry it.
STILLS = Path(__file__).resolve().parent / "stills"
SOURCES = screens.TITLE
PICTURES = SOURCES | screens.LOADING | screens.PREVIEWS | screens.PORTRAITS | slides.SLIDES


def chosen():
    patterns = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    for pattern in patterns:
        if not fnmatch.filter(PICTURES, pattern):
            raise ValueError(f"No such picture: {pattern} (choose from {', '.join(PICTURES)})")
    return [name for name in PICTURES if any(fnmatch.fnmatch(name, p) for p in patterns or ["*"])]


@contextlib.contextmanager
def quiet():
    """Blender reports every sample on the standard output, and has no setting to stop it."""
    console = os.dup(1)
    with open(os.devnull, "w") as nowhere:
        os.dup2(nowhere.fileno(), 1)
    try:
        yield
    finally:
        sys.stdout.flush()
        os.dup2(console, 1)
        os.close(console)


def models(picture):
    """What a picture shows. The studio loads each model once, so a picture cannot be watched
    reading the ones that an earlier picture has loaded."""
    for shot in picture.shots:
        yield from (scene.ASSETS / "continents" / f"{shot.continent}{suffix}"
                    for suffix in (".glb", ".json"))
        for actor in shot.cast:
            if (model := scene.ASSETS / "creatures" / f"{actor.name}.glb").is_file():
                yield model


def main():
    studio = Studio()
    reads, _ = record.watch()
    for name in chosen():
        picture = PICTURES[name]
        reads.clear()
        with quiet():
            pixels = picture.render(studio)
        if picture.marks:
            pixels = marks.drawn_over(pixels, picture.marks)
        image = Image.fromarray(np.rint(pixels.clip(0, 1) * 255).astype(np.uint8))
        path = (STILLS if name in SOURCES else scene.ASSETS / "pictures") / f"{name}.jpg"
        quality = 92 if name in SOURCES or name in screens.PORTRAITS else 83
        image.resize(picture.size, Image.LANCZOS).save(path, quality=quality, optimize=True)
        record.note(path, [*models(picture), *reads])
        print(f"{path.name}: {path.stat().st_size // 1000} kB", flush=True)


main()
