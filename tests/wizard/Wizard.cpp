// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "tests/wizard/Wizard.h"

#include "platform/ImageBox.h"
#include "platform/PageControl.h"

#include <QPushButton>
#include <QTabBar>
#include <QTest>

namespace wizardtest {

StartedWizard::StartedWizard(QColor background)
{
    m_folder.addStyle(QStringLiteral("Plain"), QStringLiteral("Style"),
                      testsupport::AppFolder::solid(100, 30, background));
    m_window = std::make_unique<MainWindow>(m_folder.path());
    m_window->start();
}

RedrawCounter::RedrawCounter(MainWindow& window)
{
    connect(preview(window), &platform::ImageBox::imageChanged, this, [this, &window] {
        ++m_count;
        m_pages.append(pages(window)->currentPage());
    });
}

QTabBar* headers(MainWindow& window)
{
    return pages(window)->findChild<QTabBar*>();
}

void clickHeader(MainWindow& window, int page)
{
    QTabBar* bar = headers(window);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
}

void click(QPushButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

} // namespace wizardtest
