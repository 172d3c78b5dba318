// Where the caption's ink lands: the dark pixels drawn on a white picture
// against the geometry's x and y and the measured text, within a pixel.

#include "platform/TextDevice.h"
#include "platform/Twips.h"
#include "render/CaptionGeometry.h"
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
    QTest::newRow("one line, centred") << 1 << int(render::Alignment::Center) << 0;
    QTest::newRow("one line, left") << 1 << int(render::Alignment::Left) << 0;
    QTest::newRow("one line, right") << 1 << int(render::Alignment::Right) << 0;
    QTest::newRow("two lines, the second, centred") << 2 << int(render::Alignment::Center) << 1;
    QTest::newRow("three lines, the first, right") << 3 << int(render::Alignment::Right) << 0;
    QTest::newRow("three lines, the third, left") << 3 << int(render::Alignment::Left) << 2;
}

void tst_CaptionPixels::inkWhereTheGeometrySays()
{
    QFETCH(int, lines);
    QFETCH(int, alignment);
    QFETCH(int, line);

    StartedWizard wizard;
    frmMain& form = wizard.form();
    const std::array<void (frmMain::*)(), 3> lineModes{&frmMain::cmdSingle_Click, &frmMain::cmdDouble_Click,
                                                       &frmMain::cmdTriple_Click};
    const std::array<void (frmMain::*)(), 3> alignments{
        &frmMain::cmdLeftAlign_Click, &frmMain::cmdCenterAlign_Click, &frmMain::cmdRightAlign_Click};
    (form.*lineModes.at(lines - 1))();
    (form.*alignments.at(alignment))();
    for (int other = 0; other < 3; ++other) {
        form.txtCaption.at(other)->setText(other == line ? QStringLiteral("Line 1") : QString());
    }

    const float width = form.picButton->widthTwips();
    const float height = form.picButton->heightTwips();
    const float textHeight = form.picButton->textHeight(QStringLiteral("Line 1"));
    const std::array<float, 3> heights{textHeight, textHeight, textHeight};
    const float x = platform::pixelsFromTwips(render::lineX(
        render::Alignment(alignment), width, form.picButton->textWidth(QStringLiteral("Line 1"))));
    const float y = platform::pixelsFromTwips(render::lineY(lines, line, height, heights));

    // The ink of "Line 1" from its own glyph outlines, placed at (x, y).
    const QFontMetricsF metrics = platform::textMetrics(form.picButton->drawFont());
    const QRectF glyphs = metrics.tightBoundingRect(QStringLiteral("Line 1"));
    const QRectF expected = glyphs.translated(x, y + metrics.ascent());

    const QRect ink = inkBounds(form.picButton->image());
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
