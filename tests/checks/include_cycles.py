#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quorvelle developers
# SPDX-License-Identifier: GPL-2.0-or-later
"""Fails when the product's top-level folders include each other in a cycle.

Reads the `#include "folder/..."` lines of every C++ source below each
top-level folder of ROOT (tests/, bench/, build trees and hidden folders are
not product code), takes each as an edge from the including folder to the
included one, and prints every group of folders that reach each other, with
one include line for each edge inside the group. With --graph it prints
first which folders each folder includes.

    include_cycles.py [--graph] ROOT
"""
import re
import sys
from pathlib import Path

NOT_PRODUCT = {"tests", "bench"}
SOURCE_SUFFIXES = {".cpp", ".cc", ".cxx", ".c", ".h", ".hpp", ".in"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^/"]+)/[^"]*"')


def product_folders(root):
    return sorted(
        entry.name
        for entry in root.iterdir()
        if entry.is_dir()
        and not entry.name.startswith(".")
        and not (entry / "CMakeCache.txt").exists()
        and entry.name not in NOT_PRODUCT
    )


def include_edges(root, folders):
    """{(from, to): first include line found} between distinct top-level folders."""
    edges = {}
    for folder in folders:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
                continue
            lines = path.read_text(encoding="utf-8", errors="replace").splitlines()
            for number, line in enumerate(lines, start=1):
                match = INCLUDE.match(line)
                if match and match.group(1) in folders and match.group(1) != folder:
                    where = f"{path.relative_to(root)}:{number}: {line.strip()}"
                    edges.setdefault((folder, match.group(1)), where)
    return edges


def strongly_connected(folders, edges):
    """Tarjan's algorithm: the groups of folders that reach each other."""
    successors = {folder: sorted(to for (source, to) in edges if source == folder) for folder in folders}
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def visit(folder):
        index[folder] = low[folder] = len(index)
        stack.append(folder)
        on_stack.add(folder)
        for to in successors[folder]:
            if to not in index:
                visit(to)
                low[folder] = min(low[folder], low[to])
            elif to in on_stack:
                low[folder] = min(low[folder], index[to])
        if low[folder] == index[folder]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == folder:
                    break
            groups.append(sorted(group))

    for folder in folders:
        if folder not in index:
            visit(folder)
    return [group for group in groups if len(group) > 1]


def main(arguments):
    graph = "--graph" in arguments
    arguments = [argument for argument in arguments if argument != "--graph"]
    if len(arguments) != 1:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    root = Path(arguments[0])
    folders = product_folders(root)
    edges = include_edges(root, folders)
    if graph:
        for folder in folders:
            included = sorted(to for (source, to) in edges if source == folder)
            print(f"{folder} -> {', '.join(included) if included else '(none)'}")
    cycles = sorted(strongly_connected(folders, edges))
    for group in cycles:
        print(f"include cycle between top-level folders: {', '.join(group)}")
        for (source, to), where in sorted(edges.items()):
            if source in group and to in group:
                print(f"  {source} -> {to}: {where}")
    if not cycles:
        print(f"no include cycle between the top-level folders {', '.join(folders)}")
    return 1 if cycles else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
