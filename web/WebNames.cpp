// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "web/WebNames.h"

#include <QUrl>

namespace web {

namespace {

bool refusedInFileName(QChar c)
{
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    return c.category() == QChar::Other_Control || refused.contains(c);
}

bool plainInIdentifier(char32_t c)
{
    return c >= 0x80 || c == '-' || c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
           (c >= 'a' && c <= 'z');
}

QString hexEscape(char32_t c)
{
    return QStringLiteral("\\%1 ").arg(static_cast<uint>(c), 0, 16);
}

} // namespace

QString fileBaseName(const QString& name)
{
    QString base;
    for (const QChar c : name.normalized(QString::NormalizationForm_C)) {
        base += refusedInFileName(c) ? QLatin1Char('_') : c;
    }
    qsizetype first = 0;
    qsizetype end = base.size();
    const auto trimmed = [](QChar c) { return c.isSpace() || c == QLatin1Char('.'); };
    while (first < end && trimmed(base.at(first))) {
        ++first;
    }
    while (end > first && trimmed(base.at(end - 1))) {
        --end;
    }
    return base.mid(first, end - first);
}

QString urlForFile(const QString& fileName)
{
    // '@' is a plain path character and keeps "home@2x.png" readable.
    return QString::fromLatin1(QUrl::toPercentEncoding(fileName, "@"));
}

QString className(const QString& name)
{
    return name.normalized(QString::NormalizationForm_C)
        .simplified()
        .replace(QLatin1Char(' '), QLatin1Char('-'));
}

QString cssIdentifier(const QString& identifier)
{
    const QList<uint> characters = identifier.toUcs4();
    QString escaped;
    for (qsizetype at = 0; at < characters.size(); ++at) {
        const char32_t c = characters.at(at);
        const bool digit = c >= '0' && c <= '9';
        if (c == 0) {
            escaped += QChar(QChar::ReplacementCharacter);
        } else if ((c >= 0x01 && c <= 0x1f) || c == 0x7f || (at == 0 && digit) ||
                   (at == 1 && digit && characters.first() == '-')) {
            escaped += hexEscape(c);
        } else if (at == 0 && c == '-' && characters.size() == 1) {
            escaped += QStringLiteral("\\-");
        } else if (plainInIdentifier(c)) {
            escaped += QString::fromUcs4(&c, 1);
        } else {
            escaped += QLatin1Char('\\') + QString::fromUcs4(&c, 1);
        }
    }
    return escaped;
}

} // namespace web
