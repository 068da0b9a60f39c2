#!/usr/bin/env python3
"""Builds the pack: the files under resources/ in the form the game loads, in one folder.

usage: pack.py RESOURCES PACK

Pictures (.svg) become PNG at half their design size, sound recipes (.sound.yaml) become WAV clips, and every other
file is copied as it is. Shared picture parts (.svgdefs: filters, patterns, gradients) are no output of their own:
a picture takes one in with a line `<!--#include Art/Paint.svgdefs-->` (a path under RESOURCES), and is made again
when that part changes. Only what changed since the last build is made again, and what left RESOURCES leaves PACK.
A manifest inside PACK records what each output was made from; a lock there keeps two builds from colliding.
"""

import concurrent.futures
import fcntl
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

INCLUDE = re.compile(rb"<!--#include\s+([^\s>]+)\s*-->")
MANIFEST = ".manifest.json"
LOCK = ".lock"
HERE = Path(__file__).resolve().parent
DESIGN_TO_PACK = 0.5  # the design screen is 3840x2160; the pack holds art for 1920x1080


class Failure(Exception):
    """A source that could not be made into its output, with the reason."""


def Kind(name):
    """What the source file becomes: 'picture', 'sound', 'copy', or 'part' (taken into pictures, not packed)."""
    if name.endswith(".svgdefs"):
        return "part"
    if name.endswith(".sound.yaml"):
        return "sound"
    if name.endswith(".svg"):
        return "picture"
    return "copy"


def OutputName(relative, kind):
    if kind == "sound":
        return relative[: -len(".sound.yaml")] + ".wav"
    if kind == "picture":
        return relative[: -len(".svg")] + ".png"
    return relative


def Ignored(name):
    # Hidden files and editor leftovers are not resources.
    return name.startswith(".") or name.endswith("~") or name.endswith(".swp")


def Sources(resources):
    """relative source path -> (kind, relative output path), for every file under resources."""
    sources = {}
    for folder, subfolders, files in os.walk(resources):
        subfolders[:] = sorted(d for d in subfolders if not Ignored(d))
        for name in sorted(files):
            if Ignored(name):
                continue
            relative = Path(folder, name).relative_to(resources).as_posix()
            kind = Kind(name)
            sources[relative] = (kind, OutputName(relative, kind))
    return sources


def ToolStamp(kind):
    """Changes whenever the code that makes this kind of output changes, so that its outputs are made again."""
    files = {"picture": [HERE / "pack.py"], "sound": [HERE / "recipe.py"], "copy": []}[kind]
    digest = hashlib.sha256(kind.encode())
    for path in files:
        digest.update(path.read_bytes())
    return digest.hexdigest()[:16]


def ContentHash(path):
    digest = hashlib.sha256()
    with open(path, "rb") as file:
        for block in iter(lambda: file.read(1 << 20), b""):
            digest.update(block)
    return digest.hexdigest()


def Included(resources, source):
    """The picture's text with its shared parts taken in, and the parts it named, in order."""
    parts = []

    def Take(match):
        relative = match.group(1).decode()
        part = (resources / relative).resolve()
        if not relative.endswith(".svgdefs") or resources.resolve() not in part.parents or not part.is_file():
            raise Failure(f"includes {relative}, which is no .svgdefs file under the resources")
        parts.append(relative)
        return part.read_bytes()

    return INCLUDE.sub(Take, source.read_bytes()), parts


def PictureHash(resources, source):
    """The hash of the picture and of every shared part it takes in, so a changed part makes it again."""
    try:
        _, parts = Included(resources, source)
    except Failure:
        return ContentHash(source)
    digest = hashlib.sha256(ContentHash(source).encode())
    for part in parts:
        digest.update(part.encode() + b"\0" + ContentHash(resources / part).encode())
    return digest.hexdigest()


def Rasterise(resources, source, output):
    text, parts = Included(resources, source)
    whole = source
    if parts:
        # The picture with its parts taken in lies beside the source, hidden, so links inside it resolve as there.
        handle, name = tempfile.mkstemp(prefix=f".{source.stem}.", suffix=".svg", dir=source.parent)
        with os.fdopen(handle, "wb") as file:
            file.write(text)
        whole = Path(name)
    try:
        result = subprocess.run(
            ["rsvg-convert", "--zoom", str(DESIGN_TO_PACK), "--format", "png", "--output", str(output), str(whole)],
            capture_output=True,
        )
    except FileNotFoundError:
        raise Failure("rsvg-convert is missing (Debian package librsvg2-bin)") from None
    finally:
        if whole != source:
            whole.unlink(missing_ok=True)
    if result.returncode != 0:
        reason = result.stderr.decode(errors="replace").strip()
        raise Failure(f"rsvg-convert failed: {reason or f'exit code {result.returncode}'}")
    if output.stat().st_size == 0:
        raise Failure("rsvg-convert wrote an empty picture")


def Synthesise(source, output):
    try:
        import recipe
    except ImportError as error:
        raise Failure(f"cannot read sound recipes: {error} (install python3-yaml)") from None
    try:
        recipe.Build(source, output)
    except recipe.RecipeError as error:
        raise Failure(error.message, error.line) from None
    except (RuntimeError, UnicodeDecodeError) as error:
        raise Failure(str(error)) from None


def Make(resources, kind, source, output):
    """Writes output from source through a temporary file, so a failed build leaves no half-made output."""
    output.parent.mkdir(parents=True, exist_ok=True)
    temporary = output.with_name(f".{output.name}.part{output.suffix}")
    try:
        if kind == "picture":
            Rasterise(resources, source, temporary)
        elif kind == "sound":
            Synthesise(source, temporary)
        else:
            shutil.copyfile(source, temporary)
        os.replace(temporary, output)
    finally:
        temporary.unlink(missing_ok=True)


def LoadManifest(pack):
    try:
        entries = json.loads((pack / MANIFEST).read_text())
        return entries if isinstance(entries, dict) else {}
    except (OSError, ValueError):
        return {}


def SaveManifest(pack, entries):
    temporary = pack / f"{MANIFEST}.part"
    temporary.write_text(json.dumps(entries, indent=1, sort_keys=True))
    os.replace(temporary, pack / MANIFEST)


def Prune(pack, wanted):
    """Removes every file of the pack that no source makes, and the folders left empty."""
    removed = []
    for folder, subfolders, files in os.walk(pack, topdown=False):
        for name in files:
            path = Path(folder, name)
            relative = path.relative_to(pack).as_posix()
            if relative in (MANIFEST, LOCK) or relative in wanted:
                continue
            path.unlink()
            if not name.startswith("."):
                removed.append(relative)
        if Path(folder) != pack and not os.listdir(folder):
            os.rmdir(folder)
    return removed


def Foreign(pack):
    """Why pack is no folder to build in, or None. The build removes what it did not make, so it writes only into
    an empty folder or one that holds its manifest."""
    if (pack / MANIFEST).exists() or all(p.name == LOCK for p in pack.iterdir()):
        return None
    return f"{pack}: holds files but no {MANIFEST}, so it is no pack; refusing to build there and remove them"


def Build(resources, pack):
    """Brings pack up to date with resources; returns the list of faults, each a line to print."""
    sources = Sources(resources)
    faults = []
    owners = {}
    for relative, (kind, output) in sources.items():
        if kind == "part":
            continue
        if output in owners:
            faults.append(f"{resources / relative}: makes {output}, as {resources / owners[output]} does; rename one")
        owners.setdefault(output, relative)
    if faults:
        return faults

    manifest = LoadManifest(pack)
    stamps = {kind: ToolStamp(kind) for kind in ("picture", "sound", "copy")}
    kept, stale = {}, []
    for relative, (kind, output) in sources.items():
        if kind == "part":
            continue
        status = os.stat(resources / relative)
        entry = manifest.get(relative)
        fresh = (
            isinstance(entry, dict)
            and entry.get("output") == output
            and entry.get("tool") == stamps[kind]
            and (pack / output).is_file()
        )
        digest = None
        if kind == "picture":
            digest = PictureHash(resources, resources / relative)
        elif fresh and entry.get("mtime") == status.st_mtime_ns and entry.get("size") == status.st_size:
            kept[relative] = entry
            continue
        digest = digest or ContentHash(resources / relative)
        record = {"output": output, "tool": stamps[kind], "mtime": status.st_mtime_ns, "size": status.st_size,
                  "hash": digest}
        if fresh and entry.get("hash") == digest:
            kept[relative] = record  # touched, not changed
        else:
            stale.append((relative, kind, output, record))

    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
        futures = [pool.submit(Make, resources, kind, resources / relative, pack / output) for relative, kind, output, _ in stale]
        for (relative, _, output, record), future in zip(stale, futures):
            try:
                future.result()
            except Failure as failure:
                message, *line = failure.args
                where = f"{resources / relative}:{line[0]}" if line and line[0] else f"{resources / relative}"
                faults.append(f"{where}: {message}")
                continue
            except OSError as error:
                faults.append(f"{resources / relative}: {error}")
                continue
            kept[relative] = record
            print(f"pack: {output}")

    # A source that failed keeps its old output until it builds again: its build fails until then anyway.
    for relative in Prune(pack, set(owners)):
        print(f"pack: removed {relative}")
    SaveManifest(pack, kept)
    return faults


def Main(arguments):
    if len(arguments) != 2:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    resources, pack = Path(arguments[0]).resolve(), Path(arguments[1]).resolve()
    if not resources.is_dir():
        print(f"pack: no resources folder at {resources}", file=sys.stderr)
        return 1
    pack.mkdir(parents=True, exist_ok=True)
    with open(pack / LOCK, "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        foreign = Foreign(pack)
        faults = [foreign] if foreign else Build(resources, pack)
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(Main(sys.argv[1:]))
