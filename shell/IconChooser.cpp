// SPDX-FileCopyrightText: 2027 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/IconChooser.h"

#include "library/IconFiles.h"
#include "platform/BusyCursor.h"
#include "platform/MessageBox.h"
#include "platform/SharedDialog.h"
#include "shell/DesignSession.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QVBoxLayout>

namespace {

constexpr int pictureSide = 24;

const QStringList iconFilters{
    QStringLiteral("Icons (*.svg *.png *.bmp *.ico *.jpg *.jpeg *.wmf *.emf)"),
    QStringLiteral("All Files (*)"),
};

const std::array<std::pair<render::IconPosition, const char*>, 3> positions{{
    {render::IconPosition::Before, "Before the caption"},
    {render::IconPosition::After, "After the caption"},
    {render::IconPosition::Above, "Above the caption"},
}};

} // namespace

ThemeIconModel::ThemeIconModel(const library::IconTheme& theme, QObject* parent)
    : QStringListModel(theme.names(), parent), m_theme(theme)
{
}

QVariant ThemeIconModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DecorationRole) {
        return QStringListModel::data(index, role);
    }
    const QString name = QStringListModel::data(index, Qt::DisplayRole).toString();
    auto found = m_pictures.find(name);
    if (found == m_pictures.end()) {
        QPixmap picture;
        if (const std::optional<render::CaptionIcon> icon = m_theme.icon(name)) {
            // A symbolic icon in the list's own text colour.
            picture = QPixmap::fromImage(
                render::drawnIcon(*icon, QSize(pictureSide, pictureSide), QPalette().color(QPalette::Text)));
        }
        found = m_pictures.insert(name, picture);
    }
    return *found;
}

IconChooser::IconChooser(DesignSession& session, platform::SharedDialog& dialog, QWidget* parent)
    : QDialog(parent), m_session(session), m_dialog(dialog), m_model(new ThemeIconModel(m_theme, this)),
      m_filtered(new QSortFilterProxyModel(this)), m_search(new QLineEdit(this)), m_list(new QListView(this)),
      m_position(new QComboBox(this)), m_fileButton(new QPushButton(QStringLiteral("From File..."), this)),
      m_noneButton(new QPushButton(QStringLiteral("None"), this))
{
    setObjectName(QStringLiteral("iconChooser"));
    setWindowTitle(QStringLiteral("Caption Icon"));
    m_filtered->setSourceModel(m_model);
    m_filtered->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_search->setObjectName(QStringLiteral("iconSearch"));
    m_search->setPlaceholderText(QStringLiteral("Search the icons"));
    m_search->setClearButtonEnabled(true);
    m_list->setObjectName(QStringLiteral("iconList"));
    m_list->setModel(m_filtered);
    m_list->setUniformItemSizes(true); // only the rows shown are drawn
    m_list->setIconSize(QSize(pictureSide, pictureSide));
    m_list->setMinimumSize(360, 320);
    m_position->setObjectName(QStringLiteral("iconPosition"));
    for (const auto& [position, words] : positions) {
        m_position->addItem(QLatin1String(words), static_cast<int>(position));
    }
    m_fileButton->setObjectName(QStringLiteral("iconFileButton"));
    m_noneButton->setObjectName(QStringLiteral("noIconButton"));
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_search);
    layout->addWidget(m_list);
    auto* row = new QHBoxLayout;
    auto* where = new QLabel(QStringLiteral("&Position:"), this);
    where->setBuddy(m_position);
    row->addWidget(where);
    row->addWidget(m_position, 1);
    row->addWidget(m_fileButton);
    row->addWidget(m_noneButton);
    layout->addLayout(row);
    layout->addWidget(close);

    connect(m_search, &QLineEdit::textChanged, this, &IconChooser::search);
    connect(m_list, &QListView::activated, this,
            [this](const QModelIndex& index) { chooseThemeIcon(index.data().toString()); });
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) {
                if (index.isValid()) {
                    chooseThemeIcon(index.data().toString());
                }
            });
    connect(m_position, &QComboBox::activated, this, [this](int row) {
        choosePosition(static_cast<render::IconPosition>(m_position->itemData(row).toInt()));
    });
    connect(m_fileButton, &QPushButton::clicked, this, &IconChooser::chooseFile);
    connect(m_noneButton, &QPushButton::clicked, this, &IconChooser::chooseNone);
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(&m_session, &DesignSession::changed, this, &IconChooser::showDesign);
    showDesign();
}

void IconChooser::search(const QString& text)
{
    if (m_search->text() != text) {
        m_search->setText(text); // which comes back here
        return;
    }
    m_filtered->setFilterFixedString(text.trimmed());
}

void IconChooser::chooseThemeIcon(const QString& name)
{
    const render::ButtonDesign& design = m_session.design();
    if (design.icon && design.icon->source == name && !design.icon->drawings.isEmpty()) {
        return;
    }
    if (std::optional<render::CaptionIcon> icon = m_theme.icon(name)) {
        m_session.setIcon(icon);
    }
}

void IconChooser::chooseFile()
{
    const std::optional<platform::FileChoice> chosen =
        m_dialog.getOpenFileName(this, QStringLiteral("Open Icon"), iconFilters);
    if (!chosen) {
        return;
    }
    const library::IconOrRefusal read = [this, path = chosen->fileName] {
        const platform::BusyCursor busy;
        return m_session.pictures().run(
            [&path](picture::PictureLoader& loader) { return library::iconFromFile(path, loader); });
    }();
    if (const auto* refusal = std::get_if<library::IconRefusal>(&read)) {
        platform::showMessage(this, refusal->tooLarge
                                        ? QStringLiteral("That picture is too large! (%1)").arg(refusal->why)
                                        : QStringLiteral("That file is no icon: %1").arg(refusal->why));
        return;
    }
    m_session.setIcon(std::get<render::CaptionIcon>(read));
}

void IconChooser::chooseNone()
{
    m_session.setIcon(std::nullopt);
}

void IconChooser::choosePosition(render::IconPosition position)
{
    m_session.setIconPosition(position);
}

void IconChooser::showDesign()
{
    const std::optional<render::CaptionIcon>& icon = m_session.design().icon;
    m_noneButton->setEnabled(icon.has_value());
    m_position->setEnabled(icon.has_value());
    if (icon) {
        m_position->setCurrentIndex(m_position->findData(static_cast<int>(icon->position)));
    }
}
