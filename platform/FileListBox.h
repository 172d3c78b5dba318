#pragma once

#include <QListWidget>
#include <QString>

namespace platform {

// A list of the plain files of one folder whose names hold no dot (pattern
// "*."), hidden ones left out, sorted ignoring case. At most one entry is
// selected. selectionChanged() is raised whenever the selected entry changes,
// whether the user or the program changes it, and never when the selected
// entry is selected again. Its height is a whole number of rows.
class FileListBox : public QListWidget
{
    Q_OBJECT
public:
    explicit FileListBox(QWidget* parent = nullptr);

    // Re-reads the folder; afterwards no entry is selected. Raises nothing.
    void setPath(const QString& folder);
    const QString& path() const { return m_path; }
    static QString pattern() { return QStringLiteral("*."); }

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
