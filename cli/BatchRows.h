// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "cli/ButtonChoices.h"
#include "cli/CsvReader.h"
#include "cli/InputFiles.h"
#include "cli/Refusal.h"
#include "output/ButtonFiles.h"

#include <QHash>
#include <QString>
#include <optional>
#include <variant>

namespace cli {

// One button of a batch: the choices of the command line with the row's own
// on top, and where its files go.
struct BatchRow
{
    int line = 0;
    ButtonChoices choices;
    QString name; // as the row gives it
    QString base; // the output path without state, scale and extension
};

// The rows of a batch file, in order. A first row whose first cell is "name"
// names the columns (name, line1, line2, line3 and the settings of
// applyChoice); without it the columns are name, line1, line2, line3. A row
// that gives no caption line keeps the command line's lines. A row that
// cannot be a button comes back as a refusal naming its line, and so does a
// row whose files another row already writes, or that would be written over
// the batch file or a background picture of the batch.
class BatchRows
{
public:
    BatchRows(const QByteArray& csv, QString csvName, ButtonChoices defaults,
              const output::OutputSet& outputs, QString outDir, QString extension);

    // A header naming a column that does not exist, or a first row that
    // looks separated by something else than commas: nothing can be read.
    const std::optional<Refusal>& headerRefusal() const { return m_headerRefusal; }

    // The number of rows, header left out.
    qint64 count() const { return m_count; }

    std::optional<std::variant<BatchRow, Refusal>> next();

private:
    std::variant<BatchRow, QString> row(const CsvRecord& record);
    Refusal refusal(int line, const QString& reason) const;

    CsvReader m_reader;
    QString m_csvName;
    ButtonChoices m_defaults;
    output::OutputSet m_outputs;
    QString m_outDir;
    QString m_extension;
    QStringList m_columns;
    bool m_header = false;
    std::optional<Refusal> m_headerRefusal;
    qint64 m_count = 0;
    QHash<QString, int> m_writtenBy; // output path -> the line that writes it
    InputFiles m_inputs;
};

} // namespace cli
