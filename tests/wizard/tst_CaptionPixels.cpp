// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Where the caption's ink lands: the dark pixels drawn on a white picture
// against the geometry's x and y and the measured text, within a pixel.

#include "render/CaptionGeometry.h"
#include "render/TextDevice.h"
#include "render/Twips.h"
#include "tests/wizard/Wizard.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace wizardtest;

class tst_CaptionPixels : public QObject
{
    Q_OBJECT
private slots:
    void inkWhereTheGeometrySays_data();
    void inkWhereTheGeometrySays();
};

void tst_CaptionPixels::inkWhereTheGeometrySays_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("line"); // the one line with text, the others blank
    QTest::newRow("one line, centered") << 1 << int(render::Alignment::Center) << 0;
    QTest::newRow("one line, left") << 1 << int(render::Alignment::Left) << 0;
    QTest::newRow("one line, right") << 1 << int(render::Alignment::Right) << 0;
    QTest::newRow("two lines, the second, centered") << 2 << int(render::Alignment::Center) << 1;
    QTest::newRow("three lines, the first, right") << 3 << int(render::Alignment::Right) << 0;
    QTest::newRow("three lines, the third, left") << 3 << int(render::Alignment::Left) << 2;
}

void tst_CaptionPixels::inkWhereTheGeometrySays()
{
    QFETCH(int, lines);
    QFETCH(int, alignment);
    QFETCH(int, line);

    StartedWizard wizard;
    MainWindow& window = wizard.window();
    window.setLineCount(lines);
    window.setAlignment(render::Alignment(alignment));
    for (int other = 0; other < 3; ++other) {
        captionEdit(window, other)->setText(other == line ? QStringLiteral("Line 1") : QString());
    }

    // Measured on the fixed text device, in the design's font.
    const QFontMetricsF metrics = render::textMetrics(window.design().font);
    const float width = render::twipsFromPixels(static_cast<float>(preview(window)->width()));
    const float height = render::twipsFromPixels(static_cast<float>(preview(window)->height()));
    const float textHeight = render::twipsFromPixels(static_cast<float>(metrics.height()));
    const float textWidth =
        render::twipsFromPixels(static_cast<float>(metrics.horizontalAdvance(QStringLiteral("Line 1"))));
    const std::array<float, 3> heights{textHeight, textHeight, textHeight};
    const float x = render::pixelsFromTwips(render::lineX(render::Alignment(alignment), width, textWidth));
    const float y = render::pixelsFromTwips(render::lineY(lines, line, height, heights));

    // The ink of "Line 1" from its own glyph outlines, placed at (x, y).
    const QRectF glyphs = metrics.tightBoundingRect(QStringLiteral("Line 1"));
    const QRectF expected = glyphs.translated(x, y + metrics.ascent());

    const QRect ink = inkBounds(preview(window)->image());
    const QString where = QStringLiteral("ink %1,%2 %3x%4; expected %5,%6 %7x%8")
                              .arg(ink.x())
                              .arg(ink.y())
                              .arg(ink.width())
                              .arg(ink.height())
                              .arg(expected.x())
                              .arg(expected.y())
                              .arg(expected.width())
                              .arg(expected.height());
    QVERIFY2(qAbs(ink.left() - expected.left()) <= 1.5, qPrintable(where));
    QVERIFY2(qAbs(ink.top() - expected.top()) <= 1.5, qPrintable(where));
    QVERIFY2(qAbs(ink.right() + 1 - expected.right()) <= 1.5, qPrintable(where));
    QVERIFY2(qAbs(ink.bottom() + 1 - expected.bottom()) <= 1.5, qPrintable(where));
}

QTEST_MAIN(tst_CaptionPixels)
#include "tst_CaptionPixels.moc"
