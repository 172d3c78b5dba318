// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "bench/WizardLayout.h"

#include "shell/MainWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

namespace bench {

std::optional<WizardLayout> wizardLayout(char* programName, const char* applicationFolder)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    char* qtArgv[] = {programName, nullptr};
    const QApplication application(qtArgc, qtArgv);
    MainWindow window(QString::fromLocal8Bit(applicationFolder));
    window.start();
    auto* pages = window.findChild<QWidget*>(QStringLiteral("pages"));
    auto* headers = pages ? pages->findChild<QTabBar*>() : nullptr;
    auto* line = window.findChild<QLineEdit*>(QStringLiteral("captionEdit1"));
    auto* preview = window.findChild<QWidget*>(QStringLiteral("preview"));
    QPushButton* next = nullptr;
    for (QPushButton* button : window.findChildren<QPushButton*>(QStringLiteral("nextButton"))) {
        if (button->isVisibleTo(&window)) {
            next = button; // the start page's, the only one shown at start
        }
    }
    if (!headers || !line || !preview || !next) {
        return std::nullopt;
    }
    const auto point = [](QPoint at) { return Point{at.x(), at.y()}; };
    const auto centre = [&](const QWidget* control) {
        return point(control->mapTo(&window, control->rect().center()));
    };
    const QPoint previewAt = preview->mapTo(&window, QPoint(0, 0));
    return WizardLayout{centre(next), point(headers->mapTo(&window, headers->tabRect(2).center())),
                        centre(line),
                        Area{previewAt.x(), previewAt.y(), preview->width(), preview->height()}};
}

} // namespace bench
