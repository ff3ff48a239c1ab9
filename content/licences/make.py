"""Copies the notices that must ship with the fonts and the music from their Debian packages."""

import gzip
from pathlib import Path

DOCS = Path("/usr/share/doc")
OUTPUT = Path(__file__).resolve().parents[2] / "assets" / "licences"
NOTICES = {
    "averia_serif_gwf.txt": "fonts-averia-serif-gwf/OFL.txt.gz",
    "lxgw_wenkai.txt": "fonts-lxgw-wenkai/copyright",
    "fluid_r3_gm.txt": "fluid-soundfont-gm/copyright",
}


def read(path):
    return gzip.decompress(path.read_bytes()) if path.suffix == ".gz" else path.read_bytes()


if __name__ == "__main__":
    OUTPUT.mkdir(exist_ok=True)
    for name, source in NOTICES.items():
        (OUTPUT / name).write_bytes(read(DOCS / source))
