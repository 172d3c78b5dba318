// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/StyleThumbnails.h"

#include "platform/FileListBox.h"
#include "styles/StylePainter.h"
#include "styles/StyleTable.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace {

// The style's own proportions within box, no side below what a style can be
// drawn at.
QSize thumbnailSize(const styles::StyleSpec& style, const QSize& box)
{
    const QSize fitted = QSize(style.width, style.height).scaled(box, Qt::KeepAspectRatio);
    return {std::clamp(fitted.width(), styles::smallestSide, std::max(box.width(), styles::smallestSide)),
            std::clamp(fitted.height(), styles::smallestSide, std::max(box.height(), styles::smallestSide))};
}

} // namespace

StyleThumbnails::StyleThumbnails(platform::FileListBox& list) : QStyledItemDelegate(&list), m_list(list) {}

QSize StyleThumbnails::placeFor(const QFontMetrics& metrics)
{
    // A little under the text's height, three times as wide: the shape of
    // most buttons.
    const int height = std::max(styles::smallestSide, metrics.height() - 2);
    return {3 * height, height};
}

QSize StyleThumbnails::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem name = option;
    QStyledItemDelegate::initStyleOption(&name, index);
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    QSize size = style->sizeFromContents(QStyle::CT_ItemViewItem, &name, QSize(), widget);
    const int spacing = style->pixelMetric(QStyle::PM_FocusFrameHMargin, &name, widget) + 1;
    size.rwidth() += placeFor(name.fontMetrics).width() + 2 * spacing;
    return size;
}

void StyleThumbnails::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const QSize box = placeFor(option->fontMetrics);
    option->features |= QStyleOptionViewItem::HasDecoration;
    option->decorationSize = box;
    option->icon = QIcon(thumbnail(index.data(Qt::DisplayRole).toString(), box));
}

QPixmap StyleThumbnails::thumbnail(const QString& name, const QSize& box) const
{
    if (m_folder != m_list.folder() || m_box != box) {
        m_folder = m_list.folder();
        m_box = box;
        m_drawn.clear();
    }
    if (const auto kept = m_drawn.constFind(name); kept != m_drawn.cend()) {
        return *kept;
    }
    const qreal ratio = m_list.devicePixelRatioF();
    QPixmap place(box * ratio);
    place.setDevicePixelRatio(ratio);
    place.fill(Qt::transparent);
    if (const styles::StyleSpec* style = styles::findStyle(QDir(m_folder).dirName(), name)) {
        const QSize size = thumbnailSize(*style, box);
        const int scale = std::max(1, static_cast<int>(std::ceil(ratio)));
        const QImage drawn = styles::paintStyle(*style, {size, QColor::fromRgb(style->color), scale});
        QPainter painter(&place);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRectF where(QPointF(box.width() - size.width(), box.height() - size.height()) / 2.0, size);
        painter.drawImage(where, drawn);
        ++m_drawnCount;
    }
    m_drawn.insert(name, place);
    return place;
}
