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
    {
        const std::scoped_lock lock(m_mutex);
        if (const auto found = m_icons.find(key); found != m_icons.end()) {
            return found->second;
        }
    }
    // Made outside the lock: the base style may ask this style again.
    const QIcon made = QProxyStyle::standardIcon(icon, nullptr, widget);
    const std::scoped_lock lock(m_mutex);
    return m_icons.try_emplace(key, made).first->second; // the first one made, if two threads raced
}

void keepStandardIconsSteady()
{
    QApplication::setStyle(
        new SteadyStandardIcons(QApplication::style()->name())); // owned by the application
}

} // namespace platform
