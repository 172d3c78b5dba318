// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The preview as a button on a page: its hover look under the pointer, its
// pressed look while the left mouse button or Space is held on it, each drawn
// as "Save all states" draws it; the normal button, which Save and Copy take,
// stays what the preview keeps.

#include "render/ButtonState.h"
#include "render/StyleFit.h"
#include "shell/ButtonPreview.h"
#include "tests/support/AppFolder.h"
#include "tests/support/ImageCheck.h"
#include "tests/support/WindowParts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

using render::ButtonState;

namespace {

// A window on one library style copied from the library the build drew.
struct OnStyle
{
    explicit OnStyle(const QString& set, const QString& style)
    {
        const QString built =
            qEnvironmentVariable("QUORVELLE_APP_DIR") + QStringLiteral("/Template/%1/%2").arg(set, style);
        app.addStyle(set, style, QImage(built));
        window = std::make_unique<MainWindow>(app.path());
        window->start();
        preview = qobject_cast<ButtonPreview*>(testsupport::preview(*window));
    }

    // The button in a state as the ways out draw it.
    QImage inState(ButtonState state) const
    {
        return render::renderButtonState(render::fittedDesign(window->design()), state);
    }
    // What the preview paints at the screen's ratio (a grab would add the
    // backdrop under its see-through parts).
    QImage painted() const { return preview->screenImage(1.0); }
    // The pointer over the window, clear of the preview.
    void pointerAway() const
    {
        // Two moves: a move to where the pointer already is is no move.
        QTest::mouseMove(window.get(), QPoint(4, 4));
        QTest::mouseMove(window.get(), QPoint(5, 5));
    }

    testsupport::AppFolder app;
    std::unique_ptr<MainWindow> window;
    ButtonPreview* preview = nullptr;
};

} // namespace

class tst_PreviewStates : public QObject
{
    Q_OBJECT

private slots:
    void followsThePointer_data();
    void followsThePointer();
    void spaceHoldsItDown();
};

void tst_PreviewStates::followsThePointer_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("style");
    QTest::newRow("gel") << "Aqua Gel"
                         << "Aqua";
    QTest::newRow("bevel") << "Classic Bevel"
                           << "Blue";
    QTest::newRow("texture") << "Quorvelle Texture Styles"
                             << "Walnut";
}

void tst_PreviewStates::followsThePointer()
{
    QFETCH(QString, set);
    QFETCH(QString, style);
    OnStyle on(set, style);
    QVERIFY(QTest::qWaitForWindowExposed(on.window.get()));
    QVERIFY(on.preview != nullptr);
    QVERIFY(on.window->design().style.has_value());
    const QImage normal = on.preview->image();
    const QPoint inside = on.preview->rect().center();
    const QPoint outside = on.preview->rect().bottomRight() + QPoint(20, 10);

    on.pointerAway();
    QTRY_COMPARE(on.preview->shownState(), ButtonState::Normal);

    // Under the pointer: hover; the three looks differ from each other.
    QTest::mouseMove(on.preview, inside);
    QTRY_COMPARE(on.preview->shownState(), ButtonState::Hover);
    const QImage hover = on.inState(ButtonState::Hover);
    QVERIFY(testsupport::largestChannelDifference(hover, normal) > 0);
    QCOMPARE(testsupport::largestChannelDifference(on.painted(), hover), 0);

    // Held: pressed, and the kept image is still the normal button.
    QTest::mousePress(on.preview, Qt::LeftButton, {}, inside);
    QCOMPARE(on.preview->shownState(), ButtonState::Pressed);
    const QImage pressed = on.inState(ButtonState::Pressed);
    QVERIFY(testsupport::largestChannelDifference(pressed, hover) > 0);
    QCOMPARE(testsupport::largestChannelDifference(on.painted(), pressed), 0);
    QCOMPARE(on.preview->image(), normal);

    // Dragged off while held: no longer pressed; back on: pressed again.
    QTest::mouseMove(on.preview, outside);
    QCOMPARE(on.preview->shownState(), ButtonState::Normal);
    QTest::mouseMove(on.preview, inside);
    QCOMPARE(on.preview->shownState(), ButtonState::Pressed);

    // Let go: hover again; the pointer gone: the normal button.
    QTest::mouseRelease(on.preview, Qt::LeftButton, {}, inside);
    QCOMPARE(on.preview->shownState(), ButtonState::Hover);
    on.pointerAway();
    QTRY_COMPARE(on.preview->shownState(), ButtonState::Normal);
    QCOMPARE(testsupport::largestChannelDifference(on.painted(), normal), 0);

    // A right button presses nothing (it asks for the preview's menu).
    QTest::mouseMove(on.preview, inside);
    QTRY_COMPARE(on.preview->shownState(), ButtonState::Hover);
    on.preview->setContextMenuPolicy(Qt::NoContextMenu);
    QTest::mousePress(on.preview, Qt::RightButton, {}, inside);
    QCOMPARE(on.preview->shownState(), ButtonState::Hover);
    QTest::mouseRelease(on.preview, Qt::RightButton, {}, inside);
    // Left clear of where the next window's preview will be.
    on.pointerAway();
    QTRY_COMPARE(on.preview->shownState(), ButtonState::Normal);
}

void tst_PreviewStates::spaceHoldsItDown()
{
    OnStyle on(QStringLiteral("Flat Modern"), QStringLiteral("Midnight"));
    QVERIFY(QTest::qWaitForWindowExposed(on.window.get()));
    on.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(on.window.get()));
    on.pointerAway();
    QTRY_COMPARE(on.preview->shownState(), ButtonState::Normal);
    on.preview->setFocus(Qt::TabFocusReason);
    QVERIFY(on.preview->hasFocus());

    QTest::keyPress(on.preview, Qt::Key_Space);
    QCOMPARE(on.preview->shownState(), ButtonState::Pressed);
    QCOMPARE(
        testsupport::largestChannelDifference(on.preview->screenImage(1.0), on.inState(ButtonState::Pressed)),
        0);
    QTest::keyRelease(on.preview, Qt::Key_Space);
    QCOMPARE(on.preview->shownState(), ButtonState::Normal);

    // Held when the focus moves on: not left pressed.
    QTest::keyPress(on.preview, Qt::Key_Space);
    QTest::keyClick(on.window->windowHandle(), Qt::Key_Tab);
    QVERIFY(!on.preview->hasFocus());
    QCOMPARE(on.preview->shownState(), ButtonState::Normal);
}

QTEST_MAIN(tst_PreviewStates)
#include "tst_PreviewStates.moc"
