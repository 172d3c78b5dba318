#pragma once

#include <QString>
#include <QTemporaryDir>

namespace output {

// A private folder (mode 0700) for one save's temporary bitmap, made under the
// system's temporary location and removed with everything in it when the
// object goes. A fresh random name per save: no other file can stand where
// the bitmap goes, and no chosen target can be it.
class ScratchFolder
{
public:
    ScratchFolder();

    bool isValid() const { return m_dir.isValid(); }
    QString errorString() const { return m_dir.errorString(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

    // How the folders' names begin, inside the system's temporary location.
    static QString namePrefix();

private:
    QTemporaryDir m_dir;
};

} // namespace output
