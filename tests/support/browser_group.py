# SPDX-FileCopyrightText: 2026 The Quorvelle developers
# SPDX-License-Identifier: GPL-2.0-or-later
"""Chromium leaves helper processes (zygote, crash handler, utilities) that
may still write into its profile folder after the browser process has
ended, so a folder removed then is found not empty. The browser is started
as the leader of a process group of its own, and the whole group is ended
and waited for."""

import os
import signal
import time

# Passed to subprocess.Popen or subprocess.run: the browser leads a new group.
NEW_GROUP = {"start_new_session": True}


def end_group(process, grace=20.0):
    """Sends TERM to every process of the group that process (a Popen)
    leads, KILL to what is left after grace seconds, and returns once none
    is left, the leader reaped."""
    group = process.pid
    for sent in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.killpg(group, sent)
        except ProcessLookupError:
            return
        deadline = time.monotonic() + grace
        while time.monotonic() < deadline:
            process.poll()  # an ended leader stays in the group until reaped
            try:
                os.killpg(group, 0)
            except ProcessLookupError:
                return
            time.sleep(0.02)
    raise RuntimeError("browser processes of group %d did not end" % group)
