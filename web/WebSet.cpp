// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "web/WebSet.h"

#include "vector/ButtonSvg.h"
#include "web/CornerRadius.h"
#include "web/SetPage.h"
#include "web/WebNames.h"
#include "web/WebStyleSheet.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace web {

namespace {

using render::ButtonState;

QString captionText(const render::ButtonDesign& design, const QString& name)
{
    QStringList lines;
    for (int line = 0; line < design.lineCount; ++line) {
        if (const QString text = design.lines.at(line).simplified(); !text.isEmpty()) {
            lines.append(text);
        }
    }
    // A button needs a name a screen reader can say.
    return lines.isEmpty() ? name.simplified() : lines.join(QLatin1Char(' '));
}

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    return writer.write(image) ? bytes : QByteArray();
}

// The button in a state as SVG; empty when it cannot be written.
QByteArray svgBytes(const render::ButtonDesign& design, ButtonState state)
{
    auto svg = vector::buttonSvg(design, state);
    return std::holds_alternative<QByteArray>(svg) ? std::get<QByteArray>(std::move(svg)) : QByteArray();
}

// The pictures of one button, in the order of setFileNames; empty when one
// could not be drawn.
QList<SetFile> pictures(const WebButton& button, const render::ButtonDesign& design)
{
    QList<SetFile> files;
    for (const ButtonState state : render::buttonStates()) {
        for (const int scale : pictureScales(button)) {
            const QByteArray bytes = button.vector
                                         ? svgBytes(design, state)
                                         : pngBytes(render::renderButtonState(design, state, scale));
            if (bytes.isEmpty()) {
                return {};
            }
            files.append({pictureFileName(button, state, scale), bytes});
        }
    }
    return files;
}

} // namespace

QString singleButtonName(const render::ButtonDesign& design)
{
    const QString first = design.lines.front().trimmed();
    return first.isEmpty() ? QStringLiteral("button") : first;
}

std::optional<QString> classPrefixProblem(const QString& prefix)
{
    if (std::any_of(prefix.begin(), prefix.end(), [](QChar c) { return c.isSpace(); })) {
        return QStringLiteral("a class prefix cannot hold white space");
    }
    return std::nullopt;
}

WebButtonNames::WebButtonNames(const QString& classPrefix)
    : m_classPrefix(classPrefix.normalized(QString::NormalizationForm_C))
{
}

std::variant<WebButton, WebSetRefusal> WebButtonNames::add(const NamedDesign& named)
{
    WebButton button;
    button.name = named.name;
    const QString nameClass = className(named.name);
    button.className = m_classPrefix + nameClass;
    button.fileBase = fileBaseName(named.name);
    if (nameClass.isEmpty() || button.fileBase.isEmpty()) {
        return WebSetRefusal{named.name, QStringLiteral("the name leaves no file name or class")};
    }
    const QString fileKey = button.fileBase.toCaseFolded();
    if (const auto other = m_nameOfFile.constFind(fileKey); other != m_nameOfFile.constEnd()) {
        return WebSetRefusal{
            named.name,
            QStringLiteral("its pictures would have the same names as those of '%1'").arg(*other)};
    }
    if (const auto other = m_nameOfClass.constFind(button.className); other != m_nameOfClass.constEnd()) {
        return WebSetRefusal{named.name, QStringLiteral("its class would be that of '%1'").arg(*other)};
    }
    m_nameOfFile.insert(fileKey, named.name);
    m_nameOfClass.insert(button.className, named.name);
    button.caption = captionText(named.design, named.name);
    button.source = named.design.backgroundSource;
    button.size = named.design.background.size();
    button.cornerRadius = cornerRadius(named.design.background);
    return button;
}

std::variant<QList<WebButton>, WebSetRefusal> webButtons(const QList<NamedDesign>& designs,
                                                         const QString& classPrefix, SetPictures pictures)
{
    if (const auto problem = classPrefixProblem(classPrefix)) {
        return WebSetRefusal{classPrefix, *problem};
    }
    QList<WebButton> buttons;
    WebButtonNames names(classPrefix);
    for (const NamedDesign& named : designs) {
        auto button = names.add(named);
        if (auto* refused = std::get_if<WebSetRefusal>(&button)) {
            return std::move(*refused);
        }
        buttons.append(std::get<WebButton>(std::move(button)));
        buttons.last().vector = pictures == SetPictures::Svg;
    }
    return buttons;
}

QStringList setFileNames(const QList<WebButton>& buttons)
{
    QStringList names;
    for (const WebButton& button : buttons) {
        for (const ButtonState state : render::buttonStates()) {
            for (const int scale : pictureScales(button)) {
                names.append(pictureFileName(button, state, scale));
            }
        }
    }
    return names + QStringList{styleSheetFileName, pageFileName};
}

std::variant<QList<SetFile>, WebSetRefusal> drawWebSet(const QList<NamedDesign>& designs,
                                                       const QString& folder, int threads,
                                                       const std::function<bool()>& stopRequested,
                                                       const std::function<void(qsizetype)>& drawnOne,
                                                       const QString& classPrefix, SetPictures kind)
{
    const auto made = webButtons(designs, classPrefix, kind);
    if (const auto* refused = std::get_if<WebSetRefusal>(&made)) {
        return *refused;
    }
    const QList<WebButton>& buttons = std::get<QList<WebButton>>(made);

    // Each button on one thread, all of its pictures: its design's font is
    // used by no other thread.
    std::vector<QList<SetFile>> drawn(static_cast<std::size_t>(designs.size()));
    std::atomic<qsizetype> next{0};
    std::atomic<bool> stopped{false};
    std::mutex tellingLock;
    qsizetype drawnCount = 0;
    const auto work = [&] {
        for (qsizetype at = next++; at < designs.size(); at = next++) {
            if (stopped || (stopRequested && stopRequested())) {
                stopped = true;
                return;
            }
            drawn[static_cast<std::size_t>(at)] = pictures(buttons.at(at), designs.at(at).design);
            if (drawnOne) {
                const std::lock_guard telling(tellingLock);
                drawnOne(++drawnCount);
            }
        }
    };
    {
        std::vector<std::jthread> helpers;
        for (int helper = 1; helper < std::min<qsizetype>(threads, designs.size()); ++helper) {
            helpers.emplace_back(work);
        }
        work();
    }
    if (stopped) {
        return WebSetRefusal{folder, QStringLiteral("stopped before the set was drawn"), true};
    }
    QList<SetFile> files;
    for (qsizetype at = 0; at < designs.size(); ++at) {
        if (drawn[static_cast<std::size_t>(at)].isEmpty()) {
            return WebSetRefusal{
                QDir(folder).filePath(pictureFileName(buttons.at(at), ButtonState::Normal, 1)),
                QStringLiteral("the button could not be drawn")};
        }
        files += drawn[static_cast<std::size_t>(at)];
    }
    files.append({styleSheetFileName, styleSheet(buttons).toUtf8()});
    files.append({pageFileName, page(buttons).toUtf8()});
    return files;
}

} // namespace web
