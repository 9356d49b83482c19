#!/usr/bin/env python3
"""The drawings and scene files that tools/art writes are committed; an edit made to the written
file and not to its generator is lost the next time the generator runs. Runs every generator in
a copy of the tree and fails on every file it writes differently from the committed one."""
import filecmp
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

source = pathlib.Path(sys.argv[1])
generators = sorted(p.name for p in (source / "tools/art").glob("*.py")
                    if p.name not in ("drawing.py", "scenekit.py"))
with tempfile.TemporaryDirectory() as temp:
    work = pathlib.Path(temp)
    shutil.copytree(source / "tools/art", work / "tools/art")
    # Some generators start from another drawing (a figure with its head turned), so the
    # committed files are there to begin with; what a generator writes is told by its time.
    for folder in ("art", "scenes"):
        shutil.copytree(source / "assets" / folder, work / "assets" / folder)
    for path in (work / "assets").rglob("*"):
        os.utime(path, (0, 0))
    failures = []
    for name in generators:
        run = subprocess.run([sys.executable, f"tools/art/{name}"], cwd=work, capture_output=True, text=True)
        if run.returncode != 0:
            failures.append(f"{name} failed:\n{run.stderr}")
    written = sorted(p.relative_to(work) for p in (work / "assets").rglob("*")
                     if p.is_file() and p.stat().st_mtime > 0)
    for path in written:
        committed = source / path
        if not committed.exists():
            failures.append(f"{path}: written by a generator, not committed")
        elif not filecmp.cmp(work / path, committed, shallow=False):
            failures.append(f"{path}: the committed file differs from what its generator writes")
    print(f"{len(generators)} generators wrote {len(written)} files")
    for failure in failures:
        print(failure)
    sys.exit(1 if failures else 0)
