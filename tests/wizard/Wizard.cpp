#include "tests/wizard/Wizard.h"

#include "platform/PageControl.h"
#include "platform/PictureBox.h"

#include <QPushButton>
#include <QTabBar>
#include <QTest>

namespace wizardtest {

StartedWizard::StartedWizard(QColor background)
{
    m_folder.addStyle(QStringLiteral("Plain"), QStringLiteral("Style"),
                      testsupport::AppFolder::solid(100, 30, background));
    m_form = std::make_unique<MainWindow>(m_folder.path());
    m_form->start();
}

RedrawCounter::RedrawCounter(MainWindow& form)
{
    connect(preview(form), &platform::PictureBox::pictureReset, this, [this, &form] {
        ++m_count;
        m_pages.append(pages(form)->tab());
    });
}

QTabBar* headers(MainWindow& form)
{
    return pages(form)->findChild<QTabBar*>();
}

void clickHeader(MainWindow& form, int page)
{
    QTabBar* bar = headers(form);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
}

void click(QPushButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

} // namespace wizardtest
