#!/usr/bin/env python3
"""A document another program holds open is refused in plain words and left as it was.

Usage: held_document.py WINDOWS_CLI HOLD_FILE_EXE WORK_DIR PROJECT

Saves the exhibit of PROJECT to a document that HOLD_FILE_EXE keeps open as Word keeps its
own (shared for reading only), under wine64, and fails unless velloran-cli.exe exits with 1,
says that another program has the file open, and leaves the document and its folder as they
were. WINE (default /usr/lib/wine/wine64) and WINEPREFIX come from the environment.
"""
import os
import pathlib
import shutil
import subprocess
import sys

from same_outputs import windows_path


def main(cli, holder, work, project):
    wine = os.environ.get("WINE", "/usr/lib/wine/wine64")
    env = dict(os.environ, WINEDEBUG="-all")
    work = pathlib.Path(work).resolve()
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    document = work / "登记材料.docx"
    document.write_bytes(b"the applicant's earlier document")
    held = subprocess.Popen([wine, holder, windows_path(document)], stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, env=env)
    try:
        if held.stdout.readline().strip() != b"holding":
            print("held_document: the holder could not open the document")
            return 1
        done = subprocess.run([wine, cli, windows_path(project), "--exhibit", "--name", "软件",
                               "--software-version", "V1.0", "-q", "-o", windows_path(document)],
                              capture_output=True, env=env, timeout=300)
    finally:
        held.stdin.close()
        held.wait(timeout=60)
    stderr = done.stderr.decode("utf-8", "replace")
    faults = []
    if done.returncode != 1:
        faults.append(f"exit code {done.returncode}, not 1")
    if "another program has it open" not in stderr:
        faults.append(f"the error does not say the file is held open: {stderr.strip()!r}")
    if document.read_bytes() != b"the applicant's earlier document":
        faults.append("the document was changed")
    left = sorted(p.name for p in work.iterdir() if p != document)
    if left:
        faults.append(f"files were left beside it: {left}")
    for fault in faults:
        print(f"held_document: {fault}")
    if not faults:
        print(f"held_document: refused, the document untouched: {stderr.strip()}")
    return 1 if faults else 0


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
