#include "output/ScratchFolder.h"

#include <QDir>

namespace output {

ScratchFolder::ScratchFolder()
    : m_dir(QDir::tempPath() + QLatin1Char('/') + namePrefix() + QStringLiteral("XXXXXX"))
{
}

QString ScratchFolder::namePrefix()
{
    return QStringLiteral("quorvelle-save-");
}

} // namespace output
