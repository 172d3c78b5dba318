// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace cli {

// One record of a CSV file: its cells, or why it cannot be read, and the
// line it starts on (from 1).
struct CsvRecord
{
    int line = 0;
    QStringList cells;
    QString error;
};

// Reads comma-separated records one at a time (RFC 4180: cells in double
// quotes may hold commas, line breaks and doubled quotes; CRLF, LF or CR
// line ends; a UTF-8 byte-order mark is skipped). Blank lines are skipped. A
// damaged record is returned with its error and reading goes on at the next
// line, so one bad row costs only itself.
class CsvReader
{
public:
    explicit CsvReader(QByteArray text);

    std::optional<CsvRecord> next();

private:
    void skipToNextLine();
    bool endsLine(qsizetype at) const;

    QByteArray m_text;
    qsizetype m_at = 0;
    int m_line = 1;
};

} // namespace cli
