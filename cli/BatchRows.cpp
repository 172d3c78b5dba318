// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "cli/BatchRows.h"

namespace cli {

namespace {

const QString nameColumn = QStringLiteral("name");
const QStringList lineColumns{QStringLiteral("line1"), QStringLiteral("line2"), QStringLiteral("line3")};

// A name becomes a file in the output folder and nothing else: no folder
// part, no hidden or special name.
QString nameProblem(const QString& name)
{
    if (name.isEmpty()) {
        return QStringLiteral("the row has no name");
    }
    if (name.contains(QLatin1Char('/')) || name.startsWith(QLatin1Char('.'))) {
        return QStringLiteral("bad name '%1' (a file name without '/' that does not start with '.')")
            .arg(name);
    }
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control) {
            return QStringLiteral("the name holds a control character");
        }
    }
    return {};
}

// A record read as one cell that another separator would split: a file
// written with ';' or tabs between its columns, which would otherwise become
// buttons named after whole rows.
QString otherSeparator(const CsvRecord& record)
{
    if (!record.error.isEmpty() || record.cells.size() != 1) {
        return {};
    }
    const QString& cell = record.cells.first();
    if (cell.contains(QLatin1Char('\t'))) {
        return QStringLiteral("the row looks tab-separated; the columns are separated by commas");
    }
    if (cell.contains(QLatin1Char(';'))) {
        return QStringLiteral("the row looks ';'-separated; the columns are separated by commas");
    }
    return {};
}

} // namespace

BatchRows::BatchRows(const QByteArray& csv, QString csvName, ButtonChoices defaults,
                     const output::OutputSet& outputs, QString outDir, QString extension)
    : m_reader(csv), m_csvName(std::move(csvName)), m_defaults(std::move(defaults)), m_outputs(outputs),
      m_outDir(std::move(outDir)), m_extension(std::move(extension))
{
    m_inputs.add(m_csvName, QStringLiteral("the batch file"));
    m_inputs.add(m_defaults.background, QStringLiteral("a background picture"));
    CsvReader probe(csv);
    const std::optional<CsvRecord> first = probe.next();
    if (first) {
        if (const QString why = otherSeparator(*first); !why.isEmpty()) {
            m_headerRefusal = refusal(first->line, why);
        }
    }
    m_header = first && first->error.isEmpty() && first->cells.first().trimmed().toLower() == nameColumn;
    if (m_header) {
        m_reader.next();
        for (const QString& cell : first->cells) {
            m_columns.append(cell.trimmed().toLower());
        }
        for (const QString& column : m_columns) {
            if (column != nameColumn && !lineColumns.contains(column) && !isChoiceName(column)) {
                m_headerRefusal = refusal(first->line, QStringLiteral("unknown column '%1'").arg(column));
            } else if (m_columns.count(column) > 1) {
                m_headerRefusal =
                    refusal(first->line, QStringLiteral("the column '%1' is named twice").arg(column));
            }
        }
    } else {
        m_columns = QStringList{nameColumn} + lineColumns;
    }
    CsvReader counter(csv);
    while (counter.next()) {
        ++m_count;
    }
    if (m_header) {
        --m_count;
    }
}

Refusal BatchRows::refusal(int line, const QString& reason) const
{
    return Refusal{QStringLiteral("%1:%2").arg(m_csvName).arg(line), reason};
}

std::variant<BatchRow, QString> BatchRows::row(const CsvRecord& record)
{
    if (!record.error.isEmpty()) {
        return record.error;
    }
    if (const QString why = otherSeparator(record); !why.isEmpty()) {
        return why;
    }
    if (record.cells.size() > m_columns.size()) {
        return m_header ? QStringLiteral("%1 cells, but the first row names %2 columns")
                              .arg(record.cells.size())
                              .arg(m_columns.size())
                        : QStringLiteral("more than a name and three caption lines (a first row "
                                         "starting with 'name' can name more columns)");
    }
    BatchRow row;
    row.line = record.line;
    row.choices = m_defaults;
    QString name;
    QStringList lines(lineColumns.size());
    int lastLine = -1;
    bool rowPicture = false;
    bool rowLibrary = false;
    for (qsizetype cell = 0; cell < record.cells.size(); ++cell) {
        const QString& column = m_columns.at(cell);
        const QString& value = record.cells.at(cell);
        if (column == nameColumn) {
            name = value.trimmed();
        } else if (const qsizetype line = lineColumns.indexOf(column); line >= 0) {
            if (value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r'))) {
                return QStringLiteral("a caption line holds a line break");
            }
            lines[line] = value;
            if (!value.isEmpty()) {
                lastLine = std::max(lastLine, static_cast<int>(line));
            }
        } else if (!value.trimmed().isEmpty()) {
            rowPicture = rowPicture || column == QLatin1String("background");
            rowLibrary = rowLibrary || column == QLatin1String("set") || column == QLatin1String("style");
            if (const QString why = applyChoice(row.choices, column, value.trimmed()); !why.isEmpty()) {
                return why;
            }
        }
    }
    if (const QString why = nameProblem(name); !why.isEmpty()) {
        return why;
    }
    // The row's own background, or its own set and style, replaces the other
    // kind given on the command line.
    if (rowPicture && rowLibrary) {
        return QStringLiteral("a row takes a background or a set and style, not both");
    }
    if (rowPicture) {
        row.choices.set.clear();
        row.choices.style.clear();
    } else if (rowLibrary) {
        row.choices.background.clear();
    }
    if (lastLine >= 0) {
        row.choices.lines = lines.mid(0, lastLine + 1);
    }
    row.name = name;
    row.base = m_outDir + QLatin1Char('/') + name;
    m_inputs.add(row.choices.background, QStringLiteral("a background picture"));
    if (const auto why = m_inputs.overwrittenBy(output::outputPaths(row.base, m_extension, m_outputs))) {
        return *why;
    }
    for (const QString& path : output::outputPaths(row.base, m_extension, m_outputs)) {
        if (const auto other = m_writtenBy.constFind(path); other != m_writtenBy.constEnd()) {
            return QStringLiteral("'%1' is already written by line %2").arg(path).arg(*other);
        }
    }
    for (const QString& path : output::outputPaths(row.base, m_extension, m_outputs)) {
        m_writtenBy.insert(path, row.line);
    }
    return row;
}

std::optional<std::variant<BatchRow, Refusal>> BatchRows::next()
{
    const std::optional<CsvRecord> record = m_reader.next();
    if (!record) {
        return std::nullopt;
    }
    auto made = row(*record);
    if (auto* why = std::get_if<QString>(&made)) {
        return refusal(record->line, *why);
    }
    return std::get<BatchRow>(std::move(made));
}

} // namespace cli
