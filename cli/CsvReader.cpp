// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "cli/CsvReader.h"

namespace cli {

namespace {

bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

} // namespace

bool CsvReader::endsLine(qsizetype at) const
{
    // CR LF is one line end, counted at its LF; a CR alone is one too.
    const char c = m_text.at(at);
    return c == '\n' || (c == '\r' && (at + 1 >= m_text.size() || m_text.at(at + 1) != '\n'));
}

CsvReader::CsvReader(QByteArray text) : m_text(std::move(text))
{
    if (m_text.startsWith("\xEF\xBB\xBF")) {
        m_at = 3;
    }
}

void CsvReader::skipToNextLine()
{
    while (m_at < m_text.size() && !isLineEnd(m_text.at(m_at))) {
        ++m_at;
    }
}

std::optional<CsvRecord> CsvReader::next()
{
    // Blank lines between records.
    while (m_at < m_text.size() && isLineEnd(m_text.at(m_at))) {
        if (endsLine(m_at)) {
            ++m_line;
        }
        ++m_at;
    }
    if (m_at >= m_text.size()) {
        return std::nullopt;
    }
    CsvRecord record;
    record.line = m_line;
    const qsizetype start = m_at;
    // A damaged record may have run over the lines after its first (a quote
    // that opened a cell never meant to span lines): those are read again as
    // records of their own.
    const auto failed = [&](const QString& why) {
        record.error = why;
        record.cells.clear();
        m_at = start;
        m_line = record.line;
        skipToNextLine();
        return record;
    };
    QByteArray cell;
    const auto endCell = [&] {
        const QString text = QString::fromUtf8(cell);
        if (text.toUtf8() != cell) {
            record.error = QStringLiteral("not UTF-8 text");
        }
        record.cells.append(text);
        cell.clear();
    };
    bool quoted = false;      // inside a quoted cell
    bool afterQuote = false;  // a quoted cell has closed; only ',' or the line end may follow
    bool cellStarted = false; // something of the current cell has been read
    while (m_at < m_text.size()) {
        const char c = m_text.at(m_at);
        if (quoted) {
            if (endsLine(m_at)) {
                ++m_line;
            }
            ++m_at;
            if (c == '"') {
                if (m_at < m_text.size() && m_text.at(m_at) == '"') {
                    cell += '"';
                    ++m_at;
                } else {
                    quoted = false;
                    afterQuote = true;
                }
            } else {
                cell += c;
            }
            continue;
        }
        if (isLineEnd(c)) {
            break;
        }
        ++m_at;
        if (c == ',') {
            endCell();
            afterQuote = false;
            cellStarted = false;
        } else if (afterQuote) {
            return failed(QStringLiteral("text after a closing quote"));
        } else if (c == '"') {
            if (cellStarted) {
                return failed(QStringLiteral("a quote inside an unquoted cell"));
            }
            quoted = true;
            cellStarted = true;
        } else {
            cell += c;
            cellStarted = true;
        }
    }
    if (quoted) {
        return failed(QStringLiteral("a quoted cell is not closed"));
    }
    endCell();
    return record;
}

} // namespace cli
