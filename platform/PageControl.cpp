// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "platform/PageControl.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

namespace platform {

namespace {

void focusFirstControl(QWidget* pageWidget)
{
    QWidget* candidate = pageWidget->nextInFocusChain();
    while (candidate != pageWidget) {
        if (pageWidget->isAncestorOf(candidate) && candidate->isVisible() && candidate->isEnabled() &&
            (candidate->focusPolicy() & Qt::TabFocus) != 0) {
            candidate->setFocus(Qt::TabFocusReason);
            return;
        }
        candidate = candidate->nextInFocusChain();
    }
}

} // namespace

PageControl::PageControl(const QStringList& titles, QWidget* parent)
    : QWidget(parent), m_headers(new QTabBar(this))
{
    m_headers->setDrawBase(false);
    m_headers->setExpanding(false);
    m_headers->setFocusPolicy(Qt::TabFocus);
    for (const QString& title : titles) {
        m_headers->addTab(title);
        auto* pageWidget = new QWidget(this);
        pageWidget->setVisible(m_pages.empty());
        m_pages.push_back(pageWidget);
    }
    m_headers->raise();
    connect(m_headers, &QTabBar::currentChanged, this, [this](int index) { setTab(index); });
}

int PageControl::headerHeight() const
{
    return m_headers->sizeHint().height();
}

void PageControl::setTab(int tab)
{
    if (tab < 0 || tab >= tabs() || tab == m_tab) {
        return;
    }
    const int previous = m_tab;
    const QWidget* focused = QApplication::focusWidget();
    const bool focusOnOldPage = focused != nullptr && page(previous)->isAncestorOf(focused);
    m_tab = tab;
    page(tab)->setVisible(true);
    for (int index = 0; index < tabs(); ++index) {
        if (index != tab) {
            page(index)->setVisible(false);
        }
    }
    // A button that turned the page goes out of sight with its page: the focus
    // moves on to the first control of the new one. A focused header keeps it.
    if (focusOnOldPage) {
        focusFirstControl(page(tab));
    }
    {
        const QSignalBlocker quiet(m_headers);
        m_headers->setCurrentIndex(tab);
    }
    emit tabChanged(previous);
}

void PageControl::showNextPage()
{
    setTab((m_tab + 1) % tabs());
}

void PageControl::showPreviousPage()
{
    setTab((m_tab + tabs() - 1) % tabs());
}

void PageControl::resizeEvent(QResizeEvent*)
{
    m_headers->setGeometry(0, 0, width(), headerHeight());
    for (QWidget* pageWidget : m_pages) {
        pageWidget->setGeometry(rect());
    }
    m_headers->raise();
}

void PageControl::paintEvent(QPaintEvent*)
{
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    const int top = headerHeight() - 1;
    frame.rect = QRect(0, top, width(), height() - top);
    frame.tabBarSize = m_headers->sizeHint();
    frame.shape = QTabBar::RoundedNorth;
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
}

} // namespace platform
