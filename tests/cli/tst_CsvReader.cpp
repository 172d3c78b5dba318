// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "cli/CsvReader.h"

#include <QTest>

namespace {

// Records as "line:cell|cell" or "line!error", to compare in one go.
QStringList readAll(const QByteArray& text)
{
    QStringList records;
    cli::CsvReader reader(text);
    while (const auto record = reader.next()) {
        records.append(record->error.isEmpty()
                           ? QStringLiteral("%1:%2").arg(record->line).arg(record->cells.join('|'))
                           : QStringLiteral("%1!%2").arg(record->line).arg(record->error));
    }
    return records;
}

} // namespace

class tst_CsvReader : public QObject
{
    Q_OBJECT

private slots:
    void records_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("records");

        QTest::newRow("plain") << QByteArray("a,b\nc\n") << QStringList{"1:a|b", "2:c"};
        QTest::newRow("no final line end") << QByteArray("a,b") << QStringList{"1:a|b"};
        QTest::newRow("CRLF and blank lines")
            << QByteArray("a\r\n\r\n\nb,\r\n") << QStringList{"1:a", "4:b|"};
        // Each kind of line end, and a mix, counts one line.
        QTest::newRow("CR line ends and blank lines")
            << QByteArray("a\rb,c\r\rd") << QStringList{"1:a", "2:b|c", "4:d"};
        QTest::newRow("CR, LF and CRLF mixed")
            << QByteArray("a\r\nb\rc\nd\n\r\ne") << QStringList{"1:a", "2:b", "3:c", "4:d", "6:e"};
        QTest::newRow("CR in a quoted cell counts a line")
            << QByteArray("\"x\ry\",z\rnext\r") << QStringList{"1:x\ry|z", "3:next"};
        QTest::newRow("CRLF in a quoted cell counts one line")
            << QByteArray("\"x\r\ny\",z\r\nnext\r\n") << QStringList{"1:x\r\ny|z", "3:next"};
        QTest::newRow("quote never closed, CR line ends")
            << QByteArray("a\r\"open\rb\r") << QStringList{"1:a", "2!a quoted cell is not closed", "3:b"};
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBFname,x\n") << QStringList{"1:name|x"};
        QTest::newRow("quoted comma and quote")
            << QByteArray("\"a,b\",\"say \"\"hi\"\"\"\n") << QStringList{"1:a,b|say \"hi\""};
        QTest::newRow("spaces kept") << QByteArray(" a , b \n") << QStringList{"1: a | b "};
        QTest::newRow("empty cells") << QByteArray(",,\n") << QStringList{"1:||"};
        QTest::newRow("line break in a cell counts lines")
            << QByteArray("\"two\nlines\",x\nnext\n") << QStringList{"1:two\nlines|x", "3:next"};
        QTest::newRow("UTF-8") << QByteArray("caf\xC3\xA9\n")
                               << QStringList{QString::fromUtf8("1:caf\xC3\xA9")};

        QTest::newRow("quote inside an unquoted cell")
            << QByteArray("ab\"c,d\nok\n") << QStringList{"1!a quote inside an unquoted cell", "2:ok"};
        QTest::newRow("text after a closing quote")
            << QByteArray("\"ab\"c\nok\n") << QStringList{"1!text after a closing quote", "2:ok"};
        // An unclosed quote takes no other row with it.
        QTest::newRow("quote never closed")
            << QByteArray("a\n\"open,x\nb\nc\n")
            << QStringList{"1:a", "2!a quoted cell is not closed", "3:b", "4:c"};
        QTest::newRow("quote closed rows later")
            << QByteArray("\"open\nb\nc\"d\ne\n")
            << QStringList{"1!text after a closing quote", "2:b", "3!a quote inside an unquoted cell", "4:e"};
        QTest::newRow("not UTF-8") << QByteArray("a\xFF\nb\n") << QStringList{"1!not UTF-8 text", "2:b"};
    }

    void records()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, records);
        QCOMPARE(readAll(text), records);
    }
};

QTEST_GUILESS_MAIN(tst_CsvReader)
#include "tst_CsvReader.moc"
