#include "output/SaveTarget.h"

#include <QFileInfo>
#include <array>

namespace output {

bool hasSupportedExtension(const QString& path)
{
    static const std::array<QString, 6> extensions{".PNG", ".BMP", ".TIF", ".JPG", ".PCX", ".TGA"};
    const QString tail = path.right(4).toUpper();
    for (const QString& extension : extensions) {
        if (tail == extension) {
            return true;
        }
    }
    return false;
}

QString existingFileName(const QString& path)
{
    const QFileInfo target(path);
    return target.isFile() ? target.fileName() : QString();
}

QString saveFilter()
{
    return QStringLiteral(
        "All Files (*.*)|*.*|PNG Files (*.png)|*.png|BMP Files (*.bmp)|*.bmp|TIF Files "
        "(*.tif)|*.tif|JPG Files (*.jpg)|*.jpg|PCX Files (*.pcx)|*.pcx|TGA Files (*.tga)|*.tga");
}

} // namespace output
