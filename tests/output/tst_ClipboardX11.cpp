// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Copying the button in a real X server: what another program (xclip) finds
// on the clipboard while the wizard holds it.

#include "platform/ImageBox.h"
#include "tests/output/SaveWorkshop.h"
#include "tests/support/ClipboardReader.h"
#include "tests/support/ImageCheck.h"
#include "tests/support/WindowParts.h"
#include "tests/support/XvfbServer.h"

#include <QApplication>
#include <QProcess>
#include <QTest>

using namespace testsupport;

using outputtest::SaveWorkshop;

namespace {

QByteArray xclipOutput(const QStringList& arguments)
{
    return clipboardReaderOutput(QStringLiteral("xclip"), QStringList{"-selection", "clipboard"} + arguments);
}

QStringList targets()
{
    return QString::fromLatin1(xclipOutput({"-t", "TARGETS", "-o"})).split('\n', Qt::SkipEmptyParts);
}

// Offers text on the clipboard from another program; xclip stays in the
// background until it loses the clipboard.
bool offerText(const QByteArray& text)
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {"-selection", "clipboard", "-i"});
    xclip.write(text);
    xclip.closeWriteChannel();
    return xclip.waitForFinished(10000) && xclip.exitCode() == 0;
}

} // namespace

class tst_ClipboardX11 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void otherProgramsFindThePngFirst();
};

void tst_ClipboardX11::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

void tst_ClipboardX11::otherProgramsFindThePngFirst()
{
    SaveWorkshop shop(outputtest::roundedBackground());
    QVERIFY(offerText("text from before"));
    QVERIFY(targets().contains(QStringLiteral("UTF8_STRING")));

    shop.window->copyButton();
    shop.window->copyButton();

    const QStringList offered = targets();
    QStringList mimeTypes;
    for (const QString& target : offered) {
        if (target.contains(QLatin1Char('/'))) {
            mimeTypes << target;
        }
    }
    QVERIFY2(mimeTypes.value(0) == QStringLiteral("image/png"), qPrintable(offered.join(' ')));
    QCOMPARE(mimeTypes.count(QStringLiteral("image/png")), 1);
    QVERIFY2(mimeTypes.contains(QStringLiteral("image/bmp")), qPrintable(offered.join(' ')));
    for (const char* text : {"UTF8_STRING", "STRING", "TEXT", "text/plain"}) {
        QVERIFY2(!offered.contains(QLatin1String(text)), qPrintable(offered.join(' ')));
    }

    const QImage pasted = QImage::fromData(xclipOutput({"-t", "image/png", "-o"}), "PNG");
    QCOMPARE(pasted.size(), preview(*shop.window)->image().size());
    QCOMPARE(testsupport::largestChannelDifference(pasted, preview(*shop.window)->image()), 0);
    QCOMPARE(pasted.pixelColor(0, 0).alpha(), 0);
}

int main(int argc, char** argv)
{
    return testsupport::execUnderXvfb<tst_ClipboardX11>(argc, argv);
}

#include "tst_ClipboardX11.moc"
