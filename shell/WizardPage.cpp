// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "shell/WizardPage.h"

#include "shell/PageLayout.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace layout;

WizardPage::WizardPage(QWidget* parent) : QWidget(parent)
{
    resize(px(4635), px(4995));
}

void WizardPage::build()
{
    if (m_built) {
        return;
    }
    m_built = true;
    buildControls();
    // Made on a page already on screen, the controls are shown as its own
    // showing would have shown them.
    if (isVisible()) {
        for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!control->isWindow() && !control->isHidden()) {
                control->show();
            }
        }
    }
    emit built();
}

void WizardPage::addNavigation(const QString& nextText)
{
    m_previous = named(button(this, QStringLiteral("Previous"), 120, 4440, 1035, 375),
                       QStringLiteral("previousButton"));
    if (!nextText.isEmpty()) {
        m_next = named(button(this, nextText, 3480, 4440, 1035, 375), QStringLiteral("nextButton"));
    }
}

void WizardPage::focusPageControl()
{
    (parentWidget() != nullptr ? parentWidget() : this)->setFocus();
}

WizardPage::InstructionFrames WizardPage::addInstructionFrames(const QString& pageName, const QString& first,
                                                               const QString& second)
{
    QGroupBox* upper = frame(this, 120, 420, 4395, 1275);
    QGroupBox* lower = frame(this, 120, 1800, 4395, 2475);
    return {upper, lower,
            named(label(upper, first, 120, 210, 4155, 435), pageName + QStringLiteral("Instructions")),
            named(label(upper, second, 120, 690, 4155, 435), pageName + QStringLiteral("NextHint"))};
}
