// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "render/CaptionGeometry.h"

#include <QTest>

using render::Alignment;

class tst_CaptionGeometry : public QObject
{
    Q_OBJECT
private slots:
    void placement_data();
    void placement();
    void positions_data();
    void positions();
};

void tst_CaptionGeometry::placement_data()
{
    QTest::addColumn<float>("width");
    QTest::addColumn<float>("height");
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("top");
    QTest::newRow("default picture 100x30") << 1500.0f << 450.0f << 1560.0f << 430.0f;
    QTest::newRow("largest accepted 292x62") << 4380.0f << 930.0f << 120.0f << 190.0f;
    QTest::newRow("odd size keeps the half twip") << 15.0f << 15.0f << 2302.5f << 647.5f;
    QTest::newRow("too large goes negative") << 6000.0f << 1500.0f << -690.0f << -95.0f;
}

void tst_CaptionGeometry::placement()
{
    QFETCH(float, width);
    QFETCH(float, height);
    const render::Placement placed = render::previewPlacement(width, height);
    QFETCH(float, left);
    QFETCH(float, top);
    QCOMPARE(placed.left, left);
    QCOMPARE(placed.top, top);
}

void tst_CaptionGeometry::positions_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<float>("width");
    QTest::addColumn<float>("height");
    QTest::addColumn<QList<float>>("textWidths");
    QTest::addColumn<QList<float>>("textHeights");
    QTest::addColumn<QList<float>>("xs");
    QTest::addColumn<QList<float>>("ys");

    const auto L = static_cast<int>(Alignment::Left);
    const auto C = static_cast<int>(Alignment::Center);
    const auto R = static_cast<int>(Alignment::Right);
    QTest::newRow("one line centered on 1500x450")
        << 1 << C << 1500.0f << 450.0f << QList<float>{476.25f} << QList<float>{184.2f}
        << QList<float>{511.875f} << QList<float>{132.9f};
    QTest::newRow("two lines meet on the mid-line")
        << 2 << L << 4380.0f << 930.0f << QList<float>{300, 200} << QList<float>{180, 180}
        << QList<float>{100, 100} << QList<float>{285, 465};
    QTest::newRow("two lines, empty first keeps its slot")
        << 2 << R << 1500.0f << 450.0f << QList<float>{0, 300} << QList<float>{180, 180}
        << QList<float>{1400, 1100} << QList<float>{45, 225};
    QTest::newRow("three lines of one height stack")
        << 3 << C << 1500.0f << 450.0f << QList<float>{100, 200, 300} << QList<float>{180, 180, 180}
        << QList<float>{700, 650, 600} << QList<float>{-45, 135, 315};
    // Line 3's top uses its own height and line 1's, not line 2's.
    QTest::newRow("three lines of different heights")
        << 3 << L << 1500.0f << 450.0f << QList<float>{1, 1, 1} << QList<float>{100, 400, 250}
        << QList<float>{100, 100, 100} << QList<float>{75, 25, 425};
    QTest::newRow("right alignment wider than the room goes negative")
        << 1 << R << 1500.0f << 450.0f << QList<float>{2000} << QList<float>{180} << QList<float>{-600}
        << QList<float>{135};
}

void tst_CaptionGeometry::positions()
{
    QFETCH(int, lines);
    QFETCH(int, alignment);
    QFETCH(float, width);
    QFETCH(float, height);
    QFETCH(QList<float>, textWidths);
    QFETCH(QList<float>, textHeights);
    QFETCH(QList<float>, xs);
    QFETCH(QList<float>, ys);

    std::array<float, 3> heights{};
    for (qsizetype i = 0; i < textHeights.size(); ++i) {
        heights.at(static_cast<std::size_t>(i)) = textHeights.at(i);
    }
    for (int line = 0; line < lines; ++line) {
        QCOMPARE(render::lineX(static_cast<Alignment>(alignment), width, textWidths.at(line)), xs.at(line));
        QCOMPARE(render::lineY(lines, line, height, heights), ys.at(line));
    }
}

QTEST_APPLESS_MAIN(tst_CaptionGeometry)
#include "tst_CaptionGeometry.moc"
