// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The hover, pressed and disabled buttons of the first style of each finish,
// against their recordings in tests/render/fixtures/states/: a change in how a
// painter draws a state, or in how the caption sits on it, shows here.
// A finish added to the table finds no recording and fails until one is
// made: QUORVELLE_RECORD_STATES=1 writes the recordings anew (and passes
// nothing).

#include "render/ButtonState.h"
#include "render/StyleFit.h"
#include "styles/StyleTable.h"
#include "tests/support/ImageCheck.h"

#include <QDir>
#include <QSet>
#include <QTest>

namespace {

// The first style of each finish, in table order.
QList<const styles::StyleSpec*> onePerFinish()
{
    QList<const styles::StyleSpec*> chosen;
    QSet<int> finishes;
    for (const styles::StyleSpec& style : styles::styleTable()) {
        if (!finishes.contains(static_cast<int>(style.finish))) {
            finishes.insert(static_cast<int>(style.finish));
            chosen.append(&style);
        }
    }
    return chosen;
}

QString slug(const styles::StyleSpec& style)
{
    return (QString::fromLatin1(style.set) + QLatin1Char('-') + QString::fromLatin1(style.name))
        .toLower()
        .replace(QLatin1Char(' '), QLatin1Char('-'));
}

// A new button's caption on the style as the window and the command line
// draw it.
render::ButtonDesign designOn(const styles::StyleSpec& style)
{
    render::ButtonDesign design;
    design.style = render::LibraryStyle::own(style);
    design.lines[0] = QStringLiteral("Home");
    return render::fittedDesign(design, render::DoubleSize::Left);
}

} // namespace

class tst_StateFixtures : public QObject
{
    Q_OBJECT
private slots:
    void matchesRecording_data();
    void matchesRecording();
};

void tst_StateFixtures::matchesRecording_data()
{
    QTest::addColumn<int>("styleIndex");
    QTest::addColumn<render::ButtonState>("state");
    const QList<const styles::StyleSpec*> styles = onePerFinish();
    for (int index = 0; index < styles.size(); ++index) {
        for (const render::ButtonState state : render::buttonStates()) {
            if (state != render::ButtonState::Normal) {
                const QString name =
                    slug(*styles.at(index)) + QLatin1Char('-') + render::buttonStateName(state);
                QTest::newRow(qPrintable(name)) << index << state;
            }
        }
    }
}

void tst_StateFixtures::matchesRecording()
{
    QFETCH(int, styleIndex);
    QFETCH(render::ButtonState, state);
    const styles::StyleSpec& style = *onePerFinish().at(styleIndex);
    const QString file = QStringLiteral(QUORVELLE_RENDER_FIXTURES "/states/%1-%2.png")
                             .arg(slug(style), render::buttonStateName(state));
    const QImage button = render::renderButtonState(designOn(style), state);
    QCOMPARE(button.size(), QSize(style.width, style.height));

    if (qEnvironmentVariableIntValue("QUORVELLE_RECORD_STATES") == 1) {
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QVERIFY(button.save(file));
        QSKIP("recorded");
    }
    const QImage recorded(file);
    QVERIFY2(!recorded.isNull(), qPrintable(file));
    QCOMPARE(recorded.size(), button.size());
    QCOMPARE(testsupport::largestChannelDifference(button, recorded), 0);
}

QTEST_MAIN(tst_StateFixtures)
#include "tst_StateFixtures.moc"
