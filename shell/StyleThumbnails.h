// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>
#include <QStyledItemDelegate>

namespace platform {
class FileListBox;
}

// Draws a small picture of each library style beside its name in a style
// list, no taller than the text, so the list keeps its rows. Lazily: a
// style's picture is drawn by its painter, at the picture's own small size,
// the first time its row is painted, and kept while the list shows that
// folder. A file the library's table does not know (a picture a user put in
// a set folder) gets an empty place, so the names stay in line, and is
// never read for it.
class StyleThumbnails : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit StyleThumbnails(platform::FileListBox& list);

    // How many pictures were drawn so far, for tests.
    int drawnCount() const { return m_drawnCount; }

    // As high as the name alone: a style's decoration margins would make
    // every row taller, and the fixed list show fewer of them.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    static QSize placeFor(const QFontMetrics& metrics);
    QPixmap thumbnail(const QString& name, const QSize& box) const;

    platform::FileListBox& m_list;
    // Cached drawings are kept for one folder and one size of place.
    mutable QString m_folder;
    mutable QSize m_box;
    mutable QHash<QString, QPixmap> m_drawn;
    mutable int m_drawnCount = 0;
};
