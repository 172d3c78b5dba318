// The window's layout, control by control, in twips at 15 per pixel, each
// position relative to its container: the window, the page area of tabMain
// (tab headers included) or the frame that holds the control.

#include "art/Artwork.h"
#include "links/Addresses.h"
#include "platform/ClickableLabel.h"
#include "platform/FileListBox.h"
#include "platform/PageControl.h"
#include "platform/PictureBox.h"
#include "platform/SortedComboBox.h"
#include "platform/SystemColors.h"
#include "platform/Twips.h"
#include "shell/frmMain.h"

#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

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

QGroupBox* frame(QWidget* parent, int left, int top, int width, int height, const QString& caption = {})
{
    return place(new QGroupBox(caption, parent), left, top, width, height);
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

InstructionFrames instructionFrames(QWidget* page, const QString& first, const QString& second)
{
    QGroupBox* upper = frame(page, 120, 420, 4395, 1275);
    QGroupBox* lower = frame(page, 120, 1800, 4395, 2475);
    return {upper, lower, label(upper, first, 120, 210, 4155, 435),
            label(upper, second, 120, 690, 4155, 435)};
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

void frmMain::createLayout()
{
    // Fonts the layout names that fontconfig has no alias for.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Small Fonts"), QStringLiteral("Liberation Sans"));

    setWindowTitle(QStringLiteral("Quorvelle"));
    setWindowIcon(Artwork::windowIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(msSansSerif());
    setFixedSize(px(4755), px(6375));

    tabMain = place(
        new platform::PageControl({QStringLiteral("Start"), QStringLiteral("Style"),
                                   QStringLiteral("Caption"), QStringLiteral("Font"), QStringLiteral("Save")},
                                  this),
        60, 60, 4635, 4995);

    // Page 0 "Start".
    QWidget* start = tabMain->page(0);
    Frame3 = frame(start, 120, 420, 4395, 1275);
    Frame7 = frame(start, 120, 1800, 4395, 2475);
    Picture1 = place(new platform::PictureBox(Frame3), 360, 240, 3750, 555);
    Picture1->setPicture(Artwork::titleBanner());
    lblVersion = place(new QLabel(QStringLiteral("Version x.x"), Frame3), 90, 900, 4215, 255);
    lblVersion->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblVersion->setFont(msSansSerif(true));
    Label12 = blueNote(
        Frame7,
        QStringLiteral("The Users Guide contains information about the features of this program, and "
                       "information on how to improve them."),
        120, 210, 4155, 375);
    cmdUsersGuide = button(Frame7, QStringLiteral("Users Guide"), 1530, 570, 1275, 285);
    Label13 = blueNote(
        Frame7,
        QStringLiteral("For additional information, support, and upgrades, please visit our web site."), 120,
        930, 4155, 375);
    cmdWeb = button(Frame7, QStringLiteral("Go to Web"), 540, 1260, 1275, 285);
    cmdEmail = button(Frame7, QStringLiteral("Send Email"), 2520, 1260, 1275, 285);
    cmdNext[3] = button(start, QStringLiteral("Start"), 3480, 4440, 1035, 375);
    cmdPrevious[4] = button(start, QStringLiteral("Previous"), 120, 4440, 1035, 375);
    cmdPrevious[4]->setEnabled(false);
    cmdPrevious[4]->setVisible(false);

    // Page 1 "Style".
    QWidget* style = tabMain->page(1);
    const InstructionFrames styleFrames = instructionFrames(
        style,
        QStringLiteral(
            "Select the button set and style from the lists below.  Click the open button to open a "
            "different graphic."),
        QStringLiteral("When you are happy with your selections, click on the button labeled Next."));
    frmInstructions = styleFrames.upper;
    frmBody = styleFrames.lower;
    Label1 = styleFrames.first;
    Label2 = styleFrames.second;
    cmbStyle = place(new platform::SortedComboBox(frmBody), 195, 300, 4005, 315);
    lstFiles = place(new platform::FileListBox(frmBody), 180, 660, 4035, 1260);
    cmdLoadStyle = button(frmBody, QStringLiteral("Open"), 3420, 1980, 795, 315);
    cmdPrevious[0] = button(style, QStringLiteral("Previous"), 120, 4440, 1035, 375);
    cmdNext[0] = button(style, QStringLiteral("Next"), 3480, 4440, 1035, 375);

    // Page 2 "Caption".
    QWidget* caption = tabMain->page(2);
    const InstructionFrames captionFrames = instructionFrames(
        caption,
        QStringLiteral(
            "Type your button captions in the spaces below.  Use extra spaces to offset your text to "
            "the right or left."),
        QStringLiteral("When you are happy with your selections, click on the button labeled Next."));
    Frame6 = captionFrames.upper;
    Frame5 = captionFrames.lower;
    Label6 = captionFrames.first;
    Label5 = captionFrames.second;
    cmdSingle = pictureButton(Frame5, Artwork::captionMode(Artwork::CaptionMode::Single), 420, 300, 375, 375);
    cmdDouble = pictureButton(Frame5, Artwork::captionMode(Artwork::CaptionMode::Double), 900, 300, 375, 375);
    cmdTriple =
        pictureButton(Frame5, Artwork::captionMode(Artwork::CaptionMode::Triple), 1380, 300, 375, 375);
    cmdLeftAlign =
        pictureButton(Frame5, Artwork::captionMode(Artwork::CaptionMode::Left), 2700, 300, 375, 375);
    cmdCenterAlign =
        pictureButton(Frame5, Artwork::captionMode(Artwork::CaptionMode::Center), 3180, 300, 375, 375);
    cmdRightAlign =
        pictureButton(Frame5, Artwork::captionMode(Artwork::CaptionMode::Right), 3660, 300, 375, 375);
    cmdSingle->setToolTip(QStringLiteral("One line"));
    cmdDouble->setToolTip(QStringLiteral("Two lines"));
    cmdTriple->setToolTip(QStringLiteral("Three lines"));
    cmdLeftAlign->setToolTip(QStringLiteral("Align left"));
    cmdCenterAlign->setToolTip(QStringLiteral("Centre"));
    cmdRightAlign->setToolTip(QStringLiteral("Align right"));
    cmdSingle->setEnabled(false);
    cmdCenterAlign->setEnabled(false);
    const std::array<int, 3> captionTops{900, 1440, 1980};
    for (std::size_t line = 0; line < txtCaption.size(); ++line) {
        QLineEdit* box = place(new QLineEdit(QStringLiteral("Line %1").arg(line + 1), Frame5), 180,
                               captionTops.at(line), 4035, 285);
        box->setMaxLength(50);
        box->setAlignment(Qt::AlignHCenter);
        txtCaption.at(line) = box;
    }
    for (QLineEdit* box : {txtCaption[1], txtCaption[2]}) {
        box->setEnabled(false);
        platform::setBackColor(box, platform::SystemColor::ButtonFace);
    }
    cmdPrevious[1] = button(caption, QStringLiteral("Previous"), 120, 4440, 1035, 375);
    cmdNext[1] = button(caption, QStringLiteral("Next"), 3480, 4440, 1035, 375);

    // Page 3 "Font".
    QWidget* fontPage = tabMain->page(3);
    const InstructionFrames fontFrames = instructionFrames(
        fontPage,
        QStringLiteral(
            "To select a different font or to change the attributes of the current font, select Change "
            "Font below."),
        QStringLiteral("When you are happy with your selection, click on the button labeled Next."));
    Frame9 = fontFrames.upper;
    Frame8 = fontFrames.lower;
    Label16 = fontFrames.first;
    Label15 = fontFrames.second;
    Command1 = button(Frame8, QStringLiteral("Change Font"), 1620, 1140, 1155, 405);
    cmdPrevious[2] = button(fontPage, QStringLiteral("Previous"), 120, 4440, 1035, 375);
    cmdNext[2] = button(fontPage, QStringLiteral("Next"), 3480, 4440, 1035, 375);

    // Page 4 "Save".
    QWidget* save = tabMain->page(4);
    const InstructionFrames saveFrames = instructionFrames(
        save,
        QStringLiteral(
            "Your button is complete.  The completed button is displayed in the preview box below."),
        QStringLiteral("If your happy with your button, choose one of the options below."));
    Frame1 = saveFrames.upper;
    Frame2 = saveFrames.lower;
    Label8 = saveFrames.first;
    Label9 = saveFrames.second;
    Label17 = blueNote(Frame2,
                       QStringLiteral("To copy this button to the clipboard, and later paste it into another "
                                      "application, choose Copy below."),
                       120, 300, 4155, 405);
    cmdCopy = button(Frame2, QStringLiteral("Copy"), 1680, 780, 1035, 375);
    Label18 = blueNote(Frame2,
                       QStringLiteral("To save this button for use in other applications or on the internet, "
                                      "choose Save below."),
                       120, 1440, 4155, 405);
    cmdSave = button(Frame2, QStringLiteral("Save"), 1680, 1860, 1035, 375);
    Label10 = place(new platform::ClickableLabel(QStringLiteral("Graphics Conversion By"), save), 1680, 4440,
                    2055, 195);
    Label10->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label10->setFont(smallFonts());
    Label11 = place(new platform::ClickableLabel(links::converterMakerName, save), 1680, 4620, 2055, 195);
    Label11->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    {
        QPalette palette = Label11->palette();
        palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
        Label11->setPalette(palette);
    }
    Picture2 = place(new platform::PictureBox(save), 3780, 4380, 720, 510);
    Picture2->setPicture(Artwork::converterLogo());
    const QCursor hand(QPixmap::fromImage(Artwork::handCursor()), Artwork::handHotSpot.x(),
                       Artwork::handHotSpot.y());
    for (QWidget* credit :
         {static_cast<QWidget*>(Label10), static_cast<QWidget*>(Label11), static_cast<QWidget*>(Picture2)}) {
        credit->setCursor(hand);
    }
    cmdPrevious[5] = button(save, QStringLiteral("Previous"), 120, 4440, 1035, 375);

    // The preview frame, on no page and always visible.
    Frame10 = frame(this, 60, 5100, 4635, 1215, QStringLiteral("Preview"));
    picButton = place(new platform::PictureBox(Frame10), 1560, 420, 1500, 450);
    picButton->setPicture(Artwork::defaultPreviewPicture());
    picButton->setLeftTwips(1560);
    picButton->setTopTwips(420);
    QFont captionFont(QStringLiteral("Arial"));
    captionFont.setPointSizeF(8.25);
    captionFont.setBold(true);
    picButton->setDrawFont(captionFont);
    picButton->setForeColor(Qt::black);

    // Keyboard: on each page the working controls from top to bottom, then
    // the way back and the way on; "Start" holds the focus at start, so
    // Enter begins the walk.
    chainFocus({cmdUsersGuide, cmdWeb, cmdEmail, cmdNext[3]});
    chainFocus({cmbStyle, lstFiles, cmdLoadStyle, cmdPrevious[0], cmdNext[0]});
    chainFocus({cmdSingle, cmdDouble, cmdTriple, cmdLeftAlign, cmdCenterAlign, cmdRightAlign, txtCaption[0],
                txtCaption[1], txtCaption[2], cmdPrevious[1], cmdNext[1]});
    chainFocus({Command1, cmdPrevious[2], cmdNext[2]});
    chainFocus({cmdCopy, cmdSave, cmdPrevious[5]});
    cmdNext[3]->setFocus();

    // Ctrl+Tab and Ctrl+Shift+Tab change page like a header click.
    auto* nextPage = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    connect(nextPage, &QShortcut::activated, tabMain, &platform::PageControl::showNextPage);
    auto* previousPage = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this);
    connect(previousPage, &QShortcut::activated, tabMain, &platform::PageControl::showPreviousPage);
    auto* previousPageAlt = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), this);
    connect(previousPageAlt, &QShortcut::activated, tabMain, &platform::PageControl::showPreviousPage);
}
