#include "platform/ColourChoice.h"

#include "platform/BasicColours.h"

#include <QColorDialog>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPixmap>
#include <QPushButton>

namespace platform {

namespace {

constexpr int customEntry = static_cast<int>(basicColours.size());

QIcon swatch(const QColor& colour)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

} // namespace

ColourChoice::ColourChoice(QWidget* parent)
    : QWidget(parent), m_list(new QComboBox(this)), m_custom(new QPushButton(tr("C&ustom..."), this))
{
    m_list->setObjectName(QStringLiteral("colour"));
    m_custom->setObjectName(QStringLiteral("customColour"));
    m_custom->setAutoDefault(false);
    for (const NamedColour& entry : basicColours) {
        const QColor colour = QColor::fromRgb(entry.rgb);
        m_list->addItem(swatch(colour), QString(entry.name), colour);
    }
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_list, 1);
    row->addWidget(m_custom);
    setFocusProxy(m_list);

    connect(m_list, &QComboBox::currentIndexChanged, this, [this] { emit colourChanged(colour()); });
    connect(m_custom, &QPushButton::clicked, this, &ColourChoice::chooseCustom);
}

QColor ColourChoice::colour() const
{
    return m_list->currentData().value<QColor>();
}

void ColourChoice::setColour(const QColor& colour)
{
    const QColor opaque = colour.toRgb();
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

void ColourChoice::chooseCustom()
{
    // Qt's own dialog: the desktop's may keep custom colours of its own.
    QColorDialog dialog(colour(), this);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() == QDialog::Accepted) {
        setColour(dialog.selectedColor());
    }
}

} // namespace platform
