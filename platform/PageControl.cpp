#include "platform/PageControl.h"

#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

namespace platform {

PageControl::PageControl(const QStringList& titles, QWidget* parent) : QWidget(parent), m_headers(new QTabBar(this))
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

int PageControl::headerHeight() const { return m_headers->sizeHint().height(); }

void PageControl::setTab(int tab)
{
    if (tab < 0 || tab >= tabs() || tab == m_tab) {
        return;
    }
    const int previous = m_tab;
    m_tab = tab;
    for (int index = 0; index < tabs(); ++index) {
        page(index)->setVisible(index == tab);
    }
    {
        const QSignalBlocker quiet(m_headers);
        m_headers->setCurrentIndex(tab);
    }
    emit tabChanged(previous);
}

void PageControl::showNextPage() { setTab((m_tab + 1) % tabs()); }

void PageControl::showPreviousPage() { setTab((m_tab + tabs() - 1) % tabs()); }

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
