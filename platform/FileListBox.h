// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QListWidget>
#include <QString>
#include <QStringList>

namespace platform {

// A list of the files of one folder, as the caller has listed them (the
// template library's rules decide which files count). At most one entry is
// selected. selectedIndexChanged() is emitted whenever the selected entry
// changes, whether the user or the program changes it (showSelected() aside),
// and never when the selected entry is selected again. Its height is a whole number of rows.
class FileListBox : public QListWidget
{
    Q_OBJECT
public:
    explicit FileListBox(QWidget* parent = nullptr);

    // Shows names, in their order, as the entries of folder; afterwards no
    // entry is selected. Emits nothing.
    void setFolder(const QString& folder, const QStringList& names);
    const QString& folder() const { return m_folder; }

    // Index of the selected entry, -1 for none.
    int selectedIndex() const { return m_selectedIndex; }
    // The file name at index, or an empty string when there is none.
    QString fileName(int index) const;
    bool isSelected(int index) const;
    void setSelected(int index, bool selected);
    // Selects the entry at index, or none for an index with no entry, as a
    // view shows a choice made elsewhere: emits nothing.
    void showSelected(int index);

signals:
    void selectedIndexChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void noteSelection();
    int selectedRow() const;
    // Shortens the box to show whole rows only, never half a row at the
    // bottom (it never grows past the height it was given).
    void keepWholeRows();

    QString m_folder;
    int m_selectedIndex = -1;
    bool m_reloading = false;
    bool m_showing = false;
};

} // namespace platform
