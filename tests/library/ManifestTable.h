// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QList>
#include <QSize>
#include <QString>

namespace testsupport {

// One row of the shared pictures' MANIFEST.tsv.
struct ManifestEntry
{
    QString path;     // relative to the pictures folder
    QString expected; // good, bad or questionable
    QSize size;       // as listed; invalid when none is
    QString notes;
    QString table; // the file that lists it: MANIFEST.tsv or EXAMPLES.tsv

    QString format() const { return path.section(QLatin1Char('/'), 0, 0); }
};

// Every row of $QUORVELLE_TESTDATA/MANIFEST.tsv, then of EXAMPLES.tsv (the
// same columns); empty when MANIFEST.tsv cannot be read.
QList<ManifestEntry> readManifest();

} // namespace testsupport
