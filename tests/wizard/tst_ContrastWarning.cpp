// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The warning sign in the preview frame's title row: there for a caption that
// is hard to read on the style, gone once the font dialog gives it a color
// that reads, and never in place of the frame's title.

#include "tests/support/AppFolder.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/WindowParts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using testsupport::part;

namespace {

// A window on a library of one style taken from the built library.
struct OnStyle
{
    explicit OnStyle(const QString& style)
    {
        const QString built =
            qEnvironmentVariable("QUORVELLE_APP_DIR") + QStringLiteral("/Template/") + style;
        picture = QImage(built);
        app.addStyle(QStringLiteral("Set"), QStringLiteral("Style"), picture);
        window = std::make_unique<MainWindow>(app.path());
        window->start();
    }

    QWidget* sign() const { return part(*window, QStringLiteral("contrastWarning")); }
    QGroupBox* frame() const { return part<QGroupBox>(*window, QStringLiteral("previewFrame")); }

    // The caption color chosen in the font dialog, through the Font page's button.
    void chooseColor(QColor color)
    {
        dialogs.answerFont([color](platform::FontChoice& choice) { choice.color = color; });
        testsupport::pages(*window)->setCurrentPage(3);
        part<QPushButton>(*window, QStringLiteral("changeFontButton"))->click();
    }

    // The style's own picture, opened from disk through the Style page.
    void openStyleAsPicture()
    {
        const QString file = pictures.filePath(QStringLiteral("opened.png"));
        QVERIFY(picture.save(file));
        dialogs.chooseFile(file);
        window->openPicture();
    }

    testsupport::ScriptedDialogs dialogs;
    testsupport::AppFolder app;
    QImage picture;
    QTemporaryDir pictures;
    std::unique_ptr<MainWindow> window;
};

// The ratio the warning names, or -1 when it is not the warning's wording
// for that background ("style" or "picture").
double namedRatio(const QString& warning, const QString& background = QStringLiteral("style"))
{
    const QRegularExpression wording(
        QStringLiteral("^Caption hard to read on this %1 \\((\\d+\\.\\d):1\\)$").arg(background));
    const QRegularExpressionMatch match = wording.match(warning);
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

const QString undrawable = QStringLiteral("Caption has characters no installed font can draw");
const QString cutOff = QStringLiteral("Caption cut off by the button's edge");

} // namespace

class tst_ContrastWarning : public QObject
{
    Q_OBJECT

private slots:
    void followsTheCaptionColor_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QColor>("reads");
        QTest::addColumn<QColor>("hardToRead");
        QTest::newRow("dark style") << "Flat Modern/Midnight" << QColor(Qt::white) << QColor(Qt::black);
        QTest::newRow("light style") << "Flat Modern/Cloud" << QColor(Qt::black) << QColor(Qt::white);
        QTest::newRow("dark texture")
            << "Quorvelle Texture Styles/Walnut" << QColor(255, 240, 200) << QColor(60, 40, 20);
    }

    void followsTheCaptionColor()
    {
        QFETCH(QString, style);
        QFETCH(QColor, reads);
        QFETCH(QColor, hardToRead);
        OnStyle on(style);
        QVERIFY(QTest::qWaitForWindowExposed(on.window.get()));

        on.chooseColor(hardToRead);
        QVERIFY(on.sign()->isVisible());
        const double ratio = namedRatio(on.sign()->toolTip());
        QVERIFY2(ratio >= 1.0 && ratio < 4.5, qPrintable(on.sign()->toolTip()));
        QCOMPARE(on.sign()->accessibleDescription(), on.sign()->toolTip());
        const auto* button = qobject_cast<QAbstractButton*>(on.sign());
        QVERIFY(button != nullptr && !button->icon().isNull());
        QCOMPARE(on.frame()->title(), QStringLiteral("Preview"));

        // At the right end of the title row, clear of the title and of the
        // preview below it.
        const QRect sign = on.sign()->geometry();
        QVERIFY2(sign.right() < on.frame()->width() && sign.left() > on.frame()->width() / 2,
                 qPrintable(QStringLiteral("%1..%2").arg(sign.left()).arg(sign.right())));
        QVERIFY(!sign.intersects(testsupport::preview(*on.window)->geometry()));
        QVERIFY(sign.top() <= on.frame()->fontMetrics().height());

        on.chooseColor(reads);
        QVERIFY(!on.sign()->isVisible());
        QVERIFY(on.sign()->toolTip().isEmpty());
        QVERIFY(on.sign()->accessibleDescription().isEmpty());
        QCOMPARE(on.frame()->title(), QStringLiteral("Preview"));
        QVERIFY(on.dialogs.unexpected().isEmpty());
    }

    // A caption the button cannot show as typed is warned of by the same
    // sign, in words of its own, and the sign goes once the line is mended.
    void warnsOfWhatTheButtonCannotShow_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("warnings");
        // U+0378 is no character: no font has it. The snowman is not in the
        // caption's font, but another installed font stands in for it.
        QTest::newRow("no font has it") << QStringLiteral("Home \u0378") << QStringList{undrawable};
        QTest::newRow("a font stands in") << QStringLiteral("Home \u2603") << QStringList();
        QTest::newRow("too long") << QStringLiteral("A caption far too long for any button of the set")
                                  << QStringList{cutOff};
        QTest::newRow("both") << QStringLiteral("\u0378 A caption far too long for any button of the set")
                              << QStringList{undrawable, cutOff};
    }

    void warnsOfWhatTheButtonCannotShow()
    {
        QFETCH(QString, caption);
        QFETCH(QStringList, warnings);
        OnStyle on(QStringLiteral("Aqua Gel/Aqua"));
        QVERIFY(QTest::qWaitForWindowExposed(on.window.get()));
        QLineEdit* line = testsupport::captionEdit(*on.window, 0);
        line->setText(caption);
        QCOMPARE(on.sign()->isVisible(), !warnings.isEmpty());
        QCOMPARE(on.sign()->toolTip(), warnings.join('\n'));
        QCOMPARE(on.sign()->accessibleDescription(), warnings.join('\n'));

        line->setText(QStringLiteral("Home"));
        QVERIFY(!on.sign()->isVisible());
        QVERIFY(on.sign()->toolTip().isEmpty());
    }

    // The sign is reached by Tab from the preview, and pressing it shows its
    // warning as a message a screen reader reads; its words name the
    // background as what it is, a library style or an opened picture.
    void signIsReadFromTheKeyboard()
    {
        OnStyle on(QStringLiteral("Flat Modern/Midnight"));
        QVERIFY(QTest::qWaitForWindowExposed(on.window.get()));
        on.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(on.window.get()));
        on.chooseColor(Qt::black);
        QVERIFY(on.sign()->isVisible());
        QVERIFY(namedRatio(on.sign()->toolTip()) > 0);

        testsupport::preview(*on.window)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(on.window->windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), on.sign());
        on.dialogs.answerMessage(platform::MessageAnswer::Ok);
        QTest::keyClick(on.sign(), Qt::Key_Space);
        QCOMPARE(on.dialogs.messages().size(), 1);
        QCOMPARE(on.dialogs.messages().at(0).text, on.sign()->toolTip());
        QCOMPARE(on.dialogs.messages().at(0).style, platform::MessageStyle::Warning);

        on.openStyleAsPicture();
        QVERIFY(on.window->design().backgroundSource.contains(QStringLiteral("opened.png")));
        QVERIFY(on.sign()->isVisible());
        QVERIFY2(namedRatio(on.sign()->toolTip(), QStringLiteral("picture")) > 0,
                 qPrintable(on.sign()->toolTip()));
        QCOMPARE(on.sign()->accessibleDescription(), on.sign()->toolTip());
        QVERIFY(on.dialogs.unexpected().isEmpty());
    }

    // The caption at start, black, on the library's first style reads: no
    // sign when the wizard opens.
    void noSignAtStart()
    {
        OnStyle on(QStringLiteral("Aqua Gel/Aqua"));
        QVERIFY(QTest::qWaitForWindowExposed(on.window.get()));
        QVERIFY(!on.sign()->isVisible());
    }
};

QTEST_MAIN(tst_ContrastWarning)
#include "tst_ContrastWarning.moc"
