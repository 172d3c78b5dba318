// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/SteadyStandardIcons.h"

#include <QApplication>
#include <QStyleOption>
#include <QWidget>

namespace platform {

SteadyStandardIcons::SteadyStandardIcons(const QString& baseStyle) : QProxyStyle(baseStyle) {}

QIcon SteadyStandardIcons::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                        const QWidget* widget) const
{
    // An option may carry any state: such an ask is answered afresh.
    if (option != nullptr) {
        return QProxyStyle::standardIcon(icon, option, widget);
    }
    const Key key{icon, QGuiApplication::layoutDirection(),
                  widget != nullptr ? widget->devicePixelRatioF() : qApp->devicePixelRatio(),
                  QIcon::themeName()};
    auto found = m_icons.find(key);
    if (found == m_icons.end()) {
        found = m_icons.emplace(key, QProxyStyle::standardIcon(icon, nullptr, widget)).first;
    }
    return found->second;
}

void keepStandardIconsSteady()
{
    QApplication::setStyle(
        new SteadyStandardIcons(QApplication::style()->name())); // owned by the application
}

} // namespace platform
