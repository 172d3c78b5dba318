#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvelle developers
# SPDX-License-Identifier: GPL-2.0-or-later
# Peak resident memory of the wizard after start-up: starts it offscreen,
# lets it settle, ends it, and prints GNU time's maximum resident set size.
#   bench/startup-rss.sh [build-dir]
set -euo pipefail
build=${1:-$(dirname "$0")/../build}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
HOME=$scratch QT_QPA_PLATFORM=offscreen /usr/bin/time -v -o "$scratch/time.txt" \
    timeout -s TERM 3 "$build/app/quorvelle" || true
grep -E 'Maximum resident set size' "$scratch/time.txt"
