#!/usr/bin/env python3
"""The window's checked-in translation file is in step with its sources.

Usage: translations_in_step.py LUPDATE SOURCES_DIR TS_FILE
Runs lupdate over SOURCES_DIR into a temporary copy of TS_FILE and names every message that
is new (in the sources, not yet in the file), unfinished, or vanished (in the file, no longer
in the sources). Exits with 1 when there is one. The checked-in file is never written.
"""
import pathlib
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree


def messages(ts_file):
    """Each message as (context, source, disambiguation) with its translation's type."""
    found = {}
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source"), message.findtext("comment") or "")
            found[key] = message.find("translation").get("type", "")
    return found


def named(key):
    context, source, disambiguation = key
    return f"{context}: {source!r}" + (f" ({disambiguation})" if disambiguation else "")


def main(lupdate, sources, ts_file):
    checked_in = messages(ts_file)
    with tempfile.TemporaryDirectory() as folder:
        copy = pathlib.Path(folder) / pathlib.Path(ts_file).name
        shutil.copyfile(ts_file, copy)
        subprocess.run([lupdate, "-silent", sources, "-ts", str(copy)], check=True)
        updated = messages(copy)
    faults = []
    for key, kind in updated.items():
        if key not in checked_in:
            faults.append(f"new: {named(key)}")
        elif kind in ("vanished", "obsolete"):
            faults.append(f"vanished: {named(key)}")
        elif kind == "unfinished":
            faults.append(f"unfinished: {named(key)}")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{ts_file} is out of step with {sources}: run lupdate and translate "
              "(README, \"Translating the window\")")
    return 1 if faults else 0


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
