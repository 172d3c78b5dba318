// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Running the converter: its result as data, the bounded wait, and that a
// converter ended mid-run leaves the old target exactly as it was.

#include "output/BitmapWriter.h"
#include "output/ConverterRun.h"
#include "tests/support/FileCheck.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <optional>

using namespace std::chrono_literals;
using Outcome = output::ConverterResult::Outcome;
using testsupport::builtConverter;
using testsupport::contents;
using testsupport::writeFile;

namespace {

// Noise compresses badly, so the converter takes seconds over it.
QImage noise(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    auto* generator = QRandomGenerator::global();
    for (int y = 0; y < side; ++y) {
        auto* row = reinterpret_cast<quint32*>(image.scanLine(y));
        generator->fillRange(row, side);
    }
    return image;
}

} // namespace

class tst_ConverterRun : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void outcomes_data();
    void outcomes();
    void endsAConverterThatTakesTooLong();
    void endedMidRunLeavesTheTargetAlone();
    // Last: once the application has been told to exit, no event loop of
    // this process runs again.
    void stopsTheConverterWhenTheApplicationExits();

private:
    std::optional<QTemporaryDir> m_dir; // fresh for every test and row
    QString m_source;
};

void tst_ConverterRun::init()
{
    m_dir.emplace();
    m_source = m_dir->filePath(QStringLiteral("temp.bmp"));
    QImage button(40, 12, QImage::Format_RGB32);
    button.fill(Qt::darkCyan);
    QCOMPARE(output::writeBitmap(button, m_source), QString());
}

void tst_ConverterRun::outcomes_data()
{
    QTest::addColumn<QString>("converter");
    QTest::addColumn<QByteArray>("source"); // bytes for the source; empty: the good bitmap
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("reason"); // part of the reason given

    // clang-format off
    QTest::newRow("converts") << builtConverter() << QByteArray() << int(Outcome::Succeeded) << "";
    QTest::newRow("bad source") << builtConverter() << QByteArray("BM but no bitmap") << int(Outcome::Failed) << "source";
    QTest::newRow("missing") << "no-such-folder/conv32" << QByteArray() << int(Outcome::Missing) << "";
    QTest::newRow("a folder") << "." << QByteArray() << int(Outcome::Missing) << "";
    QTest::newRow("not executable") << "source-itself" << QByteArray() << int(Outcome::NotStarted) << "ermission denied";
    QTest::newRow("exits 1 without a word") << "/bin/false" << QByteArray() << int(Outcome::Failed) << "";
    // clang-format on
}

void tst_ConverterRun::outcomes()
{
    QFETCH(QString, converter);
    QFETCH(QByteArray, source);
    QFETCH(int, outcome);
    QFETCH(QString, reason);
    if (!source.isEmpty()) {
        QVERIFY(writeFile(m_source, source));
    }
    if (converter == QLatin1String("source-itself")) {
        converter = m_source;
    } else if (!QDir::isAbsolutePath(converter)) {
        converter = m_dir->filePath(converter);
    }
    const QString target = m_dir->filePath(QStringLiteral("b.png"));

    const output::ConverterResult result = output::runConverter(converter, m_source, target, 30s);

    QCOMPARE(int(result.outcome), outcome);
    QVERIFY2(result.reason.contains(reason), qPrintable(result.reason));
    QVERIFY(!result.reason.contains(QLatin1Char('\n')));
    QCOMPARE(QFileInfo(target).isFile(), outcome == int(Outcome::Succeeded));
    if (outcome == int(Outcome::Failed)) {
        QVERIFY(result.exitCode != 0);
    }
}

void tst_ConverterRun::endsAConverterThatTakesTooLong()
{
    // tail takes the two paths for "-f /dev/null" and never ends by itself.
    // Timers and painting go on while it waits. (Coarse timers may fire a
    // little early.)
    bool timerRan = false;
    QTimer::singleShot(50, [&] { timerRan = true; });
    QElapsedTimer clock;
    clock.start();
    const output::ConverterResult result = output::runConverter(
        QStringLiteral("/usr/bin/tail"), QStringLiteral("-f"), QStringLiteral("/dev/null"), 300ms);
    QCOMPARE(int(result.outcome), int(Outcome::TimedOut));
    QVERIFY2(clock.elapsed() >= 250 && clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(timerRan);
}

void tst_ConverterRun::endedMidRunLeavesTheTargetAlone()
{
    QCOMPARE(output::writeBitmap(noise(3000), m_source), QString());
    const QString target = m_dir->filePath(QStringLiteral("keep.png"));
    const QByteArray old("the user's own picture");
    QVERIFY(writeFile(target, old));
    const QStringList before =
        QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    const output::ConverterResult result = output::runConverter(builtConverter(), m_source, target, 100ms);

    QCOMPARE(int(result.outcome), int(Outcome::TimedOut));
    QCOMPARE(contents(target), old);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
}

void tst_ConverterRun::stopsTheConverterWhenTheApplicationExits()
{
    // A converter that says who it is and would run for a minute.
    const QString converter = m_dir->filePath(QStringLiteral("slow-converter"));
    const QString pidFile = m_dir->filePath(QStringLiteral("pid"));
    QVERIFY(writeFile(converter, "#!/bin/sh\necho $$ > \"$2\"\nexec sleep 60\n"));
    QVERIFY(QFile::setPermissions(converter, QFile::ReadOwner | QFile::ExeOwner));
    // What the window's closing does to every event loop, as a signal asks.
    QTimer::singleShot(300, [] { QCoreApplication::exit(0); });
    QElapsedTimer clock;
    clock.start();

    const output::ConverterResult result = output::runConverter(converter, m_source, pidFile, 30s);

    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(int(result.outcome), int(Outcome::Failed));
    QVERIFY2(result.reason.contains(QStringLiteral("closing")), qPrintable(result.reason));
    const QByteArray pid = contents(pidFile).trimmed();
    QVERIFY(!pid.isEmpty());
    QVERIFY2(!QFileInfo::exists(QStringLiteral("/proc/") + QString::fromLatin1(pid)),
             "the converter still runs");
}

QTEST_GUILESS_MAIN(tst_ConverterRun)
#include "tst_ConverterRun.moc"
