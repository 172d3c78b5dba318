// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "platform/FileListBox.h"
#include "platform/ImageBox.h"
#include "platform/PageControl.h"
#include "platform/SortedComboBox.h"
#include "render/CaptionGeometry.h"
#include "shell/MainWindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtGlobal>

// The window's controls by their object names, as a test reaches them.
namespace testsupport {

// The named control of the window (or of one of its pages); a name that is
// not there ends the test run, so a renamed control cannot pass unseen.
template <typename Control = QWidget> Control* part(const QWidget& within, const QString& name)
{
    auto* control = within.findChild<Control*>(name);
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
    return pages(window)->page(page)->findChild<QPushButton*>(QStringLiteral("nextButton"));
}

inline QPushButton* previousButton(const MainWindow& window, int page)
{
    return part<QPushButton>(*pages(window)->page(page), QStringLiteral("previousButton"));
}

} // namespace testsupport
