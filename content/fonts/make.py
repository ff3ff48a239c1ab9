"""Makes the fonts. They cover whatever the language files hold, so make the texts first."""

from pathlib import Path

import bmfont
import font_maps

ASSETS = Path(__file__).resolve().parents[2] / "assets"
OUTPUT = ASSETS / "fonts"

ASCII = "".join(map(chr, range(0x20, 0x7F)))
# For the names of friends on the leaderboards.
ACCENTED = "".join(map(chr, range(0xC0, 0x100)))

MAP_HEIGHTS = {
    "map_small_low.png": 480,
    "map_medium_low.png": 600,
    "map_large_low.png": 840,
    "map_small_high.png": 840,
    "map_medium_high.png": 1200,
    "map_large_high.png": 1680,
}


def characters(language):
    text = (ASSETS / "texts" / f"{language}.txt").read_text(encoding="utf-8")
    return ASCII + text.replace("\n", "")


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    bmfont.write(OUTPUT / "english.fnt", characters("english") + ACCENTED, size=64, page_width=1024)
    bmfont.write(OUTPUT / "chinese.fnt", characters("chinese"), size=48, page_width=2048)
    font_maps.write(OUTPUT, MAP_HEIGHTS)


if __name__ == "__main__":
    main()
