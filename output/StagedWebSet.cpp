// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "output/StagedWebSet.h"

#include "converter/AtomicReplace.h"
#include "converter/Failure.h"
#include "converter/TargetFile.h"
#include "converter/TargetFormat.h"
#include "web/SetPage.h"
#include "web/WebStyleSheet.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace output {

QStringList pictureNames(const web::WebButton& button)
{
    QStringList names;
    for (const render::ButtonState state : render::buttonStates()) {
        for (const int scale : web::pictureScales(button)) {
            names.append(web::pictureFileName(button, state, scale));
        }
    }
    return names;
}

OutputSet webPictures(const std::optional<vector::SvgOptions>& svg)
{
    OutputSet outputs;
    outputs.states = QList<render::ButtonState>(render::buttonStates().begin(), render::buttonStates().end());
    outputs.scales = QList<int>(std::begin(web::webScales), std::end(web::webScales));
    outputs.format = *conv32::formatForTarget(".png");
    outputs.svg = svg;
    if (svg) {
        outputs.scales = {1};
    }
    return outputs;
}

StagedWebSet::StagedWebSet(const QString& folder)
    : m_folder(folder), m_staging(QDir(folder).filePath(QStringLiteral(".quorvelle-web-XXXXXX")))
{
}

QString StagedWebSet::stagedBase(const web::WebButton& button) const
{
    return QDir(m_staging.path()).filePath(button.fileBase);
}

QString StagedWebSet::targetPath(const QString& name) const
{
    return QDir(m_folder).filePath(name);
}

QString StagedWebSet::targetOfStaged(const QString& stagedPath) const
{
    return targetPath(QFileInfo(stagedPath).fileName());
}

std::optional<Refusal> StagedWebSet::unreplaceable(const QString& name) const
{
    const QString path = targetPath(name);
    try {
        conv32::replaceableTarget(conv32::resolveTarget(QFile::encodeName(path).toStdString()));
    } catch (const conv32::Failure& failure) {
        return Refusal{path, QString::fromStdString(failure.what())};
    }
    return std::nullopt;
}

bool StagedWebSet::startTexts()
{
    return open(m_styleSheet, web::styleSheetFileName) && open(m_page, web::pageFileName) &&
           append(m_styleSheet, web::styleSheetHead()) && append(m_page, web::pageHead());
}

bool StagedWebSet::addToTexts(const web::WebButton& button)
{
    if (!m_captionSelectors.isEmpty()) {
        m_captionSelectors += ",\n";
    }
    m_captionSelectors += web::captionSelector(button).toUtf8();
    m_vector = button.vector;
    return append(m_styleSheet, web::buttonStyle(button)) && append(m_page, web::pageSection(button));
}

bool StagedWebSet::endTexts()
{
    const bool ended = append(m_styleSheet, web::styleSheetEnd(QString::fromUtf8(m_captionSelectors))) &&
                       append(m_page, web::pageEnd()) && close(m_styleSheet) && close(m_page);
    m_captionSelectors.clear();
    return ended;
}

std::optional<Refusal> StagedWebSet::moveIntoPlace(const QStringList& fileBases, const QStringList& others,
                                                   int threads) const
{
    QStringList pictures;
    for (const QString& fileBase : fileBases) {
        web::WebButton button;
        button.fileBase = fileBase;
        button.vector = m_vector;
        pictures += pictureNames(button);
    }
    if (const auto refused = moveOnThreads(pictures, threads)) {
        return refused;
    }
    return moveOnThreads(others, 1);
}

std::optional<Refusal> StagedWebSet::moveOnThreads(const QStringList& names, int threads) const
{
    // A rename over a file costs the kernel more than one to a new name (the
    // new data flushed, the old file freed), and those work on several
    // threads side by side. The names are taken in order; after a failure no
    // thread takes another, and the first failing name in order is said.
    const qsizetype movers = std::clamp<qsizetype>(threads, 1, std::max<qsizetype>(1, names.size()));
    std::atomic<qsizetype> next{0};
    std::atomic<bool> failed{false};
    std::mutex firstFailure;
    qsizetype failedAt = names.size();
    std::optional<Refusal> refusal;
    const auto moveNames = [&] {
        for (qsizetype at = next++; at < names.size() && !failed; at = next++) {
            if (auto refused = move(names.at(at))) {
                failed = true;
                const std::lock_guard lock(firstFailure);
                if (at < failedAt) {
                    failedAt = at;
                    refusal = std::move(refused);
                }
            }
        }
    };
    {
        std::vector<std::jthread> others;
        for (qsizetype mover = 1; mover < movers; ++mover) {
            others.emplace_back(moveNames);
        }
        moveNames();
    }
    return refusal;
}

std::optional<Refusal> StagedWebSet::move(const QString& name) const
{
    const QString target = targetPath(name);
    try {
        conv32::moveFileAtomically(QFile::encodeName(QDir(m_staging.path()).filePath(name)).toStdString(),
                                   QFile::encodeName(target).toStdString());
    } catch (const conv32::Failure& failure) {
        return Refusal{target, QString::fromStdString(failure.what())};
    }
    return std::nullopt;
}

bool StagedWebSet::open(QFile& file, const QString& name)
{
    file.setFileName(QDir(m_staging.path()).filePath(name));
    return file.open(QIODevice::WriteOnly) || failed(file);
}

bool StagedWebSet::append(QFile& file, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return file.write(bytes) == bytes.size() || failed(file);
}

bool StagedWebSet::close(QFile& file)
{
    const bool flushed = file.flush();
    file.close();
    return flushed || failed(file);
}

bool StagedWebSet::failed(const QFile& file)
{
    if (!m_textProblem) {
        m_textProblem = Refusal{targetPath(QFileInfo(file.fileName()).fileName()), file.errorString()};
    }
    return false;
}

} // namespace output
