// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The window's layout, control by control, in twips at 15 per pixel, each
// position relative to its container: the window, the page area of the pages
// (tab headers included) or the frame that holds the control.

#include "art/Artwork.h"
#include "links/Addresses.h"
#include "platform/ClickableLabel.h"
#include "platform/FileListBox.h"
#include "platform/ImageBox.h"
#include "platform/LineTitledFrame.h"
#include "platform/PageControl.h"
#include "platform/SortedComboBox.h"
#include "platform/Twips.h"
#include "shell/ButtonPreview.h"
#include "shell/MainWindow.h"

#include <QApplication>
#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>

namespace {

constexpr int px(int twips)
{
    return static_cast<int>(platform::pixelsFromTwips(static_cast<float>(twips)));
}

template <typename Control> Control* place(Control* control, int left, int top, int width, int height)
{
    control->setGeometry(px(left), px(top), px(width), px(height));
    return control;
}

QFont msSansSerif(bool bold = false)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setBold(bold);
    return font;
}

QFont smallFonts()
{
    QFont font(QStringLiteral("Small Fonts"));
    font.setPointSizeF(6.75);
    return font;
}

// Frames draw their title on the border line, as the preview frame always
// has: what is centered below the title is centered in the drawn border.
QGroupBox* frame(QWidget* parent, int left, int top, int width, int height, const QString& title = {})
{
    return place(new platform::LineTitledFrame(title, parent), left, top, width, height);
}

template <typename Control> Control* named(Control* control, const QString& name)
{
    control->setObjectName(name);
    return control;
}

QLabel* label(QWidget* parent, const QString& text, int left, int top, int width, int height)
{
    auto* control = place(new QLabel(text, parent), left, top, width, height);
    control->setWordWrap(true);
    control->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return control;
}

// The blue notes: Small Fonts 6.75 pt in red 0, green 0, blue 192.
QLabel* blueNote(QWidget* parent, const QString& text, int left, int top, int width, int height)
{
    auto* control = label(parent, text, left, top, width, height);
    control->setFont(smallFonts());
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 192));
    control->setPalette(palette);
    return control;
}

QPushButton* button(QWidget* parent, const QString& text, int left, int top, int width, int height)
{
    auto* control = place(new QPushButton(text, parent), left, top, width, height);
    control->setAutoDefault(true); // Enter presses the focused button
    return control;
}

QPushButton* pictureButton(QWidget* parent, const QImage& bitmap, int left, int top, int width, int height)
{
    auto* control = button(parent, QString(), left, top, width, height);
    control->setIcon(QIcon(QPixmap::fromImage(bitmap)));
    control->setIconSize(bitmap.size());
    return control;
}

// Every page but the first: an upper frame with two instruction labels and a
// lower frame for the page's controls.
struct InstructionFrames
{
    QGroupBox* upper;
    QGroupBox* lower;
    QLabel* first;
    QLabel* second;
};

// The labels are named <page>Instructions and <page>NextHint.
InstructionFrames instructionFrames(QWidget* page, const QString& pageName, const QString& first,
                                    const QString& second)
{
    QGroupBox* upper = frame(page, 120, 420, 4395, 1275);
    QGroupBox* lower = frame(page, 120, 1800, 4395, 2475);
    return {upper, lower,
            named(label(upper, first, 120, 210, 4155, 435), pageName + QStringLiteral("Instructions")),
            named(label(upper, second, 120, 690, 4155, 435), pageName + QStringLiteral("NextHint"))};
}

void chainFocus(std::initializer_list<QWidget*> controls)
{
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, control);
        }
        previous = control;
    }
}

} // namespace

void MainWindow::createLayout()
{
    // Fonts the layout names that fontconfig has no alias for.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Small Fonts"), QStringLiteral("Liberation Sans"));

    setWindowTitle(QStringLiteral("Quorvelle"));
    setWindowIcon(art::windowIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(msSansSerif());
    // One face for the whole program: the file, font and message dialogs
    // draw in it too, not in the desktop's default.
    QApplication::setFont(msSansSerif());
    setFixedSize(px(4755), px(6375));

    m_pages = named(place(new platform::PageControl({QStringLiteral("Start"), QStringLiteral("Style"),
                                                     QStringLiteral("Caption"), QStringLiteral("Font"),
                                                     QStringLiteral("Save")},
                                                    this),
                          60, 60, 4635, 4995),
                    QStringLiteral("pages"));
    const auto navigation = [this](int page, const QString& nextText) {
        QWidget* on = m_pages->page(page);
        m_previousButtons.at(page) = named(button(on, QStringLiteral("Previous"), 120, 4440, 1035, 375),
                                           QStringLiteral("previousButton"));
        if (!nextText.isEmpty()) {
            m_nextButtons.at(page) =
                named(button(on, nextText, 3480, 4440, 1035, 375), QStringLiteral("nextButton"));
        }
    };

    // The Start page.
    QWidget* start = m_pages->page(0);
    QGroupBox* titleFrame = frame(start, 120, 420, 4395, 1275);
    QGroupBox* linksFrame = frame(start, 120, 1800, 4395, 2475);
    named(place(new platform::ImageBox(titleFrame), 360, 240, 3750, 555), QStringLiteral("banner"))
        ->setImage(art::titleBanner());
    m_version = named(place(new QLabel(QStringLiteral("Version x.x"), titleFrame), 90, 900, 4215, 255),
                      QStringLiteral("version"));
    m_version->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_version->setFont(msSansSerif(true));
    named(blueNote(linksFrame,
                   QStringLiteral("The Users Guide contains information about the features of this program, "
                                  "and information on how to improve them."),
                   120, 210, 4155, 375),
          QStringLiteral("usersGuideNote"));
    m_usersGuideButton = named(button(linksFrame, QStringLiteral("Users Guide"), 1530, 570, 1275, 285),
                               QStringLiteral("usersGuideButton"));
    named(blueNote(linksFrame,
                   QStringLiteral("For additional information, support, and upgrades, please visit our web "
                                  "site."),
                   120, 930, 4155, 375),
          QStringLiteral("webSiteNote"));
    m_webSiteButton = named(button(linksFrame, QStringLiteral("Go to Web"), 540, 1260, 1275, 285),
                            QStringLiteral("webSiteButton"));
    m_emailButton = named(button(linksFrame, QStringLiteral("Send Email"), 2520, 1260, 1275, 285),
                          QStringLiteral("emailButton"));
    navigation(0, QStringLiteral("Start"));
    // There is no page before the first: the way back stays, unusable.
    m_previousButtons[0]->setEnabled(false);
    m_previousButtons[0]->setVisible(false);

    // The Style page.
    const InstructionFrames styleFrames = instructionFrames(
        m_pages->page(1), QStringLiteral("style"),
        QStringLiteral(
            "Select the button set and style from the lists below.  Click the open button to open a "
            "different graphic."),
        QStringLiteral("When you are happy with your selections, click on the button labeled Next."));
    m_setList = named(place(new platform::SortedComboBox(styleFrames.lower), 195, 300, 4005, 315),
                      QStringLiteral("setList"));
    m_styleList = named(place(new platform::FileListBox(styleFrames.lower), 180, 660, 4035, 1260),
                        QStringLiteral("styleList"));
    m_openButton = named(button(styleFrames.lower, QStringLiteral("Open"), 3420, 1980, 795, 315),
                         QStringLiteral("openButton"));
    navigation(1, QStringLiteral("Next"));

    // The Caption page.
    const InstructionFrames captionFrames = instructionFrames(
        m_pages->page(2), QStringLiteral("caption"),
        QStringLiteral(
            "Type your button captions in the spaces below.  Use extra spaces to offset your text to "
            "the right or left."),
        QStringLiteral("When you are happy with your selections, click on the button labeled Next."));
    QGroupBox* captionBody = captionFrames.lower;
    struct ModeButton
    {
        art::CaptionMode mode;
        int left;
        const char* name;
        const char* toolTip;
    };
    const std::array<ModeButton, 3> lineCounts{
        {{art::CaptionMode::Single, 420, "oneLineButton", "One line"},
         {art::CaptionMode::Double, 900, "twoLinesButton", "Two lines"},
         {art::CaptionMode::Triple, 1380, "threeLinesButton", "Three lines"}}};
    const std::array<ModeButton, 3> alignments{
        {{art::CaptionMode::Left, 2700, "alignLeftButton", "Align left"},
         {art::CaptionMode::Center, 3180, "alignCenterButton", "Center"},
         {art::CaptionMode::Right, 3660, "alignRightButton", "Align right"}}};
    const auto modeButton = [captionBody](const ModeButton& mode) {
        QPushButton* control =
            pictureButton(captionBody, art::captionMode(mode.mode), mode.left, 300, 375, 375);
        control->setObjectName(QLatin1StringView(mode.name));
        control->setToolTip(QLatin1StringView(mode.toolTip));
        return control;
    };
    std::transform(lineCounts.begin(), lineCounts.end(), m_lineCountButtons.begin(), modeButton);
    std::transform(alignments.begin(), alignments.end(), m_alignmentButtons.begin(), modeButton);
    const std::array<int, 3> captionTops{900, 1440, 1980};
    for (std::size_t line = 0; line < m_captionEdits.size(); ++line) {
        QLineEdit* edit =
            place(new QLineEdit(m_design.lines.at(line), captionBody), 180, captionTops.at(line), 4035, 285);
        edit->setObjectName(QStringLiteral("captionEdit%1").arg(line + 1));
        edit->setMaxLength(50);
        edit->setAlignment(Qt::AlignHCenter);
        m_captionEdits.at(line) = edit;
    }
    navigation(2, QStringLiteral("Next"));

    // The Font page.
    const InstructionFrames fontFrames = instructionFrames(
        m_pages->page(3), QStringLiteral("font"),
        QStringLiteral(
            "To select a different font or to change the attributes of the current font, select Change "
            "Font below."),
        QStringLiteral("When you are happy with your selection, click on the button labeled Next."));
    m_changeFontButton = named(button(fontFrames.lower, QStringLiteral("Change Font"), 1620, 1140, 1155, 405),
                               QStringLiteral("changeFontButton"));
    navigation(3, QStringLiteral("Next"));

    // The Save page.
    QWidget* save = m_pages->page(4);
    const InstructionFrames saveFrames = instructionFrames(
        save, QStringLiteral("save"),
        QStringLiteral(
            "Your button is complete.  The completed button is displayed in the preview box below."),
        QStringLiteral("If your happy with your button, choose one of the options below."));
    named(blueNote(saveFrames.lower,
                   QStringLiteral("To copy this button to the clipboard, and later paste it into another "
                                  "application, choose Copy below."),
                   120, 300, 4155, 405),
          QStringLiteral("copyNote"));
    m_copyButton = named(button(saveFrames.lower, QStringLiteral("Copy"), 1680, 780, 1035, 375),
                         QStringLiteral("copyButton"));
    named(blueNote(saveFrames.lower,
                   QStringLiteral("To save this button for use in other applications or on the internet, "
                                  "choose Save below."),
                   120, 1440, 4155, 405),
          QStringLiteral("saveNote"));
    m_saveButton = named(button(saveFrames.lower, QStringLiteral("Save"), 1680, 1860, 1035, 375),
                         QStringLiteral("saveButton"));
    auto* creditLabel =
        named(place(new platform::ClickableLabel(QStringLiteral("Graphics Conversion By"), save), 1680, 4440,
                    2055, 195),
              QStringLiteral("converterCredit"));
    creditLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    creditLabel->setFont(smallFonts());
    auto* makerName =
        named(place(new platform::ClickableLabel(links::converterMakerName, save), 1680, 4620, 2055, 195),
              QStringLiteral("converterName"));
    makerName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    {
        QPalette palette = makerName->palette();
        palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
        makerName->setPalette(palette);
    }
    auto* logo =
        named(place(new platform::ImageBox(save), 3780, 4380, 720, 510), QStringLiteral("converterLogo"));
    logo->setImage(art::converterLogo());
    m_converterCredit = {creditLabel, makerName, logo};
    const QCursor hand(QPixmap::fromImage(art::handCursor()), art::handHotSpot.x(), art::handHotSpot.y());
    for (QWidget* credit : m_converterCredit) {
        credit->setCursor(hand);
    }
    navigation(4, QString());

    // The preview frame, on no page and always visible.
    m_previewFrame =
        named(frame(this, 60, 5100, 4635, 1215, QStringLiteral("Preview")), QStringLiteral("previewFrame"));
    m_preview =
        named(place(new ButtonPreview(m_previewFrame), 1560, 420, 1500, 450), QStringLiteral("preview"));
    // Its menu opens on a right-click, and on the Menu key once Tab has
    // brought the focus there.
    m_preview->setContextMenuPolicy(Qt::CustomContextMenu);

    // The contrast warning sign at the right end of the frame's title row,
    // over the frame's line as the title is; hidden until a line reads badly.
    const int signSize = std::max(12, m_previewFrame->fontMetrics().height());
    m_contrastWarning = named(new QLabel(m_previewFrame), QStringLiteral("contrastWarning"));
    m_contrastWarning->setGeometry(m_previewFrame->width() - signSize - px(120), 0, signSize, signSize);
    m_contrastWarning->setAlignment(Qt::AlignCenter);
    m_contrastWarning->setAutoFillBackground(true);
    m_contrastWarning->setAccessibleName(QStringLiteral("Caption warning"));
    m_contrastWarning->hide();

    // Keyboard: on each page the working controls from top to bottom, then
    // the way back and the way on; "Start" holds the focus at start, so
    // Enter begins the walk.
    chainFocus({m_usersGuideButton, m_webSiteButton, m_emailButton, m_nextButtons[0]});
    chainFocus({m_setList, m_styleList, m_openButton, m_previousButtons[1], m_nextButtons[1]});
    chainFocus({m_lineCountButtons[0], m_lineCountButtons[1], m_lineCountButtons[2], m_alignmentButtons[0],
                m_alignmentButtons[1], m_alignmentButtons[2], m_captionEdits[0], m_captionEdits[1],
                m_captionEdits[2], m_previousButtons[2], m_nextButtons[2]});
    chainFocus({m_changeFontButton, m_previousButtons[3], m_nextButtons[3]});
    chainFocus({m_copyButton, m_saveButton, m_previousButtons[4], m_converterCredit[0], m_converterCredit[1],
                m_converterCredit[2]});
    // The credit opens its page from the keyboard too; the preview takes the
    // focus by Tab only, after the page's own controls, so that a screen
    // reader can read the button.
    m_converterCredit[2]->setFocusPolicy(Qt::StrongFocus);
    m_preview->setFocusPolicy(Qt::TabFocus);
    m_nextButtons[0]->setFocus();
    nameControls();

    // Ctrl+Tab and Ctrl+Shift+Tab change page like a header click.
    auto* nextPage = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    connect(nextPage, &QShortcut::activated, m_pages, &platform::PageControl::showNextPage);
    auto* previousPage = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this);
    connect(previousPage, &QShortcut::activated, m_pages, &platform::PageControl::showPreviousPage);
    auto* previousPageAlt = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), this);
    connect(previousPageAlt, &QShortcut::activated, m_pages, &platform::PageControl::showPreviousPage);
}
