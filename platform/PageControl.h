// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QStringList>
#include <QWidget>
#include <vector>

class QTabBar;

namespace platform {

// A tabbed page control whose pages all share the control's own coordinate
// space, tab headers included: a control placed at (x, y) on a page stands at
// (x, y) from the control's top-left corner. Changing the page on top, by a
// header click, the keyboard or setCurrentPage(), emits currentPageChanged()
// with the page that was on top before.
class PageControl : public QWidget
{
    Q_OBJECT
public:
    // A blank page for each title; addPage() adds pages of one's own.
    explicit PageControl(const QStringList& titles, QWidget* parent = nullptr);

    // page, under a header titled title, after the pages there are. It takes
    // the control's whole area; the first page added is the one on top.
    void addPage(const QString& title, QWidget* page);

    int currentPage() const { return m_current; }
    void setCurrentPage(int index);
    int pageCount() const { return static_cast<int>(m_pages.size()); }
    QWidget* page(int index) const { return m_pages.at(static_cast<std::size_t>(index)); }
    int headerHeight() const;

    // Ctrl+Tab and Ctrl+Shift+Tab: the next and previous page, wrapping round.
    void showNextPage();
    void showPreviousPage();

signals:
    // Before the page at index comes on top, so that what it shows can be
    // made first.
    void pageAboutToShow(int index);
    void currentPageChanged(int previousPage);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QTabBar* m_headers;
    std::vector<QWidget*> m_pages;
    int m_current = 0;
};

} // namespace platform
