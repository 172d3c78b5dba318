// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "web/SetPage.h"

#include "web/WebNames.h"

namespace web {

namespace {

// Where the pictures' background came from, for whoever ships them.
QString sourceParagraph(const WebButton& button)
{
    if (button.source.isEmpty()) {
        return {};
    }
    return QStringLiteral("<p class=\"source\">Pictures drawn on %1.</p>\n")
        .arg(button.source.toHtmlEscaped());
}

} // namespace

QString buttonElement(const WebButton& button, bool disabled)
{
    return QStringLiteral("<button type=\"button\" class=\"%1\"%2><span>%3</span></button>")
        .arg(button.className.toHtmlEscaped(), disabled ? QStringLiteral(" disabled") : QString(),
             button.caption.toHtmlEscaped());
}

QString page(const QList<WebButton>& buttons)
{
    QString html =
        QStringLiteral(
            "<!DOCTYPE html>\n"
            "<html lang=\"en\">\n"
            "<head>\n"
            "<meta charset=\"utf-8\">\n"
            "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
            "<meta name=\"color-scheme\" content=\"light dark\">\n"
            "<title>Buttons</title>\n"
            "<link rel=\"stylesheet\" href=\"%1\">\n"
            "<style>\n"
            ":root { color-scheme: light dark; }\n"
            "body { margin: 16px; font-family: sans-serif; }\n"
            ".example { display: flex; gap: 16px; align-items: center; }\n"
            "</style>\n"
            "</head>\n"
            "<body>\n"
            "<h1>Buttons</h1>\n"
            "<p>Each button as it works (point at it, press it, reach it with the Tab key) and as it\n"
            "looks when unavailable, with the HTML that shows it. Put %1 and the pictures beside your\n"
            "page; a link takes the same class, with aria-disabled=\"true\" when it is unavailable.</p>\n")
            .arg(styleSheetFileName);
    for (const WebButton& button : buttons) {
        html += QStringLiteral("<section>\n"
                               "<h2>%1</h2>\n"
                               "<div class=\"example\">\n"
                               "%2\n"
                               "%3\n"
                               "</div>\n"
                               "%4"
                               "<pre><code>%5</code></pre>\n"
                               "</section>\n")
                    .arg(button.name.toHtmlEscaped(), buttonElement(button), buttonElement(button, true),
                         sourceParagraph(button), buttonElement(button).toHtmlEscaped());
    }
    return html + QStringLiteral("</body>\n</html>\n");
}

} // namespace web
