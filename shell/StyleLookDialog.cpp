// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/StyleLookDialog.h"

#include "platform/ColorDialog.h"
#include "render/StyleFit.h"
#include "shell/DesignSession.h"
#include "styles/StyleTable.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <array>

namespace {

struct FitEntry
{
    render::Fit fit;
    const char* text;
};

constexpr std::array<FitEntry, 3> fitEntries{{
    {render::Fit::None, "None: cut off what runs past"},
    {render::Fit::Grow, "Grow the button to the caption"},
    {render::Fit::Shrink, "Shrink the caption to the button"},
}};

QSpinBox* sideBox(QWidget* parent, const QString& name)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(styles::smallestSide, styles::largestSide);
    box->setSuffix(QStringLiteral(" px"));
    // Every keystroke is a change the preview shows, not only Enter.
    box->setKeyboardTracking(true);
    return box;
}

QIcon swatch(const QColor& color)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(color);
    return QIcon(pixmap);
}

} // namespace

StyleLookDialog::StyleLookDialog(DesignSession& session, QWidget* parent)
    : QDialog(parent), m_session(session), m_openedStyle(session.design().style),
      m_openedFit(session.design().fit), m_width(sideBox(this, QStringLiteral("widthBox"))),
      m_height(sideBox(this, QStringLiteral("heightBox"))), m_fit(new QComboBox(this)),
      m_tint(new QPushButton(tr("&Color..."), this)), m_drawnSize(new QLabel(this)),
      m_reset(new QPushButton(tr("&Reset"), this))
{
    setObjectName(QStringLiteral("styleLookDialog"));
    setWindowTitle(tr("Size and Color"));
    setWindowModality(Qt::WindowModal);
    m_fit->setObjectName(QStringLiteral("fitList"));
    m_tint->setObjectName(QStringLiteral("tintButton"));
    m_drawnSize->setObjectName(QStringLiteral("drawnSize"));
    m_reset->setObjectName(QStringLiteral("resetButton"));
    for (const FitEntry& entry : fitEntries) {
        m_fit->addItem(tr(entry.text), static_cast<int>(entry.fit));
    }
    for (QPushButton* button : {m_tint, m_reset}) {
        button->setAutoDefault(false);
    }

    auto* form = new QFormLayout;
    form->addRow(tr("&Width:"), m_width);
    form->addRow(tr("&Height:"), m_height);
    form->addRow(tr("&Fit:"), m_fit);
    form->addRow(tr("Tint:"), m_tint);
    form->addRow(m_drawnSize);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->addButton(m_reset, QDialogButtonBox::ResetRole);
    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(buttons);
    setSizeGripEnabled(false);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_width, &QSpinBox::valueChanged, this, &StyleLookDialog::applySize);
    connect(m_height, &QSpinBox::valueChanged, this, &StyleLookDialog::applySize);
    connect(m_fit, &QComboBox::currentIndexChanged, this, &StyleLookDialog::applyFit);
    connect(m_tint, &QPushButton::clicked, this, &StyleLookDialog::chooseTint);
    connect(m_reset, &QPushButton::clicked, this, &StyleLookDialog::reset);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &StyleLookDialog::reject);
    connect(&m_session, &DesignSession::changed, this, &StyleLookDialog::showLook);
    showLook();
}

void StyleLookDialog::showLook()
{
    const render::ButtonDesign& design = m_session.design();
    const bool style = design.style && design.style->entry;
    for (QWidget* control : std::initializer_list<QWidget*>{m_width, m_height, m_tint, m_reset}) {
        control->setEnabled(style);
    }
    {
        const QSignalBlocker blockWidth(m_width);
        const QSignalBlocker blockHeight(m_height);
        const QSignalBlocker blockFit(m_fit);
        if (style) {
            m_width->setValue(design.style->size.width());
            m_height->setValue(design.style->size.height());
        }
        m_fit->setCurrentIndex(m_fit->findData(static_cast<int>(design.fit)));
    }
    if (style) {
        m_tint->setIcon(swatch(design.style->tint));
        m_tint->setAccessibleDescription(design.style->tint.name());
        const QSize drawn = design.fit == render::Fit::Grow ? render::grownSize(design) : design.style->size;
        m_drawnSize->setText(tr("The button is %1 x %2 pixels.").arg(drawn.width()).arg(drawn.height()));
    }
}

void StyleLookDialog::applySize()
{
    if (const std::optional<render::LibraryStyle> style = m_session.design().style) {
        m_session.setStyleLook(QSize(m_width->value(), m_height->value()), style->tint);
    }
}

void StyleLookDialog::applyFit()
{
    m_session.setFit(static_cast<render::Fit>(m_fit->currentData().toInt()));
}

void StyleLookDialog::chooseTint()
{
    const std::optional<render::LibraryStyle> style = m_session.design().style;
    if (!style) {
        return;
    }
    if (const std::optional<QColor> chosen = platform::chooseColor(this, style->tint, tr("Button Color"))) {
        m_session.setStyleLook(style->size, *chosen);
    }
}

void StyleLookDialog::reset()
{
    m_session.resetStyleLook();
}

void StyleLookDialog::reject()
{
    if (m_openedStyle) {
        m_session.setStyleLook(m_openedStyle->size, m_openedStyle->tint);
    }
    m_session.setFit(m_openedFit);
    QDialog::reject();
}
