// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "web/WebNames.h"

#include <QTest>

// The names of a web set from names people type. That the page and its
// style sheet work with them in a browser is shown by web_set_check.py;
// here each rule of each escaping, one row a rule.
class WebNamesTest : public QObject
{
    Q_OBJECT

private slots:
    void fileBaseNames_data();
    void fileBaseNames();
    void classNames_data();
    void classNames();
    void cssIdentifiers_data();
    void cssIdentifiers();
    void urls_data();
    void urls();
};

void WebNamesTest::fileBaseNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("base");
    QTest::newRow("plain") << "Home"
                           << "Home";
    QTest::newRow("spaces and accents kept") << "Über uns"
                                             << "Über uns";
    QTest::newRow("quotes") << "Say \"Hi\""
                            << "Say _Hi_";
    QTest::newRow("apostrophe kept") << "Rock 'n' roll"
                                     << "Rock 'n' roll";
    QTest::newRow("refused characters") << "a/b\\c:d*e?f<g>h|i"
                                        << "a_b_c_d_e_f_g_h_i";
    QTest::newRow("control character") << "tab\there"
                                       << "tab_here";
    QTest::newRow("ends trimmed") << " .hidden. "
                                  << "hidden";
    QTest::newRow("decomposed accent composed")
        << QStringLiteral("Cafe\u0301") << QStringLiteral("Caf\u00e9");
    QTest::newRow("nothing left") << " ... "
                                  << "";
}

void WebNamesTest::fileBaseNames()
{
    QFETCH(QString, name);
    QFETCH(QString, base);
    QCOMPARE(web::fileBaseName(name), base);
}

void WebNamesTest::classNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::newRow("plain") << "Home"
                           << "Home";
    QTest::newRow("white space runs") << " Über \t uns "
                                      << "Über-uns";
    QTest::newRow("quotes kept") << "Say \"Hi\""
                                 << "Say-\"Hi\"";
    QTest::newRow("decomposed accent composed")
        << QStringLiteral("Cafe\u0301") << QStringLiteral("Caf\u00e9");
    QTest::newRow("only spaces") << "   "
                                 << "";
}

void WebNamesTest::classNames()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QCOMPARE(web::className(name), className);
}

void WebNamesTest::cssIdentifiers_data()
{
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("plain") << "Home_page-2"
                           << "Home_page-2";
    QTest::newRow("non-ASCII as is") << "Über-uns"
                                     << "Über-uns";
    QTest::newRow("leading digit") << "2-for-1"
                                   << "\\32 -for-1";
    QTest::newRow("digit after leading dash") << "-2x"
                                              << "-\\32 x";
    QTest::newRow("lone dash") << "-"
                               << "\\-";
    QTest::newRow("two dashes") << "--x"
                                << "--x";
    QTest::newRow("quotes") << "Say-\"Hi\""
                            << "Say-\\\"Hi\\\"";
    QTest::newRow("punctuation") << "a.b(c)#d"
                                 << "a\\.b\\(c\\)\\#d";
    QTest::newRow("backslash") << "a\\b"
                               << "a\\\\b";
    QTest::newRow("control character") << "a\x7f"
                                          "b"
                                       << "a\\7f b";
    QTest::newRow("NUL") << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b"))
                         << QString(QStringLiteral("a") + QChar(QChar::ReplacementCharacter) +
                                    QStringLiteral("b"));
    QTest::newRow("outside the BMP") << QStringLiteral("go\U0001F680") << QStringLiteral("go\U0001F680");
}

void WebNamesTest::cssIdentifiers()
{
    QFETCH(QString, identifier);
    QFETCH(QString, escaped);
    QCOMPARE(web::cssIdentifier(identifier), escaped);
}

void WebNamesTest::urls_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("url");
    QTest::newRow("plain, @ kept") << "home-hover@2x.png"
                                   << "home-hover@2x.png";
    QTest::newRow("space and accent") << "Über uns.png"
                                      << "%C3%9Cber%20uns.png";
    QTest::newRow("quote-like and brackets") << "a'(b).png"
                                             << "a%27%28b%29.png";
    QTest::newRow("percent, hash, question mark") << "100%#1?.png"
                                                  << "100%25%231%3F.png";
}

void WebNamesTest::urls()
{
    QFETCH(QString, fileName);
    QFETCH(QString, url);
    QCOMPARE(web::urlForFile(fileName), url);
}

QTEST_APPLESS_MAIN(WebNamesTest)
#include "tst_WebNames.moc"
