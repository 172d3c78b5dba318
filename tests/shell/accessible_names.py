#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Quorvelle developers
# SPDX-License-Identifier: GPL-2.0-or-later
"""Walks the accessibility tree of a running application over AT-SPI, as a
screen reader sees it, and lists every control that takes the keyboard focus
but has no accessible name (a screen reader says only "button" for it), and
every control named in --described that has no description, and every one
named in --links that is not a link (role "link") with a press action.
The window's pages make their controls when first shown, so each page tab
is pressed first, as a screen reader's user would, and the first again last.
Usage: accessible_names.py <application name> [--described NAME...] [--links NAME...]
Exit status 0 when every focusable control has a name (and those named have
a description), 1 otherwise, 2 when the application never appeared."""

import sys
import time

import pyatspi


def find_application(name, seconds=20):
    desktop = pyatspi.Registry.getDesktop(0)
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            if application is not None and application.name == name and application.childCount > 0:
                return application
        time.sleep(0.1)
    return None


def walk(node, path=()):
    """Every accessible below node, with the roles that lead to it."""
    if node is None:
        return
    here = path + (node.getRoleName(),)
    yield node, here
    for index in range(node.childCount):
        yield from walk(node.getChildAtIndex(index), here)


def option_groups(arguments):
    """--described A B --links C D as {"--described": [A, B], "--links": [C, D]}."""
    groups, current = {}, None
    for argument in arguments:
        if argument in ("--described", "--links"):
            current = groups.setdefault(argument, [])
        elif current is not None:
            current.append(argument)
    return groups


def action_names(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(index) for index in range(action.nActions)]


def show_every_page(application):
    """Presses each page tab in turn, then the first again; waits for the
    controls each page makes to appear on the bus."""
    tabs = [node for node, _ in walk(application) if node.getRoleName() == "page tab"]
    for tab in tabs + tabs[:1]:
        action = tab.queryAction()
        names = [action.getName(index) for index in range(action.nActions)]
        action.doAction(names.index("Press"))
        time.sleep(0.3)
    return len(tabs)


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    groups = option_groups(sys.argv[2:])
    described = set(groups.get("--described", []))
    links = set(groups.get("--links", []))
    application = find_application(sys.argv[1])
    if application is None:
        print(f"no application named {sys.argv[1]} on the accessibility bus", file=sys.stderr)
        return 2
    if show_every_page(application) == 0:
        print("no page tabs to press", file=sys.stderr)
        return 1
    focusable = 0
    unnamed = []
    undescribed = set(described)
    not_links = set(links)
    for node, path in walk(application):
        name = (node.name or "").strip()
        if name in links and node.getRoleName() == "link" and "Press" in action_names(node):
            not_links.discard(name)
        if name in described and (node.description or "").strip():
            undescribed.discard(name)
        if not node.getState().contains(pyatspi.STATE_FOCUSABLE):
            continue
        focusable += 1
        if not name:
            unnamed.append(" > ".join(path))
    for place in unnamed:
        print(f"no accessible name: {place}")
    for name in sorted(undescribed):
        print(f"no description: {name}")
    for name in sorted(not_links):
        print(f"not a link that can be pressed: {name}")
    print(f"focusable controls: {focusable}, without a name: {len(unnamed)}")
    return 0 if focusable > 0 and not unnamed and not undescribed and not not_links else 1


if __name__ == "__main__":
    sys.exit(main())
