// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "platform/ColorChoice.h"

#include "platform/BasicColors.h"
#include "platform/ColorDialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPixmap>
#include <QPushButton>

namespace platform {

namespace {

constexpr int customEntry = static_cast<int>(basicColors.size());

QIcon swatch(const QColor& color)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(color);
    return QIcon(pixmap);
}

} // namespace

ColorChoice::ColorChoice(QWidget* parent)
    : QWidget(parent), m_list(new QComboBox(this)), m_custom(new QPushButton(tr("C&ustom..."), this))
{
    m_list->setObjectName(QStringLiteral("color"));
    m_custom->setObjectName(QStringLiteral("customColor"));
    m_custom->setAutoDefault(false);
    for (const NamedColor& entry : basicColors) {
        const QColor color = QColor::fromRgb(entry.rgb);
        m_list->addItem(swatch(color), QString(entry.name), color);
    }
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_list, 1);
    row->addWidget(m_custom);
    setFocusProxy(m_list);

    connect(m_list, &QComboBox::currentIndexChanged, this, [this] { emit colorChanged(color()); });
    connect(m_custom, &QPushButton::clicked, this, &ColorChoice::chooseCustom);
}

QColor ColorChoice::color() const
{
    return m_list->currentData().value<QColor>();
}

void ColorChoice::setColor(const QColor& color)
{
    const QColor opaque = color.toRgb();
    int index = m_list->findData(opaque);
    if (index < 0) {
        if (m_list->count() > customEntry) {
            m_list->removeItem(customEntry);
        }
        m_list->addItem(swatch(opaque), tr("Custom"), opaque);
        index = customEntry;
    }
    m_list->setCurrentIndex(index);
}

void ColorChoice::chooseCustom()
{
    if (const std::optional<QColor> chosen = chooseColor(this, color(), tr("Select Color"))) {
        setColor(*chosen);
    }
}

} // namespace platform
