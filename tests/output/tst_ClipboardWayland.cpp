// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Copying the button as a native Wayland client (run under with-weston):
// what another client (wl-paste) finds on the compositor's clipboard while
// the wizard holds it.

#include "platform/ImageBox.h"
#include "tests/output/SaveWorkshop.h"
#include "tests/support/ClipboardReader.h"
#include "tests/support/ImageCheck.h"
#include "tests/support/WindowParts.h"

#include <QGuiApplication>
#include <QTest>

using outputtest::SaveWorkshop;
using testsupport::preview;

namespace {

QByteArray wlPaste(const QStringList& arguments)
{
    return testsupport::clipboardReaderOutput(QStringLiteral("wl-paste"), arguments);
}

} // namespace

class tst_ClipboardWayland : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void otherClientsFindThePngFirst();
};

void tst_ClipboardWayland::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
}

void tst_ClipboardWayland::otherClientsFindThePngFirst()
{
    SaveWorkshop shop(outputtest::roundedBackground());
    shop.window->show(); // a client with a surface, as the wizard always is
    QVERIFY(QTest::qWaitForWindowExposed(shop.window.get()));

    shop.window->copyButton();

    QStringList offered;
    QVERIFY(QTest::qWaitFor(
        [&] {
            offered = QString::fromLatin1(wlPaste({QStringLiteral("--list-types")}))
                          .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            return !offered.isEmpty();
        },
        10000));
    QVERIFY2(offered.value(0) == QStringLiteral("image/png"), qPrintable(offered.join(' ')));
    QVERIFY2(offered.contains(QStringLiteral("image/bmp")), qPrintable(offered.join(' ')));

    const QImage pasted =
        QImage::fromData(wlPaste({QStringLiteral("--type"), QStringLiteral("image/png")}), "PNG");
    QCOMPARE(pasted.size(), preview(*shop.window)->image().size());
    QCOMPARE(testsupport::largestChannelDifference(pasted, preview(*shop.window)->image()), 0);
    QCOMPARE(pasted.pixelColor(0, 0).alpha(), 0);
}

QTEST_MAIN(tst_ClipboardWayland)
#include "tst_ClipboardWayland.moc"
