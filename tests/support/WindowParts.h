// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "platform/FileListBox.h"
#include "platform/ImageBox.h"
#include "platform/PageControl.h"
#include "platform/SortedComboBox.h"
#include "render/CaptionGeometry.h"
#include "shell/MainWindow.h"
#include "shell/WizardPage.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtGlobal>

// The window's controls by their object names, as a test reaches them.
namespace testsupport {

// Builds every page within (or within itself, a page), as showing each would
// have: the window makes a page's controls only when it first shows it, and a
// test may reach into one before.
inline void buildPages(const QWidget& within)
{
    QList<WizardPage*> pages = within.findChildren<WizardPage*>();
    if (auto* page = qobject_cast<WizardPage*>(const_cast<QWidget*>(&within))) {
        pages.append(page);
    }
    for (WizardPage* page : pages) {
        page->build();
    }
}

// The named control of the window (or of one of its pages), its page built
// first where needed; a name that is not there ends the test run, so a
// renamed control cannot pass unseen.
template <typename Control = QWidget> Control* part(const QWidget& within, const QString& name)
{
    auto* control = within.findChild<Control*>(name);
    if (control == nullptr) {
        buildPages(within);
        control = within.findChild<Control*>(name);
    }
    if (control == nullptr) {
        qFatal("no control %s in %s", qPrintable(name), qPrintable(within.objectName()));
    }
    return control;
}

inline platform::ImageBox* preview(const MainWindow& window)
{
    return part<platform::ImageBox>(window, QStringLiteral("preview"));
}

inline platform::PageControl* pages(const MainWindow& window)
{
    return part<platform::PageControl>(window, QStringLiteral("pages"));
}

inline platform::SortedComboBox* setList(const MainWindow& window)
{
    return part<platform::SortedComboBox>(window, QStringLiteral("setList"));
}

inline platform::FileListBox* styleList(const MainWindow& window)
{
    return part<platform::FileListBox>(window, QStringLiteral("styleList"));
}

// line 0, 1 or 2.
inline QLineEdit* captionEdit(const MainWindow& window, int line)
{
    return part<QLineEdit>(window, QStringLiteral("captionEdit%1").arg(line + 1));
}

// lines 1, 2 or 3.
inline QPushButton* lineCountButton(const MainWindow& window, int lines)
{
    const std::array<const char*, 3> names{"oneLineButton", "twoLinesButton", "threeLinesButton"};
    return part<QPushButton>(window, QLatin1StringView(names.at(static_cast<std::size_t>(lines - 1))));
}

inline QPushButton* alignmentButton(const MainWindow& window, render::Alignment alignment)
{
    const std::array<const char*, 3> names{"alignLeftButton", "alignCenterButton", "alignRightButton"};
    return part<QPushButton>(window, QLatin1StringView(names.at(static_cast<std::size_t>(alignment))));
}

// The way on from a page, nullptr on the last page.
inline QPushButton* nextButton(const MainWindow& window, int page)
{
    QWidget* pageWidget = pages(window)->page(page);
    buildPages(*pageWidget);
    return pageWidget->findChild<QPushButton*>(QStringLiteral("nextButton"));
}

inline QPushButton* previousButton(const MainWindow& window, int page)
{
    return part<QPushButton>(*pages(window)->page(page), QStringLiteral("previousButton"));
}

} // namespace testsupport
