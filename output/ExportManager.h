// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "render/ButtonDesign.h"
#include "web/WebSet.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <optional>

class QWidget;

namespace platform {
class SharedDialog;
}

namespace output {

// How one way out ended, for the window to tell the user: nothing for a
// cancel, else message under "Saved" or "Not Saved".
struct ExportReport
{
    enum class Outcome {
        Canceled, // nothing written, nothing to say
        Saved,
        Declined, // the user would not overwrite what stands
        Failed,   // refused or failed, message says why
    };
    Outcome outcome = Outcome::Canceled;
    QString message;
};

// Every way the button leaves the wizard: saved through the converter (as
// it is, at double size, in every state), saved as a set for a web page, and
// copied to the clipboard. It asks for the target through the shared dialog
// (which remembers the last name for the next save) and asks the one
// overwrite question; everything else it reports.
class ExportManager
{
public:
    // The converter is conv32 in applicationFolder; parent owns the dialogs
    // and the question.
    ExportManager(QWidget* parent, platform::SharedDialog& dialog, const QString& applicationFolder);

    // The finished button, proposing the name last saved; an SVG target is
    // written from the design by the program itself.
    ExportReport save(const QImage& button, const render::ButtonDesign& design);
    // The button at twice its size, proposing the last name marked "@2x".
    ExportReport saveDoubleSize(const render::ButtonDesign& design);
    // Normal, hover, pressed and disabled, one file each beside the chosen
    // one: home.png, home-hover.png, home-pressed.png, home-disabled.png.
    ExportReport saveAllStates(const render::ButtonDesign& design);
    // Every state at 1x and 2x with its CSS and page, into a chosen folder;
    // or every state as one SVG each.
    ExportReport saveForWeb(const render::ButtonDesign& design,
                            web::SetPictures pictures = web::SetPictures::Png);

    static void copy(const QImage& button);
    static void copyDoubleSize(const render::ButtonDesign& design);

    // How long the converter may take for one file.
    static constexpr std::chrono::seconds converterTimeout{30};

private:
    // The Save dialog, titled title, proposing proposedName; the chosen path,
    // or a report: canceled, or a format that is not supported.
    struct Target
    {
        std::optional<QString> path;
        ExportReport report;
    };
    Target chooseTarget(const QString& title, const QString& proposedName);
    // Saves to a chosen file, proposing proposedName: write makes the file
    // at the path it is given, and returns why not where it cannot.
    ExportReport saveChosen(const std::function<QString(const QString&)>& write, const QString& proposedName,
                            const QString& title);
    // The one overwrite question; true when the user says Yes.
    bool mayOverwrite(const QString& question);
    // image written to target by the converter; an empty string, or why not.
    QString convert(const QImage& image, const QString& target) const;

    QWidget* m_parent;
    platform::SharedDialog& m_dialog;
    QString m_converter;
};

} // namespace output
