// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "platform/PageControl.h"

#include <QApplication>
#include <QPainter>
#include <QSignalBlocker>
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
        addPage(title, new QWidget(this));
    }
    connect(m_headers, &QTabBar::currentChanged, this, [this](int index) { setCurrentPage(index); });
}

void PageControl::addPage(const QString& title, QWidget* page)
{
    {
        const QSignalBlocker quiet(m_headers);
        m_headers->addTab(title);
    }
    if (page->parentWidget() != this) {
        page->setParent(this);
    }
    page->setGeometry(rect());
    page->setVisible(m_pages.empty());
    m_pages.push_back(page);
    m_headers->raise();
}

int PageControl::headerHeight() const
{
    return m_headers->sizeHint().height();
}

void PageControl::setCurrentPage(int index)
{
    if (index < 0 || index >= pageCount() || index == m_current) {
        return;
    }
    emit pageAboutToShow(index);
    const int previous = m_current;
    const QWidget* focused = QApplication::focusWidget();
    const bool focusOnOldPage = focused != nullptr && page(previous)->isAncestorOf(focused);
    m_current = index;
    page(index)->setVisible(true);
    for (int other = 0; other < pageCount(); ++other) {
        if (other != index) {
            page(other)->setVisible(false);
        }
    }
    // A button that turned the page goes out of sight with its page: the focus
    // moves on to the first control of the new one. A focused header keeps it.
    if (focusOnOldPage) {
        focusFirstControl(page(index));
    }
    {
        const QSignalBlocker quiet(m_headers);
        m_headers->setCurrentIndex(index);
    }
    emit currentPageChanged(previous);
}

void PageControl::showNextPage()
{
    setCurrentPage((m_current + 1) % pageCount());
}

void PageControl::showPreviousPage()
{
    setCurrentPage((m_current + pageCount() - 1) % pageCount());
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
