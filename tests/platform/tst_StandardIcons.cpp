// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Standard icons as the program's style gives them: one icon of each kind,
// kept, so that every message box and every use of the kept file dialog
// draws the pixmaps drawn before instead of adding new ones to Qt's pixmap
// cache. Under a real X server, where buttons carry icons as on a desktop.

#include "platform/MessageBox.h"
#include "platform/SharedDialog.h"
#include "platform/SteadyStandardIcons.h"
#include "tests/support/XvfbServer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QProxyStyle>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

qint64 drawnKey(const QIcon& icon)
{
    return icon.isNull() ? 0 : icon.pixmap(QSize(16, 16)).cacheKey();
}

// Runs look on the modal dialog of type T once it is up, then closes it.
template <typename T> void whenShown(std::function<void(T&)> look)
{
    QTimer::singleShot(0, [look = std::move(look)] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) {
            whenShown<T>(look);
            return;
        }
        look(*dialog);
        dialog->reject();
    });
}

// What a file dialog's buttons draw: the accept button's (Open or Save)
// and Cancel's.
struct ButtonKeys
{
    qint64 accept = 0;
    qint64 cancel = 0;
};

ButtonKeys buttonKeys(QFileDialog& dialog)
{
    ButtonKeys keys;
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    if (buttons == nullptr) {
        return keys;
    }
    for (QAbstractButton* button : buttons->buttons()) {
        const auto role = buttons->buttonRole(button);
        (role == QDialogButtonBox::AcceptRole ? keys.accept : keys.cancel) = drawnKey(button->icon());
    }
    return keys;
}

} // namespace

class tst_StandardIcons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sameIconAtEveryAsk_data();
    void sameIconAtEveryAsk();
    void messageBoxesDrawTheSamePixmaps();
    void fileDialogButtonsDrawTheSamePixmaps();
};

void tst_StandardIcons::initTestCase()
{
    const QString chosen = QApplication::style()->name();
    platform::keepStandardIconsSteady();
    auto* steady = qobject_cast<QProxyStyle*>(QApplication::style());
    QVERIFY(steady != nullptr);
    QCOMPARE(steady->baseStyle()->name(), chosen); // draws as the style chosen
    // Otherwise the buttons below would carry no icons to compare.
    QVERIFY(QApplication::style()->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons));
}

void tst_StandardIcons::sameIconAtEveryAsk_data()
{
    QTest::addColumn<QStyle::StandardPixmap>("kind");
    QTest::newRow("OK") << QStyle::SP_DialogOkButton;
    QTest::newRow("Open") << QStyle::SP_DialogOpenButton;
    QTest::newRow("Save") << QStyle::SP_DialogSaveButton;
    QTest::newRow("Cancel") << QStyle::SP_DialogCancelButton;
    QTest::newRow("warning") << QStyle::SP_MessageBoxWarning;
    QTest::newRow("back, which follows the reading direction") << QStyle::SP_ArrowBack;
}

void tst_StandardIcons::sameIconAtEveryAsk()
{
    QFETCH(QStyle::StandardPixmap, kind);
    const QStyle* style = QApplication::style();
    const QIcon first = style->standardIcon(kind);
    QVERIFY(!first.isNull());
    QCOMPARE(style->standardIcon(kind).cacheKey(), first.cacheKey());
    QCOMPARE(drawnKey(style->standardIcon(kind)), drawnKey(first));
    // Right to left is an icon of its own (arrows point the other way),
    // kept as well, and the first one stays.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const QIcon mirrored = style->standardIcon(kind);
    const qint64 mirroredAgain = style->standardIcon(kind).cacheKey();
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    QVERIFY(!mirrored.isNull());
    QVERIFY(mirrored.cacheKey() != first.cacheKey());
    QCOMPARE(mirroredAgain, mirrored.cacheKey());
    QCOMPARE(style->standardIcon(kind).cacheKey(), first.cacheKey());
}

void tst_StandardIcons::messageBoxesDrawTheSamePixmaps()
{
    QList<qint64> signs;
    QList<qint64> okButtons;
    for (int box = 0; box < 3; ++box) {
        whenShown<QMessageBox>([&](QMessageBox& shown) {
            signs.append(shown.iconPixmap().cacheKey());
            okButtons.append(drawnKey(shown.button(QMessageBox::Ok)->icon()));
        });
        platform::showMessage(nullptr, QStringLiteral("That picture is too large!"),
                              platform::MessageStyle::Warning);
    }
    QCOMPARE(signs.size(), 3);
    QVERIFY(signs.first() != 0 && okButtons.first() != 0);
    QCOMPARE(signs, QList<qint64>(3, signs.first()));
    QCOMPARE(okButtons, QList<qint64>(3, okButtons.first()));
}

void tst_StandardIcons::fileDialogButtonsDrawTheSamePixmaps()
{
    platform::SharedDialog shared;
    const QStringList filters{QStringLiteral("PNG pictures (*.png)")};
    QList<ButtonKeys> seen;
    const auto record = [&seen](QFileDialog& dialog) { seen.append(buttonKeys(dialog)); };
    whenShown<QFileDialog>(record);
    QVERIFY(!shared.getOpenFileName(nullptr, QStringLiteral("Open"), filters));
    whenShown<QFileDialog>(record);
    QVERIFY(!shared.getSaveFileName(nullptr, QStringLiteral("Save"), filters, filters.first(),
                                    QStringLiteral("button.png")));
    whenShown<QFileDialog>(record);
    QVERIFY(!shared.getOpenFileName(nullptr, QStringLiteral("Open"), filters));
    QCOMPARE(seen.size(), 3);
    QVERIFY(seen[0].accept != 0 && seen[0].cancel != 0 && seen[1].accept != 0);
    QVERIFY(seen[1].accept != seen[0].accept); // Save is not Open
    QCOMPARE(seen[2].accept, seen[0].accept);
    QCOMPARE(seen[1].cancel, seen[0].cancel);
    QCOMPARE(seen[2].cancel, seen[0].cancel);
}

int main(int argc, char** argv)
{
    return testsupport::execUnderXvfb<tst_StandardIcons>(argc, argv);
}

#include "tst_StandardIcons.moc"
