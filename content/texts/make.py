"""Splits texts.toml, where the languages stand side by side, into one file for each."""

import re
import sys
import tomllib
from pathlib import Path

HERE = Path(__file__).resolve().parent
OUTPUT = HERE.parents[1] / "assets" / "texts"
LANGUAGES = ("english", "chinese")
PLACEHOLDER = re.compile(r"\{\d\}")


def faults(texts):
    for key, (english, chinese) in texts.items():
        if sorted(PLACEHOLDER.findall(english)) != sorted(PLACEHOLDER.findall(chinese)):
            yield f"{key}: the languages have different placeholders"
        for character in PLACEHOLDER.sub("", english):
            if character == "'" or not " " <= character <= "z":
                yield f"{key}: the immediate-mode font cannot draw {character!r}"


def main():
    texts = tomllib.loads((HERE / "texts.toml").read_text(encoding="utf-8"))
    if found := list(faults(texts)):
        sys.exit("\n".join(found))
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for column, language in enumerate(LANGUAGES):
        lines = (f"{key} {versions[column]}\n" for key, versions in texts.items())
        (OUTPUT / f"{language}.txt").write_text("".join(lines), encoding="utf-8")


if __name__ == "__main__":
    main()
