// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "cli/DesignSource.h"

#include "library/BackgroundLimit.h"
#include "library/DoubleSizeDrawing.h"
#include "library/TemplateLibrary.h"
#include "picture/PictureLoader.h"
#include "picture/PictureSize.h"
#include "render/CaptionContrast.h"
#include "render/StyleFit.h"
#include "styles/StyleTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <utility>

namespace cli {

namespace {

const QString tooLarge = QStringLiteral("That picture is too large!");

Refusal tooLargeAsBackground(const QString& path, QSize size)
{
    return Refusal{path, QStringLiteral("%1 (%2 x %3 pixels; a background is at most %4 x %5)")
                             .arg(tooLarge)
                             .arg(size.width())
                             .arg(size.height())
                             .arg(library::largestBackground.width())
                             .arg(library::largestBackground.height())};
}

// A font of its own for each design: copies of one QFont share the cache of
// the font engine they last used, which two threads drawing at once would
// both write.
QFont separateFont(const QFont& chosen)
{
    QFont font(chosen.family());
    font.setPointSizeF(chosen.pointSizeF());
    font.setBold(chosen.bold());
    font.setItalic(chosen.italic());
    font.setUnderline(chosen.underline());
    font.setStrikeOut(chosen.strikeOut());
    return font;
}

// The style at the size and in the colour chosen, its own where none was.
render::LibraryStyle styledAsChosen(const styles::StyleSpec& entry, const ButtonChoices& choices)
{
    render::LibraryStyle style = render::LibraryStyle::own(entry);
    if (choices.buttonSize) {
        if (choices.buttonSize->width() > 0) {
            style.size.setWidth(choices.buttonSize->width());
        }
        if (choices.buttonSize->height() > 0) {
            style.size.setHeight(choices.buttonSize->height());
        }
    }
    if (choices.tint) {
        style.tint = *choices.tint;
    }
    return style;
}

} // namespace

DesignSource::DesignSource(QString applicationFolder, bool doubleSize)
    : m_applicationFolder(std::move(applicationFolder)),
      m_libraryRoot(library::libraryRoot(m_applicationFolder)),
      m_doubleSize(doubleSize ? render::DoubleSize::Drawn : render::DoubleSize::Left)
{
}

std::variant<QString, Refusal> DesignSource::backgroundFile(const ButtonChoices& choices) const
{
    if (!choices.background.isEmpty()) {
        return choices.background;
    }
    const QList<library::ButtonSet>& sets = this->sets();
    if (sets.isEmpty()) {
        return Refusal{m_libraryRoot, QStringLiteral("the template library holds no button set")};
    }
    const QString set = choices.set.isEmpty() ? sets.first().name : choices.set;
    const auto found = std::find_if(sets.begin(), sets.end(),
                                    [&set](const library::ButtonSet& each) { return each.name == set; });
    if (found == sets.end()) {
        return Refusal{m_libraryRoot + QLatin1Char('/') + set,
                       QStringLiteral("no such button set (see 'quorvelle-render list')")};
    }
    const QString& setFolder = found->folder;
    const QStringList& styles = this->styles(setFolder);
    if (styles.isEmpty()) {
        return Refusal{setFolder, QStringLiteral("the button set holds no style")};
    }
    const QString style = choices.style.isEmpty() ? styles.first() : choices.style;
    const QString styleFile = setFolder + QLatin1Char('/') + style;
    if (!styles.contains(style)) {
        return Refusal{
            styleFile,
            QStringLiteral("no such style in the set '%1' (see 'quorvelle-render list')").arg(set)};
    }
    return styleFile;
}

const QList<library::ButtonSet>& DesignSource::sets() const
{
    if (!m_sets) {
        m_sets = library::allButtonSets(m_applicationFolder);
    }
    return *m_sets;
}

const QStringList& DesignSource::styles(const QString& setFolder) const
{
    auto found = m_styles.find(setFolder);
    if (found == m_styles.end()) {
        found = m_styles.insert(setFolder, library::styles(setFolder));
    }
    return *found;
}

const picture::LoadedPicture& DesignSource::loaded(const QString& path)
{
    auto found = m_pictures.find(path);
    if (found == m_pictures.end()) {
        found = m_pictures.insert(path, m_loader.load(path));
    }
    return *found;
}

const library::IconOrRefusal& DesignSource::icon(const QString& nameOrFile)
{
    auto found = m_icons.find(nameOrFile);
    if (found == m_icons.end()) {
        found = m_icons.insert(nameOrFile, library::iconNamed(nameOrFile, m_iconTheme, m_loader));
    }
    return *found;
}

const QImage& DesignSource::doubleSizeDrawing(const QString& stylePath, const QSize& styleSize)
{
    auto found = m_doubleSizeDrawings.find(stylePath);
    if (found == m_doubleSizeDrawings.end()) {
        found = m_doubleSizeDrawings.insert(stylePath,
                                            library::loadDoubleSizeDrawing(stylePath, styleSize, m_loader));
    }
    return *found;
}

std::variant<render::ButtonDesign, Refusal> DesignSource::design(const ButtonChoices& choices)
{
    const auto file = backgroundFile(choices);
    if (const auto* refusal = std::get_if<Refusal>(&file)) {
        return *refusal;
    }
    const QString& path = std::get<QString>(file);
    if (!choices.background.isEmpty() && !m_pictures.contains(path)) {
        // Not even opened, as the loader reads none (see isPlainFile).
        if (QFileInfo::exists(path) && !picture::isPlainFile(path)) {
            return Refusal{path, picture::notAPictureFile()};
        }
        // A file that cannot be opened is no picture for a reason of its own,
        // which is the one to say.
        if (QFile opened(path); !opened.open(QIODevice::ReadOnly)) {
            return Refusal{path, opened.errorString()};
        }
        // Only a picture from disk is held to the wizard's limit; the
        // library's own styles are taken as they are, as the wizard takes
        // them. What its header says is enough to refuse it: no preview shows
        // it first here.
        if (const auto claimed = picture::headerSize(path); claimed && !library::fitsAsBackground(*claimed)) {
            return tooLargeAsBackground(path, *claimed);
        }
    }
    const picture::LoadedPicture& picture = loaded(path);
    if (picture.tooLarge) {
        // Beyond what the loader reads at all: the wizard says the same.
        return Refusal{path, QStringLiteral("%1 (%2)").arg(tooLarge, picture.error)};
    }
    if (!picture.ok()) {
        return Refusal{path,
                       picture.error.isEmpty() ? QStringLiteral("not a readable picture") : picture.error};
    }
    const QSize size = picture.image.size();
    if (!choices.background.isEmpty() && !library::fitsAsBackground(size)) {
        return tooLargeAsBackground(path, size);
    }
    // A style of the library's table is drawn by its painter; any other
    // picture, in a set folder or not, is taken as it is.
    const QFileInfo place(path);
    const styles::StyleSpec* entry =
        choices.background.isEmpty() ? styles::findStyle(place.dir().dirName(), place.fileName()) : nullptr;
    if (!entry && choices.reshapesBackground()) {
        return Refusal{path, QStringLiteral("a picture keeps its own size and colour: size, tint and fit "
                                            "grow are for the library's styles")};
    }
    render::ButtonDesign design;
    design.background = picture.image;
    if (entry) {
        design.style = styledAsChosen(*entry, choices);
    } else if (choices.background.isEmpty()) {
        // As the wizard does: a picture from disk is enlarged when needed.
        design.background2x = doubleSizeDrawing(path, size);
    }
    if (!entry) {
        design.backgroundDrawing = picture.drawing;
    }
    design.backgroundSource = choices.background.isEmpty()
                                  ? library::styleSource(place.dir().dirName(), place.fileName())
                                  : library::pictureSource(path);
    for (int line = 0; line < render::ButtonDesign::maxLines; ++line) {
        design.lines.at(line) = line < choices.lines.size() ? choices.lines.at(line) : QString();
    }
    design.lineCount = static_cast<int>(std::max<qsizetype>(1, choices.lines.size()));
    design.alignment = choices.alignment;
    design.font = separateFont(choices.font);
    design.fit = choices.fit;
    if (!choices.icon.isEmpty()) {
        const library::IconOrRefusal& found = icon(choices.icon);
        if (const auto* refusal = std::get_if<library::IconRefusal>(&found)) {
            return Refusal{choices.icon, refusal->tooLarge
                                             ? QStringLiteral("%1 (%2)").arg(tooLarge, refusal->why)
                                             : refusal->why};
        }
        design.icon = std::get<render::CaptionIcon>(found);
        design.icon->position = choices.iconPosition;
        design.icon->size = choices.iconSize;
    }
    design = render::fittedDesign(std::move(design), m_doubleSize, &m_drawings);
    design.color = choices.autoColor ? render::readableCaptionColor(design) : choices.color;
    return design;
}

} // namespace cli
