#include "output/BusyCursor.h"
#include "output/ConverterRun.h"
#include "output/SaveTarget.h"
#include "output/ScratchFolder.h"
#include "platform/BitmapWriter.h"
#include "platform/MessageBox.h"
#include "platform/PictureBox.h"
#include "shell/frmMain.h"

#include <QFileInfo>

using namespace std::chrono_literals;

namespace {

constexpr int hideReadOnly = 4;
constexpr auto converterTimeout = 30s;

// Why a converter run produced no file, in the user's words.
QString converterFailure(const output::ConverterResult& result, const QString& converter)
{
    using Outcome = output::ConverterResult::Outcome;
    switch (result.outcome) {
    case Outcome::Missing:
        return QStringLiteral("The converter program was not found:\n%1").arg(converter);
    case Outcome::NotStarted:
        return QStringLiteral("The converter program could not be started:\n%1").arg(result.reason);
    case Outcome::TimedOut:
        return QStringLiteral("The converter did not finish within %1 seconds and was stopped.")
            .arg(std::chrono::seconds(converterTimeout).count());
    case Outcome::Failed:
    case Outcome::Succeeded:
        break;
    }
    if (!result.reason.isEmpty()) {
        return QStringLiteral("The converter failed:\n%1").arg(result.reason);
    }
    return QStringLiteral("The converter failed with exit status %1.").arg(result.exitCode);
}

} // namespace

void frmMain::cmdSave_Click()
{
    using platform::MsgBox;
    namespace msgbox = platform::msgbox;
    const QString notSaved = QStringLiteral("Not Saved");
    const auto refuse = [&](const QString& why) { MsgBox(this, why, msgbox::exclamation, notSaved); };

    dlgMain.cancelError = true;
    dlgMain.dialogTitle = QStringLiteral("Save Button");
    dlgMain.flags = hideReadOnly;
    dlgMain.filter = output::saveFilter();
    dlgMain.filterIndex = 2;
    if (!dlgMain.showSave(this)) {
        return; // cancelled: nothing written, nothing said
    }
    const QString target = dlgMain.fileName;
    const QString found = output::existingFileName(target).toUpper();

    if (!output::hasSupportedExtension(target)) {
        refuse(QStringLiteral("That file format is not supported!"));
        return;
    }
    if (!found.isEmpty() && dlgMain.fileTitle.toUpper() == found) {
        if (MsgBox(this, QStringLiteral("The file already exists, do you want to overwrite it?"),
                   msgbox::yesNo, QStringLiteral("Overwrite File")) != msgbox::yes) {
            MsgBox(this, QStringLiteral("The button was NOT saved!"), msgbox::okOnly, notSaved);
            return;
        }
    }

    // Made after the dialog has closed, with a fresh name: the chosen target
    // can never be the temporary bitmap. Removed on every way out.
    const output::ScratchFolder scratch;
    if (!scratch.isValid()) {
        refuse(QStringLiteral("No temporary folder could be made:\n%1").arg(scratch.errorString()));
        return;
    }
    const QString bitmap = scratch.filePath(QStringLiteral("temp.bmp"));
    if (const QString why = platform::writeBitmap(picButton->image(), bitmap); !why.isEmpty()) {
        refuse(QStringLiteral("The temporary bitmap could not be written:\n%1").arg(why));
        return;
    }

    const QString converter = applicationFolder() + QStringLiteral("/conv32");
    output::ConverterResult result;
    {
        const output::BusyCursor busy;
        result = output::runConverter(converter, bitmap, target, converterTimeout);
    }
    if (result.outcome != output::ConverterResult::Outcome::Succeeded) {
        refuse(converterFailure(result, converter));
        return;
    }
    if (!QFileInfo(target).isFile()) {
        refuse(QStringLiteral("The converter reported success but wrote no file:\n%1").arg(target));
        return;
    }
    MsgBox(this, QStringLiteral("The button has been saved!"), msgbox::okOnly, QStringLiteral("Saved"));
}
