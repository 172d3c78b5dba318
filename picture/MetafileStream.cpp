// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "picture/MetafileStream.h"

#include "picture/PictureLimits.h"
#include "render/VectorDrawing.h"

#include <QtEndian>
#include <cmath>
#include <cstring>

namespace picture {

namespace {

constexpr char requestMagic[4] = {'Q', 'M', 'Q', '1'};
constexpr char drawingRequestMagic[4] = {'Q', 'M', 'Q', '2'};
constexpr char answerMagic[4] = {'Q', 'M', 'A', '1'};
constexpr char drawingAnswerMagic[4] = {'Q', 'M', 'A', '2'};

} // namespace

QByteArray servedRequest(const QByteArray& file, bool withDrawing)
{
    QByteArray request(servedRequestHeaderBytes, '\0');
    std::memcpy(request.data(), withDrawing ? drawingRequestMagic : requestMagic, 4);
    qToLittleEndian<quint32>(quint32(file.size()), request.data() + 4);
    return request + file;
}

qint64 servedRequestLength(const QByteArray& header)
{
    if (header.size() != servedRequestHeaderBytes ||
        (std::memcmp(header.constData(), requestMagic, 4) != 0 && !servedRequestWantsDrawing(header))) {
        return -1;
    }
    const qint64 length = qFromLittleEndian<quint32>(header.constData() + 4);
    return length <= limits::maxFileBytes ? length : -1;
}

bool servedRequestWantsDrawing(const QByteArray& header)
{
    return header.size() == servedRequestHeaderBytes &&
           std::memcmp(header.constData(), drawingRequestMagic, 4) == 0;
}

QByteArray servedAnswer(const ServedAnswer& answer)
{
    QByteArray bytes(answer.withDrawing ? servedAnswerWithDrawingBytes : servedAnswerBytes, '\0');
    std::memcpy(bytes.data(), answer.withDrawing ? drawingAnswerMagic : answerMagic, 4);
    qToLittleEndian<quint32>(answer.drawn ? 1 : 0, bytes.data() + 4);
    qToLittleEndian<quint32>(answer.width, bytes.data() + 8);
    qToLittleEndian<quint32>(answer.height, bytes.data() + 12);
    if (answer.withDrawing) {
        qToLittleEndian<quint32>(answer.drawingBytes, bytes.data() + 16);
        qToLittleEndian<quint32>(answer.drawingTooLarge ? 1 : 0, bytes.data() + 20);
    }
    return bytes;
}

qsizetype servedAnswerLength(const QByteArray& start)
{
    if (start.size() < 4) {
        return -1;
    }
    if (std::memcmp(start.constData(), answerMagic, 4) == 0) {
        return servedAnswerBytes;
    }
    if (std::memcmp(start.constData(), drawingAnswerMagic, 4) == 0) {
        return servedAnswerWithDrawingBytes;
    }
    return -1;
}

std::optional<ServedAnswer> parseServedAnswer(const QByteArray& bytes)
{
    const qsizetype length = servedAnswerLength(bytes);
    if (length < 0 || bytes.size() < length) {
        return std::nullopt;
    }
    const quint32 drawn = qFromLittleEndian<quint32>(bytes.constData() + 4);
    ServedAnswer answer{drawn == 1, qFromLittleEndian<quint32>(bytes.constData() + 8),
                        qFromLittleEndian<quint32>(bytes.constData() + 12)};
    if (drawn > 1 || (answer.drawn && !limits::sizeAllowed(answer.width, answer.height))) {
        return std::nullopt;
    }
    if (length == servedAnswerWithDrawingBytes) {
        answer.withDrawing = true;
        answer.drawingBytes = qFromLittleEndian<quint32>(bytes.constData() + 16);
        const quint32 tooLarge = qFromLittleEndian<quint32>(bytes.constData() + 20);
        answer.drawingTooLarge = tooLarge == 1;
        // Only a drawn picture has a drawing, and only one within the limit
        // comes in the memory file.
        if (tooLarge > 1 || (!answer.drawn && (answer.drawingBytes != 0 || answer.drawingTooLarge)) ||
            (!answer.drawingTooLarge && answer.drawingBytes > quint32(render::maxDrawingBytes))) {
            return std::nullopt;
        }
    }
    return answer;
}

QByteArray servedFrame(const QRectF& frame)
{
    QByteArray bytes(servedFrameBytes, '\0');
    const double values[4] = {frame.x(), frame.y(), frame.width(), frame.height()};
    for (int i = 0; i < 4; ++i) {
        qToLittleEndian<double>(values[i], bytes.data() + 8 * i);
    }
    return bytes;
}

std::optional<QRectF> parseServedFrame(const QByteArray& bytes)
{
    if (bytes.size() != servedFrameBytes) {
        return std::nullopt;
    }
    double values[4];
    for (int i = 0; i < 4; ++i) {
        values[i] = qFromLittleEndian<double>(bytes.constData() + 8 * i);
        // A frame beyond a few pictures' reach places nothing anyone sees.
        constexpr double reach = 4.0 * limits::maxSide;
        if (!std::isfinite(values[i]) || std::abs(values[i]) > reach) {
            return std::nullopt;
        }
    }
    return QRectF(values[0], values[1], values[2], values[3]);
}

} // namespace picture
