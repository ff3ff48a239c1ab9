"""What each asset was made from, so that a stale one shows without the tools that make it.

`scripts/make-content` runs `record STEP SINCE` after each step: every file that the step wrote
since then is entered in content/made/STEP.txt with a digest of its sources. `check` compares the
record with the sources as they are now, and names the steps to run again.

An asset's sources are the step's code, followed through its imports within content/, the files
named for the step below, and whatever the step itself noted for that asset through `note()` (a
continent's own module, or the models that a picture shows). Only the standard library is used here,
since the check runs where the content tools are not installed.
"""

import ast
import hashlib
import json
import os
import sys
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
RECORDS = ROOT / "content" / "made"
NOTES = "CONTENT_SOURCES"  # the environment variable that names the file of notes
DIGITS = 16  # of each hash
LISTING = "names:"  # the start of a source that is the list of the files matching a pattern
THIS = "content/record.py"  # which steps import, but which shapes no asset


@dataclass
class Step:
    outputs: tuple  # folders that the step writes to
    reads: tuple = ()  # patterns of further files that each of its assets is made from
    lists: tuple = ()  # patterns of files whose names, but not contents, its assets hold
    argument: str = "stem"  # what names a single asset after `--`: its stem, a noted word or none


STEPS = {
    "snakes": Step(("assets/creatures",)),
    "spiders": Step(("assets/creatures",)),
    "continents": Step(("assets/continents",)),
    "pictures": Step(("assets/pictures", "content/pictures/stills")),
    "texts": Step(("assets/texts",), ("content/texts/texts.toml",), argument=""),
    "fonts": Step(("assets/fonts",), ("assets/texts/*.txt",), argument=""),
    # A group reads its data when first imported, which a worker may have done for another group.
    "interface": Step(("assets/interface",), ("content/interface/*.txt",), argument="noted"),
    "layouts": Step(("assets/layouts",), lists=(
        "assets/interface/achievements/*", "assets/interface/backdrop.jpg",
        "assets/interface/button_bar_normal.png", "assets/interface/like.png"), argument=""),
    "sounds": Step(("assets/sounds",)),
    "licences": Step(("assets/licences",), argument=""),
}


def note(made, sources, argument=None):
    """Called by a step: `made` is made from `sources` beside the step's shared code."""
    if not (path := os.environ.get(NOTES)):
        return
    entry = {"made": _relative(made), "from": sorted({_relative(source) for source in sources})}
    if argument:
        entry["argument"] = argument
    with open(path, "a", encoding="utf-8") as notes:
        notes.write(json.dumps(entry) + "\n")


def watch():
    """Returns two sets, which from now on collect the files under the project that are opened to
    be read and to be written, for a step that cannot name them in advance. Code is left out, since
    imports are followed."""
    reads, writes = set(), set()

    def hook(event, arguments):
        if event != "open" or not isinstance(arguments[0], (str, os.PathLike)):
            return
        path = Path(os.fsdecode(arguments[0])).resolve()
        if path.suffix not in (".py", ".pyc") and ROOT in path.parents:
            mode = arguments[1] if isinstance(arguments[1], str) else "r"
            (reads if mode.startswith("r") and "+" not in mode else writes).add(_relative(path))

    sys.addaudithook(hook)
    return reads, writes


def _relative(path):
    path = Path(path)
    return str((path if path.is_absolute() else ROOT / path).resolve().relative_to(ROOT))


def _hash(path):
    if path.startswith(LISTING):
        names = "\n".join(sorted(_expand([path[len(LISTING):]])))
        return hashlib.sha256(names.encode()).hexdigest()[:DIGITS]
    file = ROOT / path
    return hashlib.sha256(file.read_bytes()).hexdigest()[:DIGITS] if file.is_file() else "missing"


def _digest(paths):
    lines = "".join(f"{path} {_hash(path)}\n" for path in sorted(paths))
    return hashlib.sha256(lines.encode()).hexdigest()[:DIGITS]


# Imports


def _module_file(base, dotted):
    """The files of a module under `base`, with the packages that hold it, or None if there is no
    such module. A folder without a file of its own is a package too."""
    parts, found = dotted.split(".") if dotted else [], []
    for depth in range(1, len(parts)):
        if (package := base.joinpath(*parts[:depth], "__init__.py")).is_file():
            found.append(package)
    place = base.joinpath(*parts)
    if parts and place.with_suffix(".py").is_file():
        return [*found, place.with_suffix(".py")]
    if (place / "__init__.py").is_file():
        return [*found, place / "__init__.py"]
    return found if parts and place.is_dir() else None


def _imports(file):
    """The files under content/ that a module imports. Others (numpy, bpy) are not ours to follow;
    a module imported by a name made at run time is noted by the step instead."""
    tree = ast.parse(file.read_text(encoding="utf-8"), str(file))
    # A step's folder and content/ are on the path of every step.
    bases = [file.parent, ROOT / "content"]
    found = []
    for node in ast.walk(tree):
        if isinstance(node, ast.Import):
            for alias in node.names:
                found += next(filter(None, (_module_file(b, alias.name) for b in bases)), [])
        elif isinstance(node, ast.ImportFrom):
            if node.level:
                places = [(file.parents[node.level - 1], node.module or "")]
            else:
                places = [(base, node.module) for base in bases]
            for base, module in places:
                if (here := _module_file(base, module)) is not None or not module:
                    found += here or []
                    for alias in node.names:
                        found += _module_file(base, f"{module}.{alias.name}".strip(".")) or []
                    break
    return found


def code(roots, leaving_out=()):
    """The modules that `roots` use, themselves included; those in `leaving_out` are not entered."""
    seen, waiting = set(), [ROOT / root for root in roots]
    while waiting:
        path = str(waiting.pop().relative_to(ROOT))
        if path not in seen and path != THIS:
            seen.add(path)  # and if it is gone, its hash says so
            imported = _imports(ROOT / path) if (ROOT / path).is_file() else []
            waiting += [file for file in imported if str(file.relative_to(ROOT)) not in leaving_out]
    return seen


def _expand(patterns):
    return {str(path.relative_to(ROOT)) for pattern in patterns for path in ROOT.glob(pattern)
            if path.is_file()}


# The record


@dataclass
class Entry:
    asset: str
    hash: str  # of the asset itself, as it was made
    digest: str  # of all its sources
    own: list  # sources of this asset alone
    argument: str = ""


@dataclass
class Record:
    """One step's: its assets, and each of their sources with its hash when last used."""

    hashes: dict
    entries: dict

    @classmethod
    def read(cls, step):
        hashes, entries = {}, {}
        file = RECORDS / f"{step}.txt"
        for line in file.read_text(encoding="utf-8").splitlines() if file.is_file() else ():
            words = line.split()
            if words and words[0] == "uses":
                hashes[words[2]] = words[1]
            elif words and words[0] == "made":
                _, asset, hash, digest, argument, *own = words
                argument = "" if argument == "-" else argument
                entries[asset] = Entry(asset, hash, digest, own, argument)
        return cls(hashes, entries)

    def write(self, step):
        RECORDS.mkdir(exist_ok=True)
        lines = [
            f"# What `scripts/make-content {step}` made each asset from. It rewrites this file,",
            "# and `scripts/make-content --check` compares it with the sources.",
            *(f"uses {hash} {path}" for path, hash in sorted(self.hashes.items())),
            *(f"made {e.asset} {e.hash} {e.digest} {e.argument or '-'} {' '.join(e.own)}".rstrip()
              for e in sorted(self.entries.values(), key=lambda e: e.asset)),
        ]
        (RECORDS / f"{step}.txt").write_text("\n".join(lines) + "\n", encoding="utf-8")

    def shared(self, step):
        """The step's code, less the modules that only some of its assets use, and its reads."""
        own = {path for e in self.entries.values() for path in e.own if path.endswith(".py")}
        rules = STEPS[step]
        listings = {LISTING + pattern for pattern in rules.lists}
        return code([f"content/{step}/make.py"], own) | _expand(rules.reads) | listings


def _sources(shared, own):
    return set(shared) | {source for path in own for source in (
        code([path]) if path.endswith(".py") else [path])}


def _notes(file):
    noted = {}
    for line in Path(file).read_text(encoding="utf-8").splitlines() if file else ():
        entry = json.loads(line)
        sources, _ = noted.get(entry["made"], (set(), None))
        noted[entry["made"]] = (sources | set(entry["from"]), entry.get("argument"))
    return noted


def record(step, since, notes_file=None):
    """Enters whatever the step wrote since the time `since`, and returns it."""
    noted = _notes(notes_file if notes_file and Path(notes_file).is_file() else None)
    made = sorted(str(path.relative_to(ROOT)) for folder in STEPS[step].outputs
                  for path in (ROOT / folder).rglob("*")
                  if path.is_file() and path.stat().st_mtime >= float(since))
    rules, previous = STEPS[step], Record.read(step)
    entries = {asset: e for asset, e in previous.entries.items() if (ROOT / asset).is_file()}
    for asset in made:
        own, word = noted.get(asset, ((), None))
        argument = {"stem": Path(asset).stem, "noted": word, "": ""}[rules.argument] or ""
        entries[asset] = Entry(asset, _hash(asset), "", sorted(own), argument)
    updated = Record({}, entries)
    shared = updated.shared(step)
    for asset in made:
        # A file that every asset reads is shared, whichever asset was seen reading it.
        entries[asset].own = [path for path in entries[asset].own if path not in shared]
        entries[asset].digest = _digest(_sources(shared, entries[asset].own))
    for e in entries.values():
        for path in _sources(shared, e.own):
            fresh = e.asset in made or path not in previous.hashes
            updated.hashes[path] = _hash(path) if fresh else previous.hashes[path]
    updated.write(step)
    return made


# The check


def _step_of(asset):
    steps = [step for step, rules in STEPS.items()
             if any(Path(folder) in Path(asset).parents for folder in rules.outputs)]
    return " or ".join(steps)


def stale():
    """Yields (asset, step, argument, reason) for every asset that is not what its sources make."""
    records = {step: Record.read(step) for step in STEPS}
    shared = {step: record.shared(step) for step, record in records.items()}
    entries = {asset: (step, e) for step, record in records.items()
               for asset, e in record.entries.items()}
    reasons = {}

    def reason(asset):
        """Why the asset is stale, or None. What it is made from is judged first."""
        if asset in reasons:
            return reasons[asset]
        reasons[asset] = None  # nothing is made from itself
        step, entry = entries[asset]
        hashes, now = records[step].hashes, _sources(shared[step], entry.own)
        if not (ROOT / asset).is_file():
            why = "missing"
        elif _hash(asset) != entry.hash:
            why = "changed since it was made"
        elif _digest(now) != entry.digest:
            changed = sorted(path for path in now if hashes.get(path) != _hash(path))
            why = "changed: " + ", ".join(changed) if changed else "its sources changed"
        else:
            before = [path for path in sorted(now) if path in entries and reason(path)]
            why = f"made from {', '.join(before)}, which must be made first" if before else None
        reasons[asset] = why
        return why

    for asset in sorted(entries):
        if why := reason(asset):
            step, entry = entries[asset]
            yield asset, step, entry.argument, why
    for folder in sorted({folder for rules in STEPS.values() for folder in rules.outputs}):
        for path in sorted((ROOT / folder).rglob("*")):
            asset = str(path.relative_to(ROOT))
            if path.is_file() and asset not in entries:
                yield asset, _step_of(asset), "", "not in the record"


def check():
    found = list(stale())
    if not found:
        print("Every asset is what its sources make.")
        return 0
    print("These assets are not what their sources make now:", file=sys.stderr)
    for asset, _, _, why in found:
        print(f"  {asset}: {why}", file=sys.stderr)
    print("Make them again, in this order:", file=sys.stderr)
    steps = [*STEPS, *sorted({step for _, step, _, _ in found if step not in STEPS})]
    for step in steps:
        arguments = {argument for _, s, argument, _ in found if s == step}
        if not arguments:
            continue
        every = {e.argument for e in Record.read(step).entries.values()} if step in STEPS else ()
        command = " or ".join(f"scripts/make-content {name}" for name in step.split(" or "))
        if "" not in arguments and arguments != set(every):
            command += " -- " + " ".join(sorted(arguments))
        print(f"  {command}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    command = sys.argv[1] if len(sys.argv) > 1 else ""
    if command == "record" and len(sys.argv) == 4:
        made = record(sys.argv[2], sys.argv[3], os.environ.get(NOTES))
        print(f"Recorded the sources of {len(made)} assets in content/made/{sys.argv[2]}.txt")
    elif command == "check":
        sys.exit(check())
    else:
        sys.exit("Usage: record.py record STEP SINCE | record.py check")
