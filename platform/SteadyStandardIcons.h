// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QIcon>
#include <QProxyStyle>
#include <QString>
#include <map>
#include <mutex>
#include <tuple>

namespace platform {

// Qt's styles make a standard icon anew at every ask: a message box's
// warning sign, a button box's OK, Open or Save. Every drawing of a new icon
// became a new entry of Qt's pixmap cache, under a key no later drawing asks
// for, so each message box, and each file dialog whose buttons were made
// again for its accept mode, left a few kilobytes behind for good. This
// style answers each ask with the icon it made first.
class SteadyStandardIcons : public QProxyStyle
{
public:
    // Draws as the style named (as QStyleFactory names it) draws.
    explicit SteadyStandardIcons(const QString& baseStyle);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    // What a standard icon may depend on besides its kind: the reading
    // direction (arrows), the pixel ratio (an icon made from a pixmap) and
    // the icon theme.
    using Key = std::tuple<StandardPixmap, Qt::LayoutDirection, qreal, QString>;
    mutable std::map<Key, QIcon> m_icons;
    // A file dialog's icon provider asks from the thread that reads folders.
    mutable std::mutex m_mutex;
};

// Gives the application, once it exists, its style (the one chosen for it,
// -style included) with steady standard icons.
void keepStandardIconsSteady();

} // namespace platform
