// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "picture/MetafileStream.h"

#include "picture/PictureLimits.h"

#include <QtEndian>
#include <cstring>

namespace picture {

namespace {

constexpr char requestMagic[4] = {'Q', 'M', 'Q', '1'};
constexpr char answerMagic[4] = {'Q', 'M', 'A', '1'};

} // namespace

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
