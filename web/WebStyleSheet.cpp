// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "web/WebStyleSheet.h"

#include "web/WebNames.h"

#include <QStringList>

namespace web {

namespace {

using render::ButtonState;

QString url(const WebButton& button, ButtonState state, int scale)
{
    return QStringLiteral("url(\"%1\")").arg(urlForFile(pictureFileName(button, state, scale)));
}

QString pictures(const WebButton& button, ButtonState state)
{
    if (button.vector) {
        // One file, sharp at every density: no set of resolutions to choose from.
        return QStringLiteral("  background-image: %1;\n").arg(url(button, state, 1));
    }
    QStringList set;
    for (const int scale : webScales) {
        set.append(QStringLiteral("%1 %2x").arg(url(button, state, scale)).arg(scale));
    }
    return QStringLiteral("  background-image: %1;\n  background-image: image-set(%2);\n")
        .arg(url(button, state, 1), set.join(QStringLiteral(", ")));
}

QString rule(const QStringList& selectors, const QString& declarations)
{
    return selectors.join(QStringLiteral(",\n")) + QStringLiteral(" {\n") + declarations +
           QStringLiteral("}\n");
}

QString buttonRules(const WebButton& button)
{
    const QString selector = QLatin1Char('.') + cssIdentifier(button.className);
    const QString size = QStringLiteral("%1px %2px").arg(button.size.width()).arg(button.size.height());
    QString rules;
    rules += rule({selector}, QStringLiteral("  display: inline-block;\n"
                                             "  box-sizing: border-box;\n"
                                             "  width: %1px;\n"
                                             "  height: %2px;\n"
                                             "  padding: 0;\n"
                                             "  border: 0;\n"
                                             "  background-color: transparent;\n"
                                             "  cursor: pointer;\n")
                                      .arg(button.size.width())
                                      .arg(button.size.height()) +
                                  pictures(button, ButtonState::Normal) +
                                  QStringLiteral("  background-repeat: no-repeat;\n"
                                                 "  background-size: %1;\n")
                                      .arg(size));
    rules += QLatin1Char('\n') +
             rule({selector + QStringLiteral(":hover"), selector + QStringLiteral(":focus-visible")},
                  pictures(button, ButtonState::Hover));
    if (button.cornerRadius > 0) {
        // The focus ring follows border-radius; given only while it is shown,
        // the rounding clips none of the picture's soft edge in other states.
        rules +=
            QLatin1Char('\n') + rule({selector + QStringLiteral(":focus-visible")},
                                     QStringLiteral("  border-radius: %1px;\n").arg(button.cornerRadius));
    }
    rules += QLatin1Char('\n') +
             rule({selector + QStringLiteral(":active")}, pictures(button, ButtonState::Pressed));
    rules +=
        QLatin1Char('\n') +
        rule({selector + QStringLiteral(":disabled"), selector + QStringLiteral("[aria-disabled=\"true\"]")},
             QStringLiteral("  cursor: default;\n") + pictures(button, ButtonState::Disabled));
    return rules;
}

} // namespace

QString styleSheetHead()
{
    return QStringLiteral("/* Buttons made with Quorvelle: one class a button; its caption is the text of a\n"
                          "   <span> inside, kept for screen readers and search. */\n");
}

QString buttonStyle(const WebButton& button)
{
    return QLatin1Char('\n') + buttonRules(button);
}

QString captionSelector(const WebButton& button)
{
    return QLatin1Char('.') + cssIdentifier(button.className) + QStringLiteral(" > span");
}

// The caption out of sight but not out of the page: a 1 px clipped box, the
// way screen-reader-only text is commonly kept.
QString styleSheetEnd(const QString& captionSelectors)
{
    return QLatin1Char('\n') + captionSelectors +
           QStringLiteral(" {\n"
                          "  position: absolute;\n"
                          "  width: 1px;\n"
                          "  height: 1px;\n"
                          "  margin: -1px;\n"
                          "  padding: 0;\n"
                          "  overflow: hidden;\n"
                          "  clip-path: inset(50%);\n"
                          "  white-space: nowrap;\n"
                          "  border: 0;\n"
                          "}\n");
}

QString styleSheet(const QList<WebButton>& buttons)
{
    QString css = styleSheetHead();
    QStringList selectors;
    for (const WebButton& button : buttons) {
        css += buttonStyle(button);
        selectors.append(captionSelector(button));
    }
    if (!buttons.isEmpty()) {
        css += styleSheetEnd(selectors.join(QStringLiteral(",\n")));
    }
    return css;
}

} // namespace web
