// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The real font and color dialog: it opens on what it is given, gives back
// what the user set, tells OK from Cancel, and works from the keyboard.

#include "platform/FontColorDialog.h"
#include "render/CaptionContrast.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <functional>

using platform::FontChoice;
using platform::FontColorDialog;

namespace {

FontChoice caption()
{
    return FontChoice{QStringLiteral("Arial"), 8.25f, true, false, false, false, QColor(Qt::black)};
}

// Runs user on the dialog once it is up, modal and active; a dialog that a
// failed check left open is canceled, so a failure never hangs.
void whenShown(std::function<void(QDialog&)> user)
{
    QTimer::singleShot(0, [user = std::move(user)] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog != nullptr);
        const auto closeIfLeftOpen = qScopeGuard([dialog] {
            if (dialog->isVisible()) {
                dialog->reject();
            }
        });
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        user(*dialog);
    });
}

template <typename T> T* part(QDialog& dialog, const char* name)
{
    T* widget = dialog.findChild<T*>(QLatin1StringView(name));
    Q_ASSERT(widget != nullptr);
    return widget;
}

bool sameChoice(const FontChoice& a, const FontChoice& b)
{
    return a.family == b.family && a.pointSize == b.pointSize && a.bold == b.bold && a.italic == b.italic &&
           a.underline == b.underline && a.strikeOut == b.strikeOut && a.color == b.color;
}

} // namespace

class tst_FontColorDialog : public QObject
{
    Q_OBJECT
private slots:
    void opensOnWhatItIsGiven();
    void okGivesBackTheChoice_data();
    void okGivesBackTheChoice();
    void cancelLeavesTheChoice();
    void customColorThroughQtsColorDialog();
    void keyboardOnly();
    void returnPressesOkFromEveryField_data();
    void returnPressesOkFromEveryField();
    void sampleReadsInEveryColor_data();
    void sampleReadsInEveryColor();
};

void tst_FontColorDialog::opensOnWhatItIsGiven()
{
    FontChoice given{QStringLiteral("Liberation Serif"), 13.5f, false, true, true, true, QColor(0x80, 0, 0)};
    FontColorDialog dialog(given);
    QCOMPARE(part<QComboBox>(dialog, "face")->currentText(), QStringLiteral("Liberation Serif"));
    QCOMPARE(part<QComboBox>(dialog, "size")->currentText(), QStringLiteral("13.5"));
    QVERIFY(!part<QCheckBox>(dialog, "bold")->isChecked());
    QVERIFY(part<QCheckBox>(dialog, "italic")->isChecked());
    QVERIFY(part<QCheckBox>(dialog, "underline")->isChecked());
    QVERIFY(part<QCheckBox>(dialog, "strikethrough")->isChecked());
    QCOMPARE(part<QComboBox>(dialog, "color")->currentText(), QStringLiteral("Maroon"));
    QCOMPARE(part<QComboBox>(dialog, "color")->count(), 16);
    QVERIFY(sameChoice(dialog.choice(), given));

    // A color outside the sixteen is kept as a custom entry.
    given.color = QColor(1, 2, 3);
    FontColorDialog custom(given);
    QCOMPARE(part<QComboBox>(custom, "color")->currentText(), QStringLiteral("Custom"));
    QCOMPARE(custom.choice().color, QColor(1, 2, 3));
}

void tst_FontColorDialog::okGivesBackTheChoice_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("nothing") << QString();
    QTest::newRow("red") << "red";
    QTest::newRow("italic and underline") << "italic underline";
    QTest::newRow("36 pt") << "36";
    QTest::newRow("another face, not bold, struck out") << "face bold strikethrough";
    QTest::newRow("size typed wrong is ignored") << "size-garbage";
}

void tst_FontColorDialog::okGivesBackTheChoice()
{
    QFETCH(QString, change);
    FontChoice expected = caption();
    whenShown([&](QDialog& dialog) {
        if (change.contains("red")) {
            part<QComboBox>(dialog, "color")->setCurrentText(QStringLiteral("Red"));
        }
        for (const char* effect : {"bold", "italic", "underline", "strikethrough"}) {
            if (change.contains(QLatin1StringView(effect))) {
                part<QCheckBox>(dialog, effect)->toggle();
            }
        }
        if (change.contains("36")) {
            part<QComboBox>(dialog, "size")->setCurrentText(QStringLiteral("36"));
        }
        if (change.contains("garbage")) {
            part<QComboBox>(dialog, "size")->setEditText(QString());
        }
        if (change.contains("face")) {
            part<QComboBox>(dialog, "face")->setCurrentText(QStringLiteral("DejaVu Serif"));
        }
        dialog.accept();
    });
    if (change.contains("red")) {
        expected.color = QColor(255, 0, 0);
    }
    expected.italic = change.contains("italic");
    expected.underline = change.contains("underline");
    expected.strikeOut = change.contains("strikethrough");
    expected.bold = !change.contains("bold");
    if (change.contains("36")) {
        expected.pointSize = 36;
    }
    if (change.contains("face")) {
        expected.family = QStringLiteral("DejaVu Serif");
    }

    FontChoice choice = caption();
    QVERIFY(FontColorDialog::choose(nullptr, choice));
    QVERIFY2(sameChoice(choice, expected),
             qPrintable(choice.family + ' ' + QString::number(choice.pointSize)));
}

void tst_FontColorDialog::cancelLeavesTheChoice()
{
    whenShown([](QDialog& dialog) {
        part<QComboBox>(dialog, "color")->setCurrentText(QStringLiteral("Red"));
        part<QCheckBox>(dialog, "italic")->toggle();
        dialog.reject();
    });
    FontChoice choice = caption();
    QVERIFY(!FontColorDialog::choose(nullptr, choice));
    QVERIFY(sameChoice(choice, caption()));
}

void tst_FontColorDialog::customColorThroughQtsColorDialog()
{
    bool colorDialogSeen = false;
    whenShown([&](QDialog& dialog) {
        QTimer::singleShot(0, [&] {
            auto* colors = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            QVERIFY(colors != nullptr);
            colorDialogSeen = colors->testOption(QColorDialog::DontUseNativeDialog);
            colors->setCurrentColor(QColor(10, 200, 30));
            colors->accept();
        });
        part<QPushButton>(dialog, "customColor")->click();
        dialog.accept();
    });
    FontChoice choice = caption();
    QVERIFY(FontColorDialog::choose(nullptr, choice));
    QVERIFY(colorDialogSeen);
    QCOMPARE(choice.color, QColor(10, 200, 30));
}

void tst_FontColorDialog::keyboardOnly()
{
    // The face has the focus; Tab walks down to italic, Space ticks it, and
    // Enter is OK.
    whenShown([](QDialog& dialog) {
        QVERIFY(part<QComboBox>(dialog, "face")->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(part<QComboBox>(dialog, "size")->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(part<QCheckBox>(dialog, "italic")->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(part<QCheckBox>(dialog, "italic")->isChecked());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    FontChoice choice = caption();
    QVERIFY(FontColorDialog::choose(nullptr, choice));
    QVERIFY(choice.italic);
    QVERIFY(choice.bold);
}

void tst_FontColorDialog::returnPressesOkFromEveryField_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("typedFace"); // typed into the face box first, when not empty
    QTest::addColumn<QString>("face");      // as the dialog gives it back
    // "Arial" is no family of its own here, only an alias: it must survive.
    QTest::newRow("face, as given") << QByteArray("face") << QString() << QStringLiteral("Arial");
    QTest::newRow("face, typed") << QByteArray("face") << QStringLiteral("DejaVu Serif")
                                 << QStringLiteral("DejaVu Serif");
    for (const char* field : {"size", "bold", "italic", "underline", "strikethrough", "color"}) {
        QTest::newRow(field) << QByteArray(field) << QString() << QStringLiteral("Arial");
    }
}

void tst_FontColorDialog::returnPressesOkFromEveryField()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, typedFace);
    QFETCH(QString, face);
    whenShown([&](QDialog& dialog) {
        if (!typedFace.isEmpty()) {
            QLineEdit* faceText = part<QComboBox>(dialog, "face")->lineEdit();
            faceText->selectAll();
            QTest::keyClicks(faceText, typedFace);
        }
        QWidget* target = part<QWidget>(dialog, field.constData());
        target->setFocus();
        QTRY_VERIFY(target->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    FontChoice choice = caption();
    QVERIFY2(FontColorDialog::choose(nullptr, choice), "Return did not press OK");
    QCOMPARE(choice.family, face);
    QCOMPARE(choice.pointSize, 8.25f);
    QVERIFY(choice.bold);
}

void tst_FontColorDialog::sampleReadsInEveryColor_data()
{
    QTest::addColumn<QColor>("color");
    QTest::newRow("white") << QColor(Qt::white);
    QTest::newRow("yellow") << QColor(Qt::yellow);
    QTest::newRow("silver") << QColor(0xc0, 0xc0, 0xc0);
    QTest::newRow("black") << QColor(Qt::black);
    QTest::newRow("navy") << QColor(0, 0, 0x80);
}

// The sample stands on a ground its color reads on, light or dark, chosen
// in the dialog or given to it.
void tst_FontColorDialog::sampleReadsInEveryColor()
{
    QFETCH(QColor, color);
    FontChoice given = caption();
    given.color = color;
    const auto ground = [](QWidget& sample) {
        const QImage shown = sample.grab().toImage();
        return shown.pixelColor(4, shown.height() / 2);
    };
    const auto readable = [&color](const QColor& under) {
        return render::contrastRatio(render::relativeLuminance(color), render::relativeLuminance(under)) >=
               3.0;
    };

    FontColorDialog opened(given);
    auto* sample = part<QLabel>(opened, "sample");
    QVERIFY2(readable(ground(*sample)), qPrintable(ground(*sample).name()));

    // Chosen in the color list of a dialog opened on a caption in another
    // color, the light ones after black and the dark ones after white.
    given.color = readable(Qt::white) ? QColor(Qt::black) : QColor(Qt::white);
    FontColorDialog changed(given);
    auto* list = part<QComboBox>(changed, "color");
    list->setCurrentIndex(list->findData(color));
    QCOMPARE(changed.choice().color, color);
    auto* changedSample = part<QLabel>(changed, "sample");
    QVERIFY2(readable(ground(*changedSample)), qPrintable(ground(*changedSample).name()));
}

QTEST_MAIN(tst_FontColorDialog)
#include "tst_FontColorDialog.moc"
