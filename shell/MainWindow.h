// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "library/picture/PictureLoader.h"
#include "platform/SharedDialog.h"
#include "platform/ThreadOwned.h"
#include "render/Backdrop.h"
#include "render/ButtonDesign.h"
#include "render/ButtonRenderer.h"
#include "render/CaptionContrast.h"

#include <QWidget>
#include <array>
#include <optional>

class ButtonPreview;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace platform {
class FileListBox;
class PageControl;
class ImageBox;
class SortedComboBox;
} // namespace platform

// The wizard's one window. It holds the button being made as one
// ButtonDesign: every control edits that design and asks for one redraw, the
// preview shows the renderer's image of it, and the caption buttons' enabled
// states follow from it. Controls carry object names (setList, preview,
// captionEdit1, ...) so tests and tools can find them.
class MainWindow : public QWidget
{
    Q_OBJECT
public:
    // applicationFolder holds Template/, the converter and the guide; tests
    // pass a folder of their own.
    explicit MainWindow(const QString& applicationFolder);
    ~MainWindow() override;

    // Fills the set list from the library, selects the first style, and shows
    // the window centered on the screen.
    void start();

    const QString& applicationFolder() const { return m_applicationFolder; }

    const render::ButtonDesign& design() const { return m_design; }
    // Takes a whole design: the controls follow it and the preview is redrawn.
    void setDesign(const render::ButtonDesign& design);

    // The shared Open, Save and Font dialog: what one use leaves, the next
    // starts from.
    platform::SharedDialog& sharedDialog() { return m_dialog; }

public slots:
    void nextPage();
    void previousPage();

    // The Style page.
    void chooseSet();
    void chooseStyle();
    void openPicture();

    // The Caption and Font pages.
    void setLineCount(int lineCount);
    void setAlignment(render::Alignment alignment);
    void setCaptionLine(int line, const QString& text);
    void changeFont();

    // The Save page.
    void saveButton();
    void copyButton();

    // The preview's menu: the button at double size and in every state, and
    // what the preview lays it on.
    void copyDoubleSize();
    void saveDoubleSize();
    // Normal, hover, pressed and disabled, one file each: home.png,
    // home-hover.png, home-pressed.png, home-disabled.png.
    void saveAllStates();
    // The button in every state at 1x and 2x with its CSS and page, into a
    // chosen folder.
    void saveForWeb();
    void setBackdrop(render::Backdrop backdrop);

    // The guide, the web site and e-mail on the Start page; the converter
    // credit (label, name and logo) on the Save page.
    void openUsersGuide();
    void openWebSite();
    void sendEmail();
    void openConverterSite();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void createLayout();
    // Accessible names and descriptions (accessibility.cpp).
    void nameControls();
    // The preview's description follows the caption.
    void describePreview();
    void connectControls();
    void pageChanged();
    // The line-count and alignment buttons and the caption boxes as the
    // design says.
    void showDesignState();
    // "That picture is too large!", then the first style of the texture set;
    // false when the fallback cannot be done (no such set, or too few styles).
    bool fallBackFromTooLarge();
    // The whole button, as Save writes it and Copy copies it.
    QImage finishedButton();
    // Renders the design into the preview and centers the preview.
    void redraw();
    // The warning sign in the preview frame's title row, shown while a
    // caption line is hard to read, holds a character no font can draw, or
    // is cut off by the button's edge; its tip says which.
    void showContrast();
    void showPreviewMenu(const QPoint& at);
    void createPreviewMenu();
    // The Save dialog, titled title, from what the shared dialog holds; the
    // chosen path, or none when canceled or of a format not supported (said
    // so).
    std::optional<QString> chooseSaveTarget(const QString& title);
    // The Save dialog proposing proposedName, then the checks and the
    // converter of the Save page, for one image.
    void saveThroughConverter(const QImage& image, const QString& proposedName, const QString& title);
    // image written to target by the converter; an empty string, or why not.
    QString convert(const QImage& image, const QString& target);

    QString m_applicationFolder;
    render::ButtonDesign m_design;
    render::ButtonRenderer m_renderer;
    render::ContrastChecker m_contrast;
    // The design as last rendered whole: what the preview shows, Save writes
    // and Copy copies. Null while the preview shows part of a large picture.
    QImage m_button;
    platform::SharedDialog m_dialog;
    // For styles and Open, warmed up after the first paint. On a thread of
    // its own, as the metafile helper it keeps ready is bound to the thread
    // that started it and Open must not hold up the window.
    platform::ThreadOwned<picture::PictureLoader> m_pictures;
    bool m_warmedUp = false;

    platform::PageControl* m_pages = nullptr;
    QGroupBox* m_previewFrame = nullptr;
    ButtonPreview* m_preview = nullptr;
    QLabel* m_contrastWarning = nullptr;
    QMenu* m_previewMenu = nullptr;
    // Per page, the way on (none on Save) and the way back (hidden on Start).
    std::array<QPushButton*, 5> m_nextButtons{};
    std::array<QPushButton*, 5> m_previousButtons{};

    QLabel* m_version = nullptr;
    QPushButton* m_usersGuideButton = nullptr;
    QPushButton* m_webSiteButton = nullptr;
    QPushButton* m_emailButton = nullptr;

    platform::SortedComboBox* m_setList = nullptr;
    platform::FileListBox* m_styleList = nullptr;
    QPushButton* m_openButton = nullptr;

    // One, two and three lines; left, center and right, in Alignment's order.
    std::array<QPushButton*, 3> m_lineCountButtons{};
    std::array<QPushButton*, 3> m_alignmentButtons{};
    std::array<QLineEdit*, 3> m_captionEdits{};

    QPushButton* m_changeFontButton = nullptr;

    QPushButton* m_copyButton = nullptr;
    QPushButton* m_saveButton = nullptr;
    std::array<QWidget*, 3> m_converterCredit{};
};
