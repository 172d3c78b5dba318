// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Names for the double-size copy of a button and for its states.

#include "output/FileNames.h"

#include <QTest>

class tst_FileNames : public QObject
{
    Q_OBJECT

private slots:
    void suffixBeforeTheExtension_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("named");
        QTest::newRow("plain") << "home.png"
                               << "-hover"
                               << "home-hover.png";
        QTest::newRow("folder kept") << "/web/img/home.png"
                                     << "-pressed"
                                     << "/web/img/home-pressed.png";
        QTest::newRow("only the last extension") << "menu.home.tga"
                                                 << "-disabled"
                                                 << "menu.home-disabled.tga";
        QTest::newRow("no extension") << "home"
                                      << "-hover"
                                      << "home-hover";
        QTest::newRow("a dot in a folder is no extension") << "/web/v1.2/home"
                                                           << "@2x"
                                                           << "/web/v1.2/home@2x";
        QTest::newRow("a hidden file's dot is no extension") << "/web/.home"
                                                             << "@2x"
                                                             << "/web/.home@2x";
        QTest::newRow("spaces") << "/my buttons/Go home.PNG"
                                << "@2x"
                                << "/my buttons/Go home@2x.PNG";
    }

    void suffixBeforeTheExtension()
    {
        QFETCH(QString, path);
        QFETCH(QString, suffix);
        QFETCH(QString, named);
        QCOMPARE(output::withNameSuffix(path, suffix), named);
    }

    void doubleSize_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("named");
        QTest::newRow("plain") << "/web/home.png"
                               << "/web/home@2x.png";
        QTest::newRow("already double size") << "/web/home@2x.png"
                                             << "/web/home@2x.png";
        QTest::newRow("already, in capitals") << "/web/HOME@2X.PNG"
                                              << "/web/HOME@2X.PNG";
        QTest::newRow("no name yet") << ""
                                     << "@2x";
    }

    void doubleSize()
    {
        QFETCH(QString, path);
        QFETCH(QString, named);
        QCOMPARE(output::doubleSizeFileName(path), named);
    }

    // The states beside a chosen file: the state before the extension of
    // the name, never in a folder's name.
    void statesBeside_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("named");
        QTest::newRow("plain") << "/web/home.png"
                               << QStringList{"/web/home.png", "/web/home-hover.png", "/web/home-pressed.png",
                                              "/web/home-disabled.png"};
        QTest::newRow("dot in a folder") << "/web.v2/home"
                                         << QStringList{"/web.v2/home", "/web.v2/home-hover",
                                                        "/web.v2/home-pressed", "/web.v2/home-disabled"};
        QTest::newRow("two dots") << "home.old.tga"
                                  << QStringList{"home.old.tga", "home.old-hover.tga", "home.old-pressed.tga",
                                                 "home.old-disabled.tga"};
    }

    void statesBeside()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, named);
        const QList<render::ButtonState> states(render::buttonStates().begin(), render::buttonStates().end());
        QStringList paths;
        QList<render::ButtonState> shown;
        for (const render::StateFile& file : output::stateFilesBeside(path, states)) {
            paths.append(file.path);
            shown.append(file.state);
            QCOMPARE(file.scale, 1);
        }
        QCOMPARE(paths, named);
        QCOMPARE(shown, states);
    }
};

QTEST_APPLESS_MAIN(tst_FileNames)
#include "tst_FileNames.moc"
