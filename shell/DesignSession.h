// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "picture/PictureLoader.h"
#include "platform/ThreadOwned.h"
#include "render/ButtonDesign.h"
#include "render/StyleFit.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <future>
#include <optional>
#include <utility>

// The button being made and where its background came from: the one design
// every page edits, the set whose styles are listed and the style chosen
// from them. The pages' controls are views of it: each edit of the design
// emits changed() once, and listing styles or choosing another one emits
// choiceChanged(). Choosing the style already chosen does nothing.
class DesignSession : public QObject
{
    Q_OBJECT
public:
    // applicationFolder holds Template/, the template library.
    explicit DesignSession(const QString& applicationFolder, QObject* parent = nullptr);
    ~DesignSession() override;

    const QString& applicationFolder() const { return m_applicationFolder; }
    QString libraryRoot() const;

    const render::ButtonDesign& design() const { return m_design; }
    // A whole design; its line count is kept to 1 to 3.
    void setDesign(const render::ButtonDesign& design);
    void setLineCount(int lineCount);
    void setAlignment(render::Alignment alignment);
    // line 0, 1 or 2.
    void setCaptionLine(int line, const QString& text);
    void setCaptionFont(const QFont& font, const QColor& color);
    // The icon beside the caption, none for none; its position is kept
    // from the icon before, so that choosing another keeps where it stands.
    void setIcon(const std::optional<render::CaptionIcon>& icon);
    void setIconPosition(render::IconPosition position);
    // A picture as the background, with its drawing at twice the size where
    // it has one (else the renderer enlarges it when needed), where it came
    // from, as render::ButtonDesign names it, and the library style it is,
    // where it is one: its painter then draws the other states; a
    // metafile's drawing as vectors, where it has one.
    void setBackground(const QImage& picture, const QImage& doubleSize = {}, const QString& source = {},
                       const std::optional<render::LibraryStyle>& style = std::nullopt,
                       const std::optional<render::VectorDrawing>& drawing = std::nullopt);

    // A library style's size, each side kept to what a style can be drawn
    // at, and its tint; nothing for a picture, which is never resized.
    void setStyleLook(const QSize& size, const QColor& tint);
    // The library style's own size and colour again.
    void resetStyleLook();
    void setFit(render::Fit fit);

    // The design as it is drawn: a library style at its size and tint and
    // fitted to the caption (see render::fittedDesign); the library's own
    // pictures as loaded while the style keeps its own look and clips. A
    // picture from disk is shown as it is, whatever the fit: the Style page
    // offers none for it. doubleSize says whether a style's 2x drawing is
    // made, which only a scale of 2 needs.
    render::ButtonDesign drawnDesign(render::DoubleSize doubleSize);

    // The folder whose styles are listed, its styles, and the index of the
    // chosen one (-1 for none).
    const QString& styleFolder() const { return m_styleFolder; }
    const QStringList& styles() const { return m_styles; }
    int chosenStyle() const { return m_chosenStyle; }

    // Lists the styles of the library's set and chooses its first; a set
    // without styles leaves the background that stands.
    void chooseSet(const QString& set);

    // A style chosen whose pictures are still being read on the loader's
    // thread; empty when there is nothing to load.
    struct PendingStyle
    {
        using Pictures = std::pair<picture::LoadedPicture, QImage>; // and its double size
        QString set;
        QString style;
        std::future<Pictures> pictures;
    };
    // chooseSet() and chooseStyle() in two halves, so that the caller can go
    // on while the pictures are read: the first lists and chooses, the second
    // makes the style the background. Nothing else may change the session
    // between them.
    [[nodiscard]] PendingStyle startChoosingSet(const QString& set);
    [[nodiscard]] PendingStyle startChoosingStyle(int index);
    void takeStyle(PendingStyle pending);
    // Lists the styles of folder, choosing none.
    void listStyles(const QString& folder);
    // Chooses the listed style at index and loads it as the background; an
    // unreadable style keeps the background that stands. -1 chooses none.
    void chooseStyle(int index);

    // The picture loader, for styles and Open. On a thread of its own, as the
    // metafile helper it keeps ready is bound to the thread that started it
    // and Open must not hold up the window.
    platform::ThreadOwned<picture::PictureLoader>& pictures() { return m_pictures; }

signals:
    void changed();
    void choiceChanged();

private:
    void change(const render::ButtonDesign& design);

    QString m_applicationFolder;
    render::ButtonDesign m_design;
    QString m_styleFolder;
    QStringList m_styles;
    int m_chosenStyle = -1;
    platform::ThreadOwned<picture::PictureLoader> m_pictures;
    // A keystroke under a size or tint of the user's redraws no style.
    render::StyleDrawings m_drawings;
};
