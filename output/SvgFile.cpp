// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "output/SvgFile.h"

#include "vector/ButtonSvg.h"

#include <QSaveFile>

namespace output {

bool isSvgTarget(const QString& path)
{
    return path.right(4).compare(vector::svgExtension, Qt::CaseInsensitive) == 0;
}

QString writeSvgFile(const render::ButtonDesign& design, render::ButtonState state, const QString& path)
{
    const auto svg = vector::buttonSvg(design, state);
    if (const auto* refused = std::get_if<vector::SvgRefusal>(&svg)) {
        return QStringLiteral("The button cannot be saved as SVG: %1.").arg(refused->reason);
    }
    const QByteArray& bytes = std::get<QByteArray>(svg);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        return QStringLiteral("The file could not be written:\n%1\n%2").arg(path, file.errorString());
    }
    return {};
}

} // namespace output
