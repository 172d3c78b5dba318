// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "cli/OptionTable.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What bash-completion offers for the words, the last being the word the
// cursor is in, as bash splits a line (an '=' is a word of its own): the
// completion script sourced as bash-completion loads it, and the function it
// registers for the command called as a TAB calls it. One word a line.
QStringList offered(const QStringList& words, const QString& folder)
{
    const QString script = QStringLiteral(R"(
source "$1" || exit 3
source "$2" || exit 3
shift 2
function=$(complete -p quorvelle-render | sed -n 's/.*-F \([^ ]*\) .*/\1/p')
[[ -n $function ]] || exit 4
COMP_WORDS=("$@")
COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
COMP_LINE=$LINE
COMP_POINT=${#COMP_LINE}
"$function" quorvelle-render "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
printf '%s\n' "${COMPREPLY[@]}"
)");
    QProcess bash;
    bash.setWorkingDirectory(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The library's names come from the built program.
    environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("QUORVELLE_APP_DIR") + QLatin1Char(':') +
                                                   environment.value(QStringLiteral("PATH")));
    // The line as typed: no blank on either side of an '='.
    QString line = QStringLiteral("quorvelle-render");
    for (qsizetype at = 0; at < words.size(); ++at) {
        const bool joined =
            words.at(at) == QLatin1String("=") || (at > 0 && words.at(at - 1) == QLatin1String("="));
        line += (joined ? QString() : QStringLiteral(" ")) + words.at(at);
    }
    environment.insert(QStringLiteral("LINE"), line);
    bash.setProcessEnvironment(environment);
    bash.start(QStringLiteral("bash"),
               QStringList{QStringLiteral("--norc"), QStringLiteral("-c"), script, QStringLiteral("bash"),
                           QStringLiteral(BASH_COMPLETION), QStringLiteral(COMPLETION_SCRIPT)} +
                   QStringList{QStringLiteral("quorvelle-render")} + words);
    if (!bash.waitForFinished(60000) || bash.exitCode() != 0) {
        qWarning() << "bash:" << bash.exitCode() << bash.readAllStandardError();
        return {QStringLiteral("(bash failed)")};
    }
    QStringList lines = QString::fromUtf8(bash.readAllStandardOutput()).split(QLatin1Char('\n'));
    lines.removeAll(QString());
    lines.sort();
    return lines;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

QStringList longNames(bool (*wanted)(const cli::OptionSpec&))
{
    QStringList names;
    for (const cli::OptionSpec& row : cli::optionTable()) {
        if (wanted(row)) {
            names.append(QStringLiteral("--") + QLatin1String(row.name));
        }
    }
    return names;
}

} // namespace

class tst_Completion : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_folder.isValid()); }

    // Every option of the table, and nothing else.
    void offersTheOptionsOfTheTable()
    {
        const QStringList all = longNames([](const cli::OptionSpec&) { return true; });
        QCOMPARE(offered({"--"}, m_folder.path()), sorted(all));
        QCOMPARE(offered({"--out-dir", "x", "--no-"}, m_folder.path()),
                 sorted(all.filter(QRegularExpression("^--no-"))));
    }

    // An option that takes a value is followed by its value, a switch by
    // the next option: what is offered after each tells which the script
    // takes it for.
    void takesValuesWhereTheTableDoes()
    {
        for (const cli::OptionSpec& row : cli::optionTable()) {
            QStringList typed{QStringLiteral("--") + QLatin1String(row.name), QStringLiteral("--")};
            if (row.shortName != 0) {
                typed.first() = QStringLiteral("-") + QLatin1Char(row.shortName);
            }
            const QStringList got = offered(typed, m_folder.path());
            const bool offersOptions = got.contains(QStringLiteral("--line"));
            QVERIFY2(offersOptions != row.takesValue, qPrintable(typed.join(' ') + ": " + got.join(' ')));
        }
    }

    // The fixed values of an option, one word each, after the option as a
    // word of its own, after --option=, and after a unique start of its name.
    void offersTheValuesOfTheTable()
    {
        for (const cli::OptionSpec& row : cli::optionTable()) {
            const QStringList values = row.values();
            if (values.isEmpty()) {
                continue;
            }
            const QString option = QStringLiteral("--") + QLatin1String(row.name);
            QCOMPARE(offered({option, ""}, m_folder.path()), sorted(values));
            // The cursor right after the '=', which is then the word it is in.
            QCOMPARE(offered({option, "="}, m_folder.path()), sorted(values));
            QCOMPARE(offered({option.left(option.size() - 1), ""}, m_folder.path()), sorted(values));
        }
        QCOMPARE(offered({"--color", "b"}, m_folder.path()), QStringList{"black"});
        QCOMPARE(offered({"--color", "=", "w"}, m_folder.path()), QStringList{"white"});
        QCOMPARE(offered({"--states", "normal,h"}, m_folder.path()), QStringList{"normal,hover"});
        // A start that fits two options names neither.
        QCOMPARE(offered({"--s", ""}, m_folder.path()), QStringList());
    }

    // Names of the library as the built program lists them, spaces escaped.
    void offersTheLibrary()
    {
        const QStringList sets = offered({"--set", ""}, m_folder.path());
        QVERIFY2(sets.contains("Glass"), qPrintable(sets.join(',')));
        QVERIFY2(sets.contains("Aqua\\ Gel"), qPrintable(sets.join(',')));
        QVERIFY(!offered({"--set", "Glass", "--style", ""}, m_folder.path()).isEmpty());
    }

private:
    const QTemporaryDir m_folder;
};

QTEST_GUILESS_MAIN(tst_Completion)
#include "tst_Completion.moc"
