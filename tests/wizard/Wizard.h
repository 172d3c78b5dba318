// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "platform/ImageBox.h"
#include "platform/PageControl.h"
#include "shell/MainWindow.h"
#include "tests/support/AppFolder.h"
#include "tests/support/ImageCheck.h"
#include "tests/support/WindowParts.h"

#include <QImage>
#include <QObject>
#include <QRect>
#include <memory>

class QPushButton;
class QTabBar;

// What the wizard tests share: a started MainWindow on a white 100 x 30 style,
// a count of the preview's redraws, and a look at the drawn caption.
namespace wizardtest {

using namespace testsupport;

// A library of one set with one white style of the default picture's size.
class StartedWizard
{
public:
    explicit StartedWizard(QColor background = Qt::white);

    MainWindow& window() { return *m_window; }
    MainWindow* operator->() { return m_window.get(); }
    const testsupport::AppFolder& folder() const { return m_folder; }

private:
    testsupport::AppFolder m_folder;
    std::unique_ptr<MainWindow> m_window;
};

// Counts the redraws of the preview: each one gives the preview its new
// image.
class RedrawCounter : public QObject
{
public:
    explicit RedrawCounter(MainWindow& window);
    int count() const { return m_count; }
    // The page on top at each redraw.
    const QList<int>& pagesSeen() const { return m_pages; }

private:
    int m_count = 0;
    QList<int> m_pages;
};

QTabBar* headers(MainWindow& window);
// Clicks a page's tab header as the user does.
void clickHeader(MainWindow& window, int page);
// A real left click on a button.
void click(QPushButton* button);

} // namespace wizardtest
