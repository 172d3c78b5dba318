// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QListWidget>
#include <QString>
#include <QStringList>

namespace platform {

// A list of the files of one folder, as the caller has listed them (the
// template library's rules decide which files count). At most one entry is
// selected. selectionChanged() is raised whenever the selected entry changes,
// whether the user or the program changes it, and never when the selected
// entry is selected again. Its height is a whole number of rows.
class FileListBox : public QListWidget
{
    Q_OBJECT
public:
    explicit FileListBox(QWidget* parent = nullptr);

    // Shows names, in their order, as the entries of folder; afterwards no
    // entry is selected. Raises nothing.
    void setPath(const QString& folder, const QStringList& names);
    const QString& path() const { return m_path; }

    int listCount() const { return count(); }
    // Index of the selected entry, -1 for none.
    int listIndex() const { return m_selectedIndex; }
    QString list(int index) const;
    bool selected(int index) const;
    void setSelected(int index, bool selected);

signals:
    void selectionChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void noteSelection();
    // Shortens the box to show whole rows only, never half a row at the
    // bottom (it never grows past the height it was given).
    void keepWholeRows();

    QString m_path;
    int m_selectedIndex = -1;
    bool m_reloading = false;
};

} // namespace platform
