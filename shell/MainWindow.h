// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "output/ExportManager.h"
#include "platform/SharedDialog.h"
#include "render/Backdrop.h"
#include "render/ButtonDesign.h"
#include "render/ButtonRenderer.h"
#include "render/CaptionContrast.h"
#include "shell/DesignSession.h"

#include <QWidget>

class ButtonPreview;
class PreviewBackdrop;
class CaptionPage;
class FontPage;
class QGroupBox;
class QToolButton;
class QMenu;
class SavePage;
class StartPage;
class StylePage;
class WizardPage;

namespace platform {
class PageControl;
}

// The wizard's one window: the page control with its five pages, each of
// which edits the one DesignSession, and below them the preview of the
// button, its menu and the warning sign of a caption hard to read. Each
// change of the design redraws the preview once. Controls carry object names
// (setList, preview, captionEdit1, ...) so tests and tools can find them.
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

    const QString& applicationFolder() const { return m_session.applicationFolder(); }

    DesignSession& session() { return m_session; }
    const render::ButtonDesign& design() const { return m_session.design(); }
    // Takes a whole design: the controls follow it and the preview is redrawn.
    void setDesign(const render::ButtonDesign& design) { m_session.setDesign(design); }

    // The shared Open, Save and Font dialog: what one use leaves, the next
    // starts from.
    platform::SharedDialog& sharedDialog() { return m_dialog; }

public slots:
    void nextPage();
    void previousPage();

    // What the pages' controls do, for tests and tools to call directly.
    void chooseSet();
    void openPicture();
    void setLineCount(int lineCount) { m_session.setLineCount(lineCount); }
    void setAlignment(render::Alignment alignment) { m_session.setAlignment(alignment); }
    void setCaptionLine(int line, const QString& text) { m_session.setCaptionLine(line, text); }
    void changeFont();

    // The Save page, and the preview's menu: every way out goes through the
    // export manager, and what it reports is shown here.
    void saveButton();
    void copyButton();
    void copyDoubleSize();
    void saveDoubleSize();
    void saveAllStates();
    void saveForWeb();
    void saveForWebAsSvg();
    void setBackdrop(render::Backdrop backdrop);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void createLayout();
    // Connects a page's ways back and on once it is built.
    void pageBuilt(WizardPage& page);
    void createPreviewMenu();
    void showPreviewMenu(const QPoint& at);
    void pageChanged();
    // The whole button, as Save writes it and Copy copies it.
    QImage finishedButton();
    // The design as the ways out draw it, a style's 2x drawing included.
    render::ButtonDesign exportedDesign() { return m_session.drawnDesign(render::DoubleSize::Drawn); }
    // Renders the design into the preview and centers the preview.
    void redraw();
    // The warning sign in the preview frame's title row, shown while a
    // caption line is hard to read, holds a character no font can draw, or
    // is cut off by the button's edge; its tip says which.
    void showContrast();
    // The sign's words in a message, for a keyboard or a screen reader.
    void showCaptionWarning();
    // The preview's description follows the caption.
    void describePreview();
    // What a way out reported, said in a message box.
    void tell(const output::ExportReport& report);

    platform::SharedDialog m_dialog;
    DesignSession m_session;
    output::ExportManager m_exports;
    render::ButtonRenderer m_renderer;
    render::ContrastChecker m_contrast;
    // The design as last drawn (see DesignSession::drawnDesign), which the
    // warnings and the preview's description judge.
    render::ButtonDesign m_drawn;
    // The design as last rendered whole: what the preview shows, Save writes
    // and Copy copies. Null while the preview shows part of a large picture.
    QImage m_button;
    bool m_warmedUp = false;

    platform::PageControl* m_pages = nullptr;
    StartPage* m_startPage = nullptr;
    StylePage* m_stylePage = nullptr;
    CaptionPage* m_captionPage = nullptr;
    FontPage* m_fontPage = nullptr;
    SavePage* m_savePage = nullptr;
    QGroupBox* m_previewFrame = nullptr;
    ButtonPreview* m_preview = nullptr;
    PreviewBackdrop* m_previewBackdrop = nullptr;
    QToolButton* m_contrastWarning = nullptr;
    QMenu* m_previewMenu = nullptr;
};
