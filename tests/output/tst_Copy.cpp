// Copying the button, offscreen (the clipboard is the process's own): what
// the clipboard holds afterwards, and that nothing else happens.

#include "platform/PageControl.h"
#include "platform/PictureBox.h"
#include "tests/output/SaveWorkshop.h"
#include "tests/support/ImageCheck.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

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
    shop.form->tabMain->setTab(4);
    const qint64 drawn = shop.form->picButton->image().cacheKey();

    shop.form->cmdCopy_Click();

    const QMimeData* held = QGuiApplication::clipboard()->mimeData();
    QVERIFY(held);
    QVERIFY(!held->hasText());
    QVERIFY(!held->hasFormat(QStringLiteral("application/x-other")));
    QCOMPARE(held->formats().value(0), QStringLiteral("image/png"));
    const QImage preview = shop.form->picButton->image();
    QCOMPARE(testsupport::largestChannelDifference(qvariant_cast<QImage>(held->imageData()), preview), 0);
    // The PNG keeps the alpha channel.
    QCOMPARE(testsupport::largestChannelDifference(
                 QImage::fromData(held->data(QStringLiteral("image/png")), "PNG"), preview),
             0);
    // No message, no page change, no redraw.
    QCOMPARE(shop.dialogs.messages().size(), 0);
    QCOMPARE(shop.form->tabMain->tab(), 4);
    QCOMPARE(shop.form->picButton->image().cacheKey(), drawn);
}

void tst_Copy::copyTwiceHoldsTheCurrentButtonOnce()
{
    SaveWorkshop shop(outputtest::gradientBackground());
    shop.form->cmdCopy_Click();
    const QImage first = shop.form->picButton->image();
    shop.form->txtCaption.at(0)->setText(QStringLiteral("Other"));
    QVERIFY(shop.form->picButton->image() != first);
    shop.form->cmdCopy_Click();

    const QMimeData* held = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(held->formats().count(QStringLiteral("image/png")), 1);
    QCOMPARE(testsupport::largestChannelDifference(QGuiApplication::clipboard()->image(),
                                                   shop.form->picButton->image()),
             0);
    QVERIFY(testsupport::largestChannelDifference(QGuiApplication::clipboard()->image(), first) > 0);
}

QTEST_MAIN(tst_Copy)
#include "tst_Copy.moc"
