#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 The Quorvelle developers
# SPDX-License-Identifier: GPL-2.0-or-later
"""Fails when a file of the tree names a path that climbs out of it.

A clone must be self-contained: a test, script or build file that reads
"../something" beyond the top of the tree works only on the machine where
that folder happens to exist. A relative path is resolved from the folder of
the file that names it and, where it follows a variable naming the top of the
tree (CMake's source dirs, a script's "$here"), from the top itself.

Usage: paths_outside_tree.py TREE [--skip FOLDER]...
"""
import os
import re
import subprocess
import sys

CLIMB = re.compile(r"(?P<anchor>\$\{(?:CMAKE_SOURCE_DIR|PROJECT_SOURCE_DIR)\}/|\$here/|\$\{here\}/)?"
                   r"(?P<path>(?:\.\./)+[A-Za-z0-9_.-]+)")


def tree_files(tree):
    try:
        listed = subprocess.run(["git", "-C", tree, "ls-files", "-z"], check=True,
                                capture_output=True).stdout.decode().split("\0")
        return [name for name in listed if name]
    except (OSError, subprocess.CalledProcessError):
        names = []
        for folder, subfolders, files in os.walk(tree):
            subfolders[:] = [s for s in subfolders if not s.startswith((".git", "build"))]
            names += [os.path.relpath(os.path.join(folder, f), tree) for f in files]
        return names


def escapes(start, path):
    """True when PATH, resolved from START (a folder relative to the top), leaves the top."""
    depth = 0 if start in ("", ".") else len(start.split("/"))
    for part in path.split("/"):
        if part == "..":
            depth -= 1
            if depth < 0:
                return True
        elif part not in ("", "."):
            depth += 1
    return False


def main():
    tree = os.path.abspath(sys.argv[1])
    skipped = [folder.rstrip("/") + "/" for flag, folder in zip(sys.argv[2::2], sys.argv[3::2])
               if flag == "--skip"]
    found = []
    for name in tree_files(tree):
        if name.startswith(tuple(skipped)):
            continue
        try:
            with open(os.path.join(tree, name), "rb") as f:
                data = f.read()
        except OSError:
            continue
        if b"\0" in data:
            continue
        text = data.decode("utf-8", "replace")
        folder = os.path.dirname(name)
        for number, line in enumerate(text.splitlines(), 1):
            for match in CLIMB.finditer(line):
                # After an anchor the path starts at the top: the stricter
                # reading, as a script's "$here" is the top or below it.
                start = "" if match.group("anchor") else folder
                if escapes(start, match.group("path")):
                    found.append(f"{name}:{number}: {match.group(0)}")
    if found:
        print("paths that climb out of the tree:")
        print("\n".join("  " + line for line in found))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
