// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Copying the button, offscreen (the clipboard is the process's own): what
// the clipboard holds afterwards, and that nothing else happens.

#include "platform/ImageBox.h"
#include "platform/PageControl.h"
#include "tests/output/SaveWorkshop.h"
#include "tests/support/ImageCheck.h"
#include "tests/support/WindowParts.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

using namespace testsupport;

using outputtest::SaveWorkshop;

class tst_Copy : public QObject
{
    Q_OBJECT
private slots:
    void replacesEverythingWithTheButton_data();
    void replacesEverythingWithTheButton();
    void copyTwiceHoldsTheCurrentButtonOnce();
};

void tst_Copy::replacesEverythingWithTheButton_data()
{
    QTest::addColumn<QImage>("background");
    QTest::newRow("opaque") << outputtest::gradientBackground();
    QTest::newRow("transparent corners") << outputtest::roundedBackground();
}

void tst_Copy::replacesEverythingWithTheButton()
{
    QFETCH(QImage, background);
    SaveWorkshop shop(background);
    auto* before = new QMimeData;
    before->setText(QStringLiteral("text from before"));
    before->setData(QStringLiteral("application/x-other"), "other data");
    QGuiApplication::clipboard()->setMimeData(before);
    pages(*shop.window)->setCurrentPage(4);
    const qint64 drawn = preview(*shop.window)->image().cacheKey();

    shop.window->copyButton();

    const QMimeData* held = QGuiApplication::clipboard()->mimeData();
    QVERIFY(held);
    QVERIFY(!held->hasText());
    QVERIFY(!held->hasFormat(QStringLiteral("application/x-other")));
    QCOMPARE(held->formats().value(0), QStringLiteral("image/png"));
    const QImage button = preview(*shop.window)->image();
    QCOMPARE(testsupport::largestChannelDifference(qvariant_cast<QImage>(held->imageData()), button), 0);
    // The PNG keeps the alpha channel.
    QCOMPARE(testsupport::largestChannelDifference(
                 QImage::fromData(held->data(QStringLiteral("image/png")), "PNG"), button),
             0);
    // No message, no page change, no redraw.
    QCOMPARE(shop.dialogs.messages().size(), 0);
    QCOMPARE(pages(*shop.window)->currentPage(), 4);
    QCOMPARE(preview(*shop.window)->image().cacheKey(), drawn);
}

void tst_Copy::copyTwiceHoldsTheCurrentButtonOnce()
{
    SaveWorkshop shop(outputtest::gradientBackground());
    shop.window->copyButton();
    const QImage first = preview(*shop.window)->image();
    captionEdit(*shop.window, 0)->setText(QStringLiteral("Other"));
    QVERIFY(preview(*shop.window)->image() != first);
    shop.window->copyButton();

    const QMimeData* held = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(held->formats().count(QStringLiteral("image/png")), 1);
    QCOMPARE(testsupport::largestChannelDifference(QGuiApplication::clipboard()->image(),
                                                   preview(*shop.window)->image()),
             0);
    QVERIFY(testsupport::largestChannelDifference(QGuiApplication::clipboard()->image(), first) > 0);
}

QTEST_MAIN(tst_Copy)
#include "tst_Copy.moc"
