// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// renderButton without any widget: the recorded buttons pixel for pixel, and
// the caption laid out at twice the size for scale 2.

#include "picture/PictureLoader.h"
#include "render/StyleFit.h"
#include "render/TextDevice.h"
#include "render/renderButton.h"
#include "tests/render/FixtureDesigns.h"
#include "tests/support/ImageCheck.h"

#include <QGuiApplication>
#include <QTest>

using fixturedesigns::FixtureDesign;

namespace {

render::ButtonDesign buttonDesign(const FixtureDesign& fixture)
{
    render::ButtonDesign design;
    design.background = picture::loadPicture(fixturedesigns::backgroundPath(fixture)).image;
    design.lines = fixture.lines;
    design.lineCount = fixture.lineCount;
    design.alignment = fixture.alignment;
    design.font = fixturedesigns::fontOf(fixture);
    design.color = fixture.color;
    return design;
}

render::ButtonDesign onWhite(int width, int height)
{
    render::ButtonDesign design;
    design.background = QImage(width, height, QImage::Format_RGB32);
    design.background.fill(Qt::white);
    return design;
}

} // namespace

class tst_RenderButton : public QObject
{
    Q_OBJECT
private slots:
    void noWidgetsNeeded();
    void captionFontMeasuresOnTheFixedTextDevice();
    void matchesFixture_data();
    void matchesFixture();
    void scaleTwoLaysTheCaptionOutAtTwiceTheSize_data();
    void scaleTwoLaysTheCaptionOutAtTwiceTheSize();
    void scaleTwoTakesTheStylesOwnLargeDrawing();
    void noBackgroundNoButton();
};

void tst_RenderButton::noWidgetsNeeded()
{
    QVERIFY(qobject_cast<QGuiApplication*>(QCoreApplication::instance()));
    QVERIFY(!QCoreApplication::instance()->inherits("QApplication"));
}

void tst_RenderButton::captionFontMeasuresOnTheFixedTextDevice()
{
    // Arial resolves to a metric-compatible face: 8.25 pt bold at 96 DPI is
    // 11 px, 12.281 px high, "Line 1" 31.75 px wide, whatever the screen says.
    const QFontMetricsF metrics = render::textMetrics(render::ButtonDesign::defaultCaptionFont());
    QVERIFY(qAbs(metrics.height() - 12.281) < 0.01);
    QVERIFY(qAbs(metrics.horizontalAdvance(QStringLiteral("Line 1")) - 31.75) < 0.01);
}

void tst_RenderButton::matchesFixture_data()
{
    QTest::addColumn<int>("index");
    const QList<FixtureDesign> designs = fixturedesigns::fixtureDesigns();
    for (int index = 0; index < designs.size(); ++index) {
        QTest::newRow(qPrintable(designs.at(index).name)) << index;
    }
}

void tst_RenderButton::matchesFixture()
{
    QFETCH(int, index);
    const FixtureDesign fixture = fixturedesigns::fixtureDesigns().at(index);
    const render::ButtonDesign design = buttonDesign(fixture);
    QVERIFY2(!design.background.isNull(), qPrintable(fixturedesigns::backgroundPath(fixture)));

    const QImage recorded(QStringLiteral(QUORVELLE_RENDER_FIXTURES "/%1.png").arg(fixture.name));
    QVERIFY(!recorded.isNull());
    const QImage button = render::renderButton(design);
    QCOMPARE(button.size(), design.background.size());
    QCOMPARE(testsupport::largestChannelDifference(button, recorded), 0);

    // A library style drawn by its painter at its own size and colour gives
    // the same button, byte for byte.
    if (const styles::StyleSpec* entry = styles::findStyle(fixture.set, fixture.style)) {
        render::ButtonDesign styled = design;
        styled.background = QImage();
        styled.style = render::LibraryStyle::own(*entry);
        styled = render::fittedDesign(styled);
        const QImage drawn = render::renderButton(styled);
        QCOMPARE(drawn.format(), button.format());
        QCOMPARE(drawn, button);
    } else {
        QVERIFY2(fixture.fromDisk(), "a fixture on a set folder's style the table does not know");
    }
}

void tst_RenderButton::scaleTwoLaysTheCaptionOutAtTwiceTheSize_data()
{
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<render::Alignment>("alignment");
    QTest::newRow("one line, centered") << 1 << render::Alignment::Center;
    QTest::newRow("two lines, left") << 2 << render::Alignment::Left;
    QTest::newRow("three lines, right") << 3 << render::Alignment::Right;
}

void tst_RenderButton::scaleTwoLaysTheCaptionOutAtTwiceTheSize()
{
    QFETCH(int, lineCount);
    QFETCH(render::Alignment, alignment);
    render::ButtonDesign design = onWhite(150, 60);
    design.lineCount = lineCount;
    design.alignment = alignment;

    const QImage single = render::renderButton(design);
    const QImage twice = render::renderButton(design, 2.0);
    QCOMPARE(twice.size(), QSize(300, 120));
    QCOMPARE(twice.devicePixelRatio(), 2.0);

    // Glyphs hinted at each size may differ by a pixel or so at either edge.
    const QRect small = testsupport::inkBounds(single);
    const QRect large = testsupport::inkBounds(twice);
    QVERIFY(!small.isEmpty());
    const QString where = QStringLiteral("1x %1,%2 %3x%4; 2x %5,%6 %7x%8")
                              .arg(small.x())
                              .arg(small.y())
                              .arg(small.width())
                              .arg(small.height())
                              .arg(large.x())
                              .arg(large.y())
                              .arg(large.width())
                              .arg(large.height());
    QVERIFY2(qAbs(large.left() - 2 * small.left()) <= 3, qPrintable(where));
    QVERIFY2(qAbs(large.top() - 2 * small.top()) <= 3, qPrintable(where));
    QVERIFY2(qAbs(large.right() + 1 - 2 * (small.right() + 1)) <= 3, qPrintable(where));
    QVERIFY2(qAbs(large.bottom() + 1 - 2 * (small.bottom() + 1)) <= 3, qPrintable(where));
}

void tst_RenderButton::scaleTwoTakesTheStylesOwnLargeDrawing()
{
    render::ButtonDesign design = onWhite(100, 30);
    design.lines[0].clear();
    design.background2x = QImage(200, 60, QImage::Format_RGB32);
    design.background2x.fill(Qt::blue);
    QCOMPARE(render::renderButton(design, 2.0).pixelColor(0, 0), QColor(Qt::blue));

    // A large drawing of the wrong size is not stretched into place.
    design.background2x = QImage(150, 45, QImage::Format_RGB32);
    design.background2x.fill(Qt::blue);
    QCOMPARE(render::renderButton(design, 2.0).pixelColor(0, 0), QColor(Qt::white));
}

void tst_RenderButton::noBackgroundNoButton()
{
    QVERIFY(render::renderButton(render::ButtonDesign{}).isNull());
}

QTEST_MAIN(tst_RenderButton)
#include "tst_RenderButton.moc"
