// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Starts the wizard as main() does and uses every real dialog once: Open and
// Save (Qt's file dialog; Save through its handler, with the message box that
// ends it) and the font dialog with a custom color from Qt's color dialog. Each dialog is answered from a
// timer, as a user would. Exit status 0 only when every dialog was seen and answered. Usage: dialogDriver
// <application folder> <picture to open> [--without-guard]

#include "platform/NoSettingsGuard.h"
#include "shell/MainWindow.h"
#include "tests/support/WindowParts.h"

#include <QApplication>
#include <QColorDialog>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

using namespace testsupport;

namespace {

// An answered dialog that stays up (a name it did not take, a question of
// its own) would hold the run for ever: it ends the run, saying so.
void checkClosed(QPointer<QWidget> dialog, const char* kind, QDeadlineTimer deadline)
{
    QTimer::singleShot(50, [dialog, kind, deadline] {
        if (dialog.isNull() || !dialog->isVisible()) {
            return;
        }
        if (deadline.hasExpired()) {
            std::fprintf(stderr, "dialogDriver: the %s stayed open after its answer\n", kind);
            std::_Exit(4);
        }
        checkClosed(dialog, kind, deadline);
    });
}

// Answers the next modal dialog of type Dialog once it is up; any other
// dialog is closed unanswered, which the caller sees in the count. However
// slowly it comes (a sanitizer build starts dialogs several times slower), it
// is waited for: a dialog that came after the wait had ended would hold the
// run for ever. One that never comes ends the run, saying what was awaited.
template <typename Dialog>
void answerNext(std::function<void(Dialog&)> answer, int& seen,
                QDeadlineTimer deadline = QDeadlineTimer(std::chrono::seconds(30)))
{
    QTimer::singleShot(50, [answer = std::move(answer), &seen, deadline]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            if (deadline.hasExpired()) {
                std::fprintf(stderr, "dialogDriver: no %s appeared\n", Dialog::staticMetaObject.className());
                std::_Exit(3);
            }
            answerNext<Dialog>(std::move(answer), seen, deadline);
            return;
        }
        if (auto* dialog = qobject_cast<Dialog*>(modal)) {
            ++seen;
            answer(*dialog);
            checkClosed(QPointer<QWidget>(dialog), Dialog::staticMetaObject.className(), deadline);
        } else {
            modal->close();
        }
    });
}

// Puts a full path into the dialog's file name box, as a user may type it.
// The whole text at once: typed key by key, the box's completer may take a
// keystroke when the file list comes in slowly.
void typeFileName(QFileDialog& dialog, const QString& path)
{
    if (auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
        box->setFocus();
        box->setText(path);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvelle"));
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 3) {
        return 2;
    }
    std::optional<platform::NoSettingsGuard> guard;
    if (!arguments.contains(QStringLiteral("--without-guard"))) {
        guard.emplace();
    }

    // Whatever holds the run up (a dialog nobody expected), it ends in time
    // and says so: timers fire in every nested event loop.
    QTimer::singleShot(std::chrono::seconds(120), [] {
        std::fprintf(stderr, "dialogDriver: the run did not end, a dialog was left unanswered\n");
        std::_Exit(5);
    });

    MainWindow window(arguments.at(1));
    window.start();
    int seen = 0;

    // Open, as the Open handler uses the shared dialog.
    answerNext<QFileDialog>(
        [&](QFileDialog& dialog) {
            typeFileName(dialog, arguments.at(2));
            static_cast<QDialog&>(dialog).accept(); // QFileDialog::accept, as its Open or Save button
        },
        seen);
    window.sharedDialog().getOpenFileName(
        &window, QStringLiteral("Open Button Style"),
        {QStringLiteral("BMP Files (*.bmp)"), QStringLiteral("JPG Files (*.jpg)")});

    // Save through the real handler, into the application folder; the
    // message box that ends it (saved, or no converter) is answered too. The
    // dialog would propose the picture just opened, and select it again when
    // its folder has been read, which may come after the name below was
    // typed: it proposes the name to be typed instead.
    window.sharedDialog().setLastFileName(arguments.at(1) + QStringLiteral("/saved.png"));
    answerNext<QFileDialog>(
        [&](QFileDialog& dialog) {
            answerNext<QMessageBox>([](QMessageBox& box) { box.accept(); }, seen);
            typeFileName(dialog, arguments.at(1) + QStringLiteral("/saved.png"));
            static_cast<QDialog&>(dialog).accept(); // QFileDialog::accept, as its Save button
        },
        seen);
    window.saveButton();

    // The font dialog through "Change Font", a custom color set in Qt's
    // color dialog, then OK.
    answerNext<QDialog>(
        [&](QDialog& fontDialog) {
            answerNext<QColorDialog>(
                [](QColorDialog& colors) {
                    QColorDialog::setCustomColor(0, QColor(12, 34, 56));
                    colors.setCurrentColor(QColor(12, 34, 56));
                    colors.accept();
                },
                seen);
            if (auto* custom = fontDialog.findChild<QPushButton*>(QStringLiteral("customColor"))) {
                custom->click();
            }
            fontDialog.accept();
        },
        seen);
    window.changeFont();

    const bool allAnswered =
        seen == 5 && preview(window) != nullptr && window.sharedDialog().fontColor() == QColor(12, 34, 56);
    window.close();
    return allAnswered ? 0 : 1;
}
