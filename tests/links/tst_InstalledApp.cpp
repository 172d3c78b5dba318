// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Run by install-test.sh against an installed application folder (given in
// QUORVELLE_INSTALLED_APP) from an unrelated working folder: the program's
// window lists the installed library, the installed converter writes a PNG,
// and Save writes the button through it.

#include "platform/FileListBox.h"
#include "platform/ImageBox.h"
#include "platform/MessageBox.h"
#include "platform/PageControl.h"
#include "platform/SortedComboBox.h"
#include "shell/MainWindow.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/WindowParts.h"

#include <QDir>
#include <QImageReader>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace testsupport;

namespace {

// Pixels as straight ARGB; color-space tags that the PNG writer adds play
// no part.
bool samePixels(const QImage& first, const QImage& second)
{
    if (first.size() != second.size() || first.isNull()) {
        return false;
    }
    const QImage a = first.convertToFormat(QImage::Format_ARGB32);
    const QImage b = second.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

class tst_InstalledApp : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void listsTheInstalledLibrary();
    void installedConverterWritesEveryKind();
    void savesPngThroughTheInstalledConverter();

private:
    QString m_app;
};

void tst_InstalledApp::initTestCase()
{
    m_app = qEnvironmentVariable("QUORVELLE_INSTALLED_APP");
    QVERIFY2(QFileInfo(m_app).isDir(), "QUORVELLE_INSTALLED_APP is not an application folder");
    QVERIFY2(!QDir::currentPath().startsWith(m_app),
             "run from a working folder outside the application folder");
}

void tst_InstalledApp::listsTheInstalledLibrary()
{
    const QDir library(m_app + QStringLiteral("/Template"));
    if (!library.exists()) {
        QSKIP("no Template library installed");
    }
    testsupport::ScriptedDialogs dialogs;
    MainWindow window(m_app);
    window.start();

    const QStringList sets =
        library.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    QVERIFY(!sets.isEmpty());
    QCOMPARE(setList(window)->count(), sets.size());
    QStringList listed;
    for (int i = 0; i < setList(window)->count(); ++i) {
        listed << setList(window)->itemText(i);
    }
    QVERIFY(listed.contains(QStringLiteral("Quorvelle Texture Styles")));
    QCOMPARE(styleList(window)->folder(), library.filePath(setList(window)->itemText(0)));
    QVERIFY(styleList(window)->count() > 0);
    // The first style of the first set is the background.
    QImageReader firstStyle(styleList(window)->folder() + QLatin1Char('/') + styleList(window)->fileName(0));
    QCOMPARE(window.design().background.size(), firstStyle.size());
    QVERIFY(dialogs.messages().isEmpty());
}

void tst_InstalledApp::installedConverterWritesEveryKind()
{
    const QString converter = m_app + QStringLiteral("/conv32");
    if (!QFileInfo(converter).isExecutable()) {
        QSKIP("no converter installed");
    }
    QTemporaryDir work;
    QImage button(120, 40, QImage::Format_RGB32);
    button.fill(QColor(30, 120, 200));
    for (int x = 0; x < button.width(); ++x) {
        button.setPixelColor(x, x % button.height(), QColor(250, 250, 20));
    }
    const QString source = work.filePath(QStringLiteral("in.bmp"));
    QVERIFY(button.save(source, "BMP"));

    // PNG by the converter alone, TIF and TGA through the modules, which it
    // finds in their installed place.
    for (const QString& extension : {QStringLiteral("png"), QStringLiteral("tif"), QStringLiteral("tga")}) {
        const QString target = work.filePath(QStringLiteral("out.") + extension);
        QProcess run;
        run.setWorkingDirectory(QDir::currentPath());
        run.start(converter, {source, target});
        QVERIFY(run.waitForFinished(30000));
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QVERIFY2(run.exitCode() == 0, run.readAllStandardError().constData());
    }
    QImageReader png(work.filePath(QStringLiteral("out.png")));
    QCOMPARE(png.format(), QByteArray("png"));
    QVERIFY(samePixels(png.read(), button));
    // An uncompressed true-colour TGA of the button's size, by its header.
    QFile tga(work.filePath(QStringLiteral("out.tga")));
    QVERIFY(tga.open(QIODevice::ReadOnly));
    const QByteArray header = tga.read(18);
    QCOMPARE(header.size(), 18);
    QCOMPARE(int(header.at(2)), 2);
    QCOMPARE(quint8(header.at(12)) | quint8(header.at(13)) << 8, button.width());
    QCOMPARE(quint8(header.at(14)) | quint8(header.at(15)) << 8, button.height());
    QImageReader tif(work.filePath(QStringLiteral("out.tif")));
    QCOMPARE(tif.format(), QByteArray("tiff"));
    QVERIFY(samePixels(tif.read(), button));
}

void tst_InstalledApp::savesPngThroughTheInstalledConverter()
{
    if (!QFileInfo(m_app + QStringLiteral("/conv32")).isExecutable() ||
        !QFileInfo(m_app + QStringLiteral("/Template")).isDir()) {
        QSKIP("no converter or no library installed");
    }
    QTemporaryDir work;
    const QString target = work.filePath(QStringLiteral("Saved Button.png"));
    testsupport::ScriptedDialogs dialogs;
    dialogs.chooseFile(target);
    dialogs.answerMessage(platform::MessageAnswer::Ok);
    MainWindow window(m_app);
    window.start();
    captionEdit(window, 0)->setText(QStringLiteral("Installed"));
    pages(window)->setCurrentPage(4);

    QTest::mouseClick(part<QPushButton>(window, QStringLiteral("saveButton")), Qt::LeftButton);

    QCOMPARE(dialogs.messages().size(), 1);
    QCOMPARE(dialogs.messages().at(0).text, QStringLiteral("The button has been saved!"));
    QImageReader written(target);
    QCOMPARE(written.format(), QByteArray("png"));
    QVERIFY(samePixels(written.read(), preview(window)->image()));
    QVERIFY(dialogs.unexpected().isEmpty());
}

QTEST_MAIN(tst_InstalledApp)
#include "tst_InstalledApp.moc"
