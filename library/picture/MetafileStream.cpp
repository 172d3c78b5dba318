// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "library/picture/MetafileStream.h"

#include "library/picture/PictureLimits.h"

#include <QtEndian>
#include <cstring>

namespace picture {

namespace {

constexpr char magic[4] = {'Q', 'M', 'F', '1'};
constexpr char requestMagic[4] = {'Q', 'M', 'Q', '1'};
constexpr char answerMagic[4] = {'Q', 'M', 'A', '1'};
constexpr qsizetype headerBytes = 12;

} // namespace

QByteArray encodePictureStream(const QImage& image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    QByteArray stream(headerBytes, '\0');
    std::memcpy(stream.data(), magic, 4);
    qToLittleEndian<quint32>(quint32(pixels.width()), stream.data() + 4);
    qToLittleEndian<quint32>(quint32(pixels.height()), stream.data() + 8);
    const qsizetype rowBytes = qsizetype(pixels.width()) * 4;
    stream.reserve(headerBytes + rowBytes * pixels.height());
    for (int y = 0; y < pixels.height(); ++y) {
        stream.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), rowBytes);
    }
    return stream;
}

QImage decodePictureStream(const QByteArray& stream)
{
    if (stream.size() < headerBytes || std::memcmp(stream.constData(), magic, 4) != 0) {
        return {};
    }
    const quint32 width = qFromLittleEndian<quint32>(stream.constData() + 4);
    const quint32 height = qFromLittleEndian<quint32>(stream.constData() + 8);
    if (!limits::sizeAllowed(width, height) || stream.size() != headerBytes + qint64(width) * height * 4) {
        return {};
    }
    QImage image(int(width), int(height), QImage::Format_RGB32);
    if (image.isNull()) {
        return {};
    }
    const qsizetype rowBytes = qsizetype(width) * 4;
    for (int y = 0; y < image.height(); ++y) {
        std::memcpy(image.scanLine(y), stream.constData() + headerBytes + rowBytes * y, size_t(rowBytes));
    }
    return image;
}

QByteArray servedRequest(const QByteArray& file)
{
    QByteArray request(servedRequestHeaderBytes, '\0');
    std::memcpy(request.data(), requestMagic, 4);
    qToLittleEndian<quint32>(quint32(file.size()), request.data() + 4);
    return request + file;
}

qint64 servedRequestLength(const QByteArray& header)
{
    if (header.size() != servedRequestHeaderBytes || std::memcmp(header.constData(), requestMagic, 4) != 0) {
        return -1;
    }
    const qint64 length = qFromLittleEndian<quint32>(header.constData() + 4);
    return length <= limits::maxFileBytes ? length : -1;
}

QByteArray servedAnswer(const ServedAnswer& answer)
{
    QByteArray bytes(servedAnswerBytes, '\0');
    std::memcpy(bytes.data(), answerMagic, 4);
    qToLittleEndian<quint32>(answer.drawn ? 1 : 0, bytes.data() + 4);
    qToLittleEndian<quint32>(answer.width, bytes.data() + 8);
    qToLittleEndian<quint32>(answer.height, bytes.data() + 12);
    return bytes;
}

std::optional<ServedAnswer> parseServedAnswer(const QByteArray& bytes)
{
    if (bytes.size() < servedAnswerBytes || std::memcmp(bytes.constData(), answerMagic, 4) != 0) {
        return std::nullopt;
    }
    const quint32 drawn = qFromLittleEndian<quint32>(bytes.constData() + 4);
    const ServedAnswer answer{drawn == 1, qFromLittleEndian<quint32>(bytes.constData() + 8),
                              qFromLittleEndian<quint32>(bytes.constData() + 12)};
    if (drawn > 1 || (answer.drawn && !limits::sizeAllowed(answer.width, answer.height))) {
        return std::nullopt;
    }
    return answer;
}

} // namespace picture
