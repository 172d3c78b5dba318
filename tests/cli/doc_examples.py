#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Quorvelle developers
# SPDX-License-Identifier: GPL-2.0-or-later
"""Every quorvelle-render example of the documents, run as written.

An example is a code block of a Markdown document (fenced, or indented by
four spaces after a blank line) with a line that starts with
quorvelle-render. Each runs in bash (-e -u -o pipefail) in an empty folder
holding only the files of docs/examples/, with the built quorvelle-render
first on the search path; it must end with status 0 and say nothing on
standard error (an example that warns is a poor example). A new example is
found and run without any change here. A block that shows a file of
docs/examples/ (it starts with the file's first line) shows all of it.

Usage: doc_examples.py <folder of quorvelle-render> <docs/examples> <document.md>...
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

PROGRAM = "quorvelle-render"


def code_blocks(text):
    """The code blocks of a Markdown text, each as (first line number, code)."""
    blocks = []
    lines = text.split("\n")
    fence = None
    indented = None  # [start, lines] of the indented block being read
    previous_blank = True
    for number, line in enumerate(lines, start=1):
        if fence is not None:
            if line.strip().startswith(fence[0]):
                blocks.append((fence[1], "\n".join(fence[2])))
                fence = None
            else:
                fence[2].append(line)
            continue
        match = re.match(r"^\s{0,3}(```+|~~~+)", line)
        if match:
            if indented:
                blocks.append((indented[0], "\n".join(indented[1]).rstrip("\n")))
                indented = None
            fence = (match.group(1), number + 1, [])
            previous_blank = False
            continue
        if indented is not None:
            if line.startswith("    ") or not line.strip():
                indented[1].append(line[4:])
                continue
            blocks.append((indented[0], "\n".join(indented[1]).rstrip("\n")))
            indented = None
        if line.startswith("    ") and line.strip() and previous_blank:
            indented = [number, [line[4:]]]
            continue
        previous_blank = not line.strip()
    if indented:
        blocks.append((indented[0], "\n".join(indented[1]).rstrip("\n")))
    return blocks


def examples(text):
    return [(number, code) for number, code in code_blocks(text)
            if any(line.startswith(PROGRAM + " ") for line in code.split("\n"))]


class CodeBlocks(unittest.TestCase):
    """The extraction itself, on a small document of every kind of block."""

    def test_fenced_and_indented_examples_are_found_and_nothing_else(self):
        document = "\n".join([
            "# Title",
            ":   A definition whose continuation is indented",
            "    quorvelle-render in a definition's text is no example",
            "",
            "```sh",
            "mkdir -p site",
            "quorvelle-render --web site",
            "```",
            "",
            "    printf 'a\\n' > a.csv",
            "    quorvelle-render --batch a.csv \\",
            "        --out-dir .",
            "",
            "A paragraph ends the block.",
            "",
            "    echo not an example",
            "",
            "```",
            "    quorvelle-render indented inside a fence",
            "```",
        ])
        self.assertEqual(examples(document), [
            (6, "mkdir -p site\nquorvelle-render --web site"),
            (10, "printf 'a\\n' > a.csv\nquorvelle-render --batch a.csv \\\n    --out-dir ."),
        ])


class DocumentExamples(unittest.TestCase):
    program_folder = ""
    examples_folder = ""
    documents = []

    def run_example(self, code):
        with tempfile.TemporaryDirectory() as folder:
            for example in Path(self.examples_folder).iterdir():
                shutil.copy(example, folder)
            environment = dict(os.environ)
            environment["PATH"] = self.program_folder + os.pathsep + environment.get("PATH", "")
            return subprocess.run(["bash", "-euo", "pipefail", "-c", code], cwd=folder, env=environment,
                                  stdin=subprocess.DEVNULL, capture_output=True, timeout=300)

    def test_every_example_runs_as_written(self):
        for document in self.documents:
            found = examples(Path(document).read_text(encoding="utf-8"))
            with self.subTest(document=document):
                # A document named here has examples: none found means the
                # reading of its blocks is broken, not that all is well.
                self.assertTrue(found, "no quorvelle-render example found in %s" % document)
            for number, code in found:
                with self.subTest(document=Path(document).name, line=number):
                    run = self.run_example(code)
                    self.assertEqual((run.returncode, run.stderr.decode(errors="replace")), (0, ""),
                                     "%s:%d:\n%s" % (document, number, code))

    def test_a_block_that_shows_an_example_file_shows_it_whole(self):
        files = {path.read_text(encoding="utf-8").split("\n", 1)[0]: path
                 for path in Path(self.examples_folder).iterdir()}
        shown = 0
        for document in self.documents:
            for number, code in code_blocks(Path(document).read_text(encoding="utf-8")):
                path = files.get(code.split("\n", 1)[0])
                if path is not None:
                    shown += 1
                    with self.subTest(document=Path(document).name, line=number):
                        self.assertEqual(code + "\n", path.read_text(encoding="utf-8"))
        self.assertGreater(shown, 0, "no document shows an example file")


if __name__ == "__main__":
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    DocumentExamples.program_folder = sys.argv[1]
    DocumentExamples.examples_folder = sys.argv[2]
    DocumentExamples.documents = sys.argv[3:]
    unittest.main(argv=sys.argv[:1], verbosity=2)
