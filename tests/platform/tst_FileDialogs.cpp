// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Qt's file dialog as the program sets it up: where it opens, that it never
// reads a file to draw its list, and columns that show what they hold.

#include "platform/FileDialogSetup.h"

#include <QAbstractItemView>
#include <QBuffer>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray png()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImage(4, 4, QImage::Format_RGB32).save(&buffer, "PNG");
    return bytes;
}

// The names of the files in a folder that were opened or read while it was
// watched.
class OpenedFiles
{
public:
    explicit OpenedFiles(const QString& folder) : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_OPEN | IN_ACCESS);
    }
    ~OpenedFiles() { close(m_fd); }
    OpenedFiles(const OpenedFiles&) = delete;
    OpenedFiles& operator=(const OpenedFiles&) = delete;

    bool watching() const { return m_fd >= 0; }

    QStringList names()
    {
        alignas(inotify_event) char buffer[8192];
        for (;;) {
            const ssize_t got = read(m_fd, buffer, sizeof buffer);
            if (got <= 0) {
                break;
            }
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                // Listing the folder opens the folder itself; that is allowed.
                if (event->len > 0 && (event->mask & IN_ISDIR) == 0) {
                    const QString name = QFile::decodeName(event->name);
                    if (!m_names.contains(name)) {
                        m_names.append(name);
                    }
                }
                at += qsizetype(sizeof(inotify_event)) + event->len;
            }
        }
        return m_names;
    }

private:
    int m_fd;
    QStringList m_names;
};

} // namespace

class tst_FileDialogs : public QObject
{
    Q_OBJECT
private slots:
    void startFolder_data();
    void startFolder();
    void typesGoByNameAlone_data();
    void typesGoByNameAlone();
    void listingReadsNoFileAndColumnsFit();
    void completionsCloseWithTheDialog();
    void headerIconSteadyOverPaints();
};

void tst_FileDialogs::startFolder_data()
{
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<QString>("workingFolder"); // empty: left as it is
    QTest::addColumn<bool>("opensThere");       // false: opens in the fallback
    QTest::newRow("/proc/kmsg") << QStringLiteral("/proc/kmsg") << QString() << false;
    QTest::newRow("/proc/self/status") << QStringLiteral("/proc/self/status") << QString() << false;
    QTest::newRow("/sys") << QStringLiteral("/sys/kernel/notes") << QString() << false;
    QTest::newRow("/dev") << QStringLiteral("/dev/null") << QString() << false;
    QTest::newRow("/dev/shm, a tmpfs inside /dev")
        << QStringLiteral("/dev/shm/button.png") << QString() << false;
    QTest::newRow("no name, working folder /proc") << QString() << QStringLiteral("/proc/self") << false;
    QTest::newRow("a missing folder") << QStringLiteral("@/missing/button.png") << QString() << false;
    QTest::newRow("through a link into /proc") << QStringLiteral("@/link/kmsg") << QString() << false;
    QTest::newRow("an ordinary folder") << QStringLiteral("@/button.png") << QString() << true;
    QTest::newRow("no name, ordinary working folder") << QString() << QStringLiteral("@") << true;
    QTest::newRow("a relative name") << QStringLiteral("button.png") << QStringLiteral("@") << true;
}

void tst_FileDialogs::startFolder()
{
    QFETCH(QString, proposed);
    QFETCH(QString, workingFolder);
    QFETCH(bool, opensThere);
    QTemporaryDir scratch;
    QVERIFY(QFile::link(QStringLiteral("/proc"), scratch.filePath(QStringLiteral("link"))));
    proposed.replace(QLatin1Char('@'), scratch.path());
    workingFolder.replace(QLatin1Char('@'), scratch.path());
    const QString before = QDir::currentPath();
    if (!workingFolder.isEmpty()) {
        QVERIFY(QDir::setCurrent(workingFolder));
    }
    const QString fallback = QStringLiteral("/nowhere/fallback");
    const QString folder = platform::fileDialogFolder(proposed, fallback);
    QDir::setCurrent(before);
    QCOMPARE(folder, opensThere ? scratch.path() : fallback);

    // The dialog itself, with the program's fallback: the home folder.
    platform::NameOnlyIconProvider icons;
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (!workingFolder.isEmpty()) {
        QVERIFY(QDir::setCurrent(workingFolder));
    }
    platform::prepareFileDialog(dialog, proposed, icons);
    QDir::setCurrent(before);
    QCOMPARE(dialog.directory().absolutePath(), opensThere ? scratch.path() : QDir::homePath());
    QVERIFY(!platform::onPseudoFileSystem(dialog.directory().absolutePath()));
}

void tst_FileDialogs::typesGoByNameAlone_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("type"); // the type's name for that file name alone
    const QMimeDatabase types;
    const QString pngType = types.mimeTypeForName(QStringLiteral("image/png")).comment();
    const QString unknown = types.mimeTypeForName(QStringLiteral("application/octet-stream")).comment();
    QTest::newRow("PNG called .png") << QStringLiteral("a.png") << png() << pngType;
    QTest::newRow("text called .png") << QStringLiteral("b.png") << QByteArray("just text\n") << pngType;
    QTest::newRow("PNG without extension") << QStringLiteral("kmsg") << png() << unknown;
}

void tst_FileDialogs::typesGoByNameAlone()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, type);
    QTemporaryDir scratch;
    writeFile(scratch.filePath(name), content);
    const platform::NameOnlyIconProvider icons;
    const QFileInfo file(scratch.filePath(name));
    QCOMPARE(icons.type(file), type);
    QVERIFY(!icons.icon(file).isNull());
    QCOMPARE(icons.type(QFileInfo(scratch.path())), QFileIconProvider().type(QFileInfo(scratch.path())));
}

void tst_FileDialogs::listingReadsNoFileAndColumnsFit()
{
    QTemporaryDir scratch;
    // Names that say nothing of the content make Qt's own provider read it.
    writeFile(scratch.filePath(QStringLiteral("kmsg")), png());
    writeFile(scratch.filePath(QStringLiteral("notes")), QByteArray(25 * 1024, 'x'));
    writeFile(scratch.filePath(QStringLiteral("a rather long picture name.bmp")), png());
    // Longer than the name column Qt gives at first, shorter than the view.
    writeFile(scratch.filePath(QStringLiteral("a rather long picture name for a button, version 2.bmp")),
              png());
    QVERIFY(QDir(scratch.path()).mkdir(QStringLiteral("folder")));
    OpenedFiles opened(scratch.path());
    QVERIFY(opened.watching());

    platform::NameOnlyIconProvider icons;
    QFileDialog dialog(nullptr, QStringLiteral("Open"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setNameFilters({QStringLiteral("All (*)")});
    platform::prepareFileDialog(dialog, scratch.filePath(QStringLiteral("notes")), icons);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    auto* model = dialog.findChild<QFileSystemModel*>();
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    QVERIFY(model != nullptr && view != nullptr);
    const QModelIndex kmsg = model->index(scratch.filePath(QStringLiteral("kmsg")), 2);
    QTRY_VERIFY(!model->data(kmsg).toString().isEmpty()); // its type, once the listing is complete
    QTest::qWait(200);                                    // for any late read to show
    QVERIFY2(opened.names().isEmpty(), qPrintable(opened.names().join(QStringLiteral(", "))));

    // Size, type and date whole at the dialog's first size, the name not cut:
    // every entry's text, with the view's margins, fits its column.
    const QModelIndex root = model->index(scratch.path());
    QTRY_COMPARE(model->rowCount(root), 5);
    const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    const auto fits = [&](int column, QString& cut) {
        for (int row = 0; row < model->rowCount(root); ++row) {
            const QModelIndex entry = model->index(row, column, root);
            const QString text = model->data(entry).toString();
            const int icon = column == 0 ? view->iconSize().width() + margins : 0;
            if (view->fontMetrics().horizontalAdvance(text) + margins + icon > view->columnWidth(column)) {
                cut = text;
                return false;
            }
        }
        return true;
    };
    for (int column = 0; column < 4; ++column) {
        QString cut;
        QTRY_VERIFY2(fits(column, cut),
                     qPrintable(QStringLiteral("column %1 cuts \"%2\"").arg(column).arg(cut)));
    }
}

// A dialog kept for the next use, closed over a typed name: the completion
// list, shown then or filled in later as the folder is read, goes with it.
void tst_FileDialogs::completionsCloseWithTheDialog()
{
    QTemporaryDir scratch;
    writeFile(scratch.filePath(QStringLiteral("button one.png")), png());
    writeFile(scratch.filePath(QStringLiteral("button two.png")), png());

    platform::NameOnlyIconProvider icons;
    QFileDialog dialog(nullptr, QStringLiteral("Open"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    platform::prepareFileDialog(dialog, scratch.filePath(QStringLiteral("button one.png")), icons);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name != nullptr && name->completer() != nullptr);
    QWidget* completions = name->completer()->popup();

    name->completer()->setCompletionPrefix(QStringLiteral("button"));
    name->completer()->complete();
    QTRY_VERIFY(completions->isVisible());
    static_cast<QDialog&>(dialog).done(QDialog::Accepted); // as Return over a typed name
    QTRY_VERIFY(!completions->isVisible());

    // Filled in after the dialog is gone.
    name->completer()->complete();
    QTRY_VERIFY(!completions->isVisible());
    QTest::qWait(100);
    QVERIFY(!completions->isVisible());
}

// The name column's header icon is one and the same at every ask, so that
// repainting a kept dialog adds nothing to Qt's pixmap cache; and it keeps
// the model's size, which lines the title up with the icons below.
void tst_FileDialogs::headerIconSteadyOverPaints()
{
    platform::NameOnlyIconProvider icons;
    QFileDialog dialog(nullptr, QStringLiteral("Open"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    platform::setUpFileDialog(dialog, icons);
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* model = dialog.findChild<QFileSystemModel*>();
    QVERIFY(view != nullptr && model != nullptr);
    const QSize given = model->headerData(0, Qt::Horizontal, Qt::DecorationRole).value<QImage>().size();
    QVERIFY(!given.isEmpty());

    // As the header view takes it at each paint.
    const auto asked = [view] {
        const QVariant decoration = view->model()->headerData(0, Qt::Horizontal, Qt::DecorationRole);
        QIcon icon = qvariant_cast<QIcon>(decoration);
        return icon.isNull() ? QIcon(qvariant_cast<QPixmap>(decoration)) : icon;
    };
    const QIcon first = asked();
    for (int ask = 0; ask < 3; ++ask) {
        const QIcon again = asked();
        QCOMPARE(again.cacheKey(), first.cacheKey());
        QCOMPARE(again.pixmap(given).cacheKey(), first.pixmap(given).cacheKey());
    }
    QCOMPARE(first.availableSizes().value(0), given);
}

QTEST_MAIN(tst_FileDialogs)
#include "tst_FileDialogs.moc"
