// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "platform/MessageBox.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>

namespace platform {

struct MessageRequest
{
    QString text;
    QString title; // as shown, the application title when none was given
    MessageStyle style = MessageStyle::Plain;
};

struct FileRequest
{
    enum class Kind { Open, Save };
    Kind kind = Kind::Open;
    QString title;
    QStringList filters; // "Description (*.ext)" entries, in order
    int filterIndex = 1; // 1-based, as the dialog counts
    QString fileName;    // proposed name, may be empty
};

// A folder to choose, starting in folder (may be empty).
struct FolderRequest
{
    QString title;
    QString folder;
};

struct FileAnswer
{
    QString fileName;    // full path as the dialog returns it
    int filterIndex = 1; // the entry in force when the dialog closed
};

struct FontChoice
{
    QString family;
    float pointSize = 8.25f;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    QColor color = Qt::black;
};

// A colour to choose, starting from initial.
struct ColorRequest
{
    QString title;
    QColor initial;
};

// The one place where the program meets the user outside its own window:
// message boxes, the file, folder, font and colour dialogs, and handing an address or a
// document to the desktop. Normally the real dialogs and desktop services
// answer; tests install a scripted stand-in so the real handlers run without
// ever blocking.
class DialogSeam
{
public:
    virtual ~DialogSeam() = default;

    virtual MessageAnswer messageBox(const MessageRequest& request) = 0;
    // nullopt when the dialog is canceled.
    virtual std::optional<FileAnswer> fileDialog(const FileRequest& request) = 0;
    // The full path of an existing folder; nullopt when canceled.
    virtual std::optional<QString> folderDialog(const FolderRequest& request) = 0;
    // The choice made starting from initial; nullopt when canceled.
    virtual std::optional<FontChoice> fontDialog(const FontChoice& initial) = 0;
    // The colour chosen; nullopt when canceled.
    virtual std::optional<QColor> colorDialog(const ColorRequest& request) = 0;
    // Hands an address (web, mailto: or a local file) to the desktop's
    // handler without waiting for it; false when it could not be started,
    // noProgram (if given) called when it finds no program for the address.
    virtual bool openExternal(const QUrl& address, const std::function<void()>& noProgram) = 0;
    // The desktop's handler for web pages, empty when there is none.
    virtual QString webBrowser() = 0;

    // The stand-in in force, or nullptr for the real thing.
    static DialogSeam* installed();

protected:
    DialogSeam();
    DialogSeam(const DialogSeam&) = delete;
    DialogSeam& operator=(const DialogSeam&) = delete;

private:
    friend class ScopedDialogSeam;
    static void install(DialogSeam* seam);
};

// Installs a stand-in for its lifetime.
class ScopedDialogSeam
{
public:
    explicit ScopedDialogSeam(DialogSeam& seam) { DialogSeam::install(&seam); }
    ~ScopedDialogSeam() { DialogSeam::install(nullptr); }
    ScopedDialogSeam(const ScopedDialogSeam&) = delete;
    ScopedDialogSeam& operator=(const ScopedDialogSeam&) = delete;
};

} // namespace platform
