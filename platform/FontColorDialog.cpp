// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "platform/FontColorDialog.h"

#include "platform/ColorChoice.h"
#include "render/CaptionContrast.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace platform {

namespace {

constexpr std::array<float, 16> listedSizes{8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

QString sizeText(float size)
{
    return QString::number(static_cast<double>(size), 'g', 6);
}

QCheckBox* effect(const QString& text, const char* name, bool checked, QWidget* parent)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1StringView(name));
    box->setChecked(checked);
    return box;
}

} // namespace

FontColorDialog::FontColorDialog(const FontChoice& initial, QWidget* parent)
    : QDialog(parent), m_initial(initial), m_face(new QComboBox(this)), m_size(new QComboBox(this)),
      m_bold(effect(tr("&Bold"), "bold", initial.bold, this)),
      m_italic(effect(tr("&Italic"), "italic", initial.italic, this)),
      m_underline(effect(tr("U&nderline"), "underline", initial.underline, this)),
      m_strikeOut(effect(tr("Stri&keout"), "strikethrough", initial.strikeOut, this)),
      m_color(new ColorChoice(this)), m_sample(new QLabel(QStringLiteral("AaBbYyZz"), this))
{
    setWindowTitle(tr("Font"));

    // The face is kept as written: a name the system resolves through an
    // alias ("Arial") stays that name unless the user picks another.
    m_face->setObjectName(QStringLiteral("face"));
    m_face->setEditable(true);
    m_face->setInsertPolicy(QComboBox::NoInsert);
    m_face->addItems(QFontDatabase::families());
    m_face->setCurrentText(initial.family);

    m_size->setObjectName(QStringLiteral("size"));
    m_size->setEditable(true);
    m_size->setInsertPolicy(QComboBox::NoInsert);
    auto* sizes = new QDoubleValidator(1.0, 1638.0, 2, m_size);
    sizes->setNotation(QDoubleValidator::StandardNotation);
    sizes->setLocale(QLocale::c());
    m_size->setValidator(sizes);
    for (const float size : listedSizes) {
        m_size->addItem(sizeText(size));
    }
    m_size->setCurrentText(sizeText(initial.pointSize));

    m_color->setColor(initial.color);

    m_sample->setObjectName(QStringLiteral("sample"));
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setMinimumSize(220, 64);
    m_sample->setFrameShape(QFrame::StyledPanel);
    m_sample->setAutoFillBackground(true);

    auto* form = new QFormLayout;
    form->addRow(tr("&Font:"), m_face);
    form->addRow(tr("&Size:"), m_size);
    auto* effects = new QGroupBox(tr("Effects"), this);
    auto* effectRows = new QVBoxLayout(effects);
    for (QCheckBox* box : {m_bold, m_italic, m_underline, m_strikeOut}) {
        effectRows->addWidget(box);
    }
    form->addRow(effects);
    form->addRow(tr("&Color:"), m_color);
    form->addRow(tr("Sample:"), m_sample);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Top to bottom, then OK and Cancel.
    QWidget* previous = m_face;
    for (QWidget* next : std::initializer_list<QWidget*>{m_size, m_bold, m_italic, m_underline, m_strikeOut,
                                                         m_color->colorList(), m_color->customButton(),
                                                         buttons->button(QDialogButtonBox::Ok),
                                                         buttons->button(QDialogButtonBox::Cancel)}) {
        setTabOrder(previous, next);
        previous = next;
    }

    connect(m_face, &QComboBox::currentTextChanged, this, &FontColorDialog::updateSample);
    connect(m_size, &QComboBox::currentTextChanged, this, &FontColorDialog::updateSample);
    for (QCheckBox* box : {m_bold, m_italic, m_underline, m_strikeOut}) {
        connect(box, &QCheckBox::toggled, this, &FontColorDialog::updateSample);
    }
    connect(m_color, &ColorChoice::colorChanged, this, &FontColorDialog::updateSample);
    updateSample();
    m_face->setFocus();

    // An editable combo box takes Return for itself: with a face that is no
    // entry of the list (an alias such as "Arial") it would put back its first
    // entry. Return means OK here, as in every other field.
    for (QComboBox* box : {m_face, m_size}) {
        box->installEventFilter(this);
        box->lineEdit()->installEventFilter(this);
    }
}

bool FontColorDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool listOpen = (m_face->view()->isVisible() || m_size->view()->isVisible());
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !listOpen) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

FontChoice FontColorDialog::choice() const
{
    FontChoice chosen = m_initial;
    const QString face = m_face->currentText().trimmed();
    if (!face.isEmpty()) {
        chosen.family = face;
    }
    bool sizeOk = false;
    const float size = QLocale::c().toFloat(m_size->currentText().trimmed(), &sizeOk);
    if (sizeOk && size > 0) {
        chosen.pointSize = size;
    }
    chosen.bold = m_bold->isChecked();
    chosen.italic = m_italic->isChecked();
    chosen.underline = m_underline->isChecked();
    chosen.strikeOut = m_strikeOut->isChecked();
    chosen.color = m_color->color();
    return chosen;
}

namespace {

// The dialog's own ground where the color reads on it (3:1, as for large
// text), else black or white, whichever the color reads better on: a white
// caption is then seen on black, a dark one on a dark theme on white.
QColor sampleGround(const QColor& color, const QColor& window)
{
    const double luminance = render::relativeLuminance(color);
    const auto ratio = [luminance](const QColor& ground) {
        return render::contrastRatio(luminance, render::relativeLuminance(ground));
    };
    if (ratio(window) >= 3.0) {
        return window;
    }
    return ratio(Qt::black) >= ratio(Qt::white) ? QColor(Qt::black) : QColor(Qt::white);
}

} // namespace

void FontColorDialog::updateSample()
{
    const FontChoice chosen = choice();
    QFont font(chosen.family);
    font.setPointSizeF(std::min(chosen.pointSize, 28.0f)); // the sample stays a sample
    font.setBold(chosen.bold);
    font.setItalic(chosen.italic);
    font.setUnderline(chosen.underline);
    font.setStrikeOut(chosen.strikeOut);
    m_sample->setFont(font);
    QPalette palette = m_sample->palette();
    palette.setColor(QPalette::WindowText, chosen.color);
    palette.setColor(QPalette::Window, sampleGround(chosen.color, this->palette().color(QPalette::Window)));
    m_sample->setPalette(palette);
}

bool FontColorDialog::choose(QWidget* parent, FontChoice& choice)
{
    FontColorDialog dialog(choice, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    choice = dialog.choice();
    return true;
}

} // namespace platform
