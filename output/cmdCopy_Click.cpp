#include "platform/PictureBox.h"
#include "shell/frmMain.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

void frmMain::cmdCopy_Click()
{
    const QImage& button = picButton->image();

    // PNG first, so that pasting keeps transparency and consumers that take the
    // first picture offered do not pick a bitmap; then the image itself, from
    // which Qt offers the bitmap formats (image/bmp and the platform's own).
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    button.save(&buffer, "PNG");

    auto* data = new QMimeData; // the clipboard takes ownership
    data->setData(QStringLiteral("image/png"), png);
    data->setImageData(button);
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}
