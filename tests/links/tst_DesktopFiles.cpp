// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The desktop entry and the AppStream metainfo: valid by the desktop's own
// validators, and agreeing with each other, the launcher and the addresses.

#include "links/Addresses.h"

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QXmlStreamReader>

namespace {

const QString appId = QStringLiteral(QUORVELLE_APP_ID);
const QString desktopFile = QStringLiteral(QUORVELLE_DESKTOP_FILE);
const QString metainfoFile = QStringLiteral(QUORVELLE_METAINFO_FILE);

struct Run
{
    int exitCode = -1;
    QString output;
};

Run runValidator(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    return {process.exitCode(), QString::fromLocal8Bit(process.readAll())};
}

QMap<QString, QString> desktopEntry()
{
    QMap<QString, QString> keys;
    QFile file(desktopFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return keys;
    }
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == QLatin1String("[Desktop Entry]");
        } else if (inEntry && line.contains(QLatin1Char('='))) {
            keys.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
        }
    }
    return keys;
}

// Element name (with the type attribute for url and launchable) to text.
QMap<QString, QString> metainfo()
{
    QMap<QString, QString> elements;
    QFile file(metainfoFile);
    if (!file.open(QIODevice::ReadOnly)) {
        return elements;
    }
    QXmlStreamReader xml(&file);
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement()) {
            continue;
        }
        QString name = xml.name().toString();
        const QString type = xml.attributes().value(QLatin1String("type")).toString();
        if (name == QLatin1String("component")) {
            elements.insert(name, type);
            continue;
        }
        if (name == QLatin1String("url") || name == QLatin1String("launchable")) {
            name += QLatin1Char(':') + type;
        }
        if (name == QLatin1String("description") || name == QLatin1String("provides") ||
            name == QLatin1String("categories") || name == QLatin1String("ul")) {
            continue;
        }
        elements.insert(name, xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed());
    }
    return elements;
}

} // namespace

class tst_DesktopFiles : public QObject
{
    Q_OBJECT
private slots:
    void desktopEntryIsValid();
    void metainfoIsValid();
    void desktopEntryStartsTheLauncherWithItsIcon();
    void metainfoNamesTheEntryAndTheAddresses();
    void metainfoGivesLicenceReleaseAndTheReadmesScreenshots();
};

void tst_DesktopFiles::desktopEntryIsValid()
{
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty()) {
        QSKIP("desktop-file-validate is not installed (Debian package desktop-file-utils)");
    }
    const Run run = runValidator(validator, {desktopFile});
    QVERIFY2(run.exitCode == 0 && run.output.trimmed().isEmpty(), qPrintable(run.output));
}

void tst_DesktopFiles::metainfoIsValid()
{
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
    if (validator.isEmpty()) {
        QSKIP("appstreamcli is not installed (Debian package appstream)");
    }
    const Run run =
        runValidator(validator, {QStringLiteral("validate"), QStringLiteral("--no-net"), metainfoFile});
    QVERIFY2(run.exitCode == 0, qPrintable(run.output));
    // Warnings count as failures too; infos and pedantic notes do not.
    QVERIFY2(!run.output.contains(
                 QRegularExpression(QStringLiteral("^[EW]: "), QRegularExpression::MultilineOption)),
             qPrintable(run.output));
}

void tst_DesktopFiles::desktopEntryStartsTheLauncherWithItsIcon()
{
    QVERIFY(desktopFile.endsWith(QLatin1Char('/') + appId + QStringLiteral(".desktop")));
    const QMap<QString, QString> entry = desktopEntry();
    QCOMPARE(entry.value(QStringLiteral("Type")), QStringLiteral("Application"));
    QCOMPARE(entry.value(QStringLiteral("Name")), QStringLiteral("Quorvelle"));
    // The launcher in bin/; the program takes no arguments.
    QCOMPARE(entry.value(QStringLiteral("Exec")), QStringLiteral("quorvelle"));
    QCOMPARE(entry.value(QStringLiteral("Icon")), appId);
    QCOMPARE(entry.value(QStringLiteral("Terminal")), QStringLiteral("false"));
}

void tst_DesktopFiles::metainfoNamesTheEntryAndTheAddresses()
{
    const QMap<QString, QString> elements = metainfo();
    QCOMPARE(elements.value(QStringLiteral("component")), QStringLiteral("desktop-application"));
    QCOMPARE(elements.value(QStringLiteral("id")), appId);
    QCOMPARE(elements.value(QStringLiteral("launchable:desktop-id")), appId + QStringLiteral(".desktop"));
    QCOMPARE(elements.value(QStringLiteral("binary")), QStringLiteral("quorvelle"));
    QCOMPARE(elements.value(QStringLiteral("url:homepage")), links::productWebSite);
    QCOMPARE(elements.value(QStringLiteral("update_contact")), links::supportEmail);
}

void tst_DesktopFiles::metainfoGivesLicenceReleaseAndTheReadmesScreenshots()
{
    QFile file(metainfoFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString licence;
    QStringList releases;
    QStringList screenshots;
    while (!xml.atEnd()) {
        if (!xml.readNext() || !xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("project_license")) {
            licence = xml.readElementText();
        } else if (xml.name() == QLatin1String("release")) {
            releases.append(xml.attributes().value("version").toString() + QLatin1Char(' ') +
                            xml.attributes().value("date").toString());
        } else if (xml.name() == QLatin1String("image")) {
            screenshots.append(xml.readElementText());
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // The program's own licence, and the metafile helper's, which allows no later version.
    QCOMPARE(licence, QStringLiteral("GPL-2.0-or-later AND GPL-2.0-only"));
    // The release being packaged, on the day its changelog entry gives.
    QCOMPARE(releases, QStringList{QStringLiteral(QUORVELLE_VERSION " " QUORVELLE_RELEASE_DATE)});
    QVERIFY(QStringLiteral(QUORVELLE_RELEASE_DATE)
                .contains(QRegularExpression("^20[0-9]{2}-[01][0-9]-[0-3][0-9]$")));

    // The README's screenshots, as the web site serves them from docs/screenshots.
    QFile readme(QStringLiteral(QUORVELLE_SOURCE_DIR "/README.md"));
    QVERIFY(readme.open(QIODevice::ReadOnly));
    const QString shown = QString::fromUtf8(readme.readAll());
    QCOMPARE(screenshots.size(), 2);
    for (const QString& address : screenshots) {
        QVERIFY2(address.startsWith(links::productWebSite + QStringLiteral("screenshots/")),
                 qPrintable(address));
        const QString inTree = QStringLiteral("docs/screenshots/") + address.section(QLatin1Char('/'), -1);
        QVERIFY2(QFile::exists(QStringLiteral(QUORVELLE_SOURCE_DIR "/") + inTree), qPrintable(inTree));
        QVERIFY2(shown.contains(QStringLiteral("](") + inTree + QLatin1Char(')')), qPrintable(inTree));
    }
}

QTEST_GUILESS_MAIN(tst_DesktopFiles)
#include "tst_DesktopFiles.moc"
