// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "converter/TargetFormat.h"
#include "output/ButtonFiles.h"
#include "output/StagedWebSet.h"
#include "output/WebSetFiles.h"
#include "render/ButtonState.h"
#include "web/WebSet.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>
#include <QTest>

using render::ButtonState;

namespace {

render::ButtonDesign designOn(QColor color, QSize size, const QString& caption)
{
    render::ButtonDesign design;
    design.background = QImage(size, QImage::Format_RGB32);
    design.background.fill(color);
    design.lines[0] = caption;
    design.color = Qt::white;
    return design;
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

QString text(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class tst_WebSet : public QObject
{
    Q_OBJECT

private slots:
    void picturesAreTheRenderedStatesAtBothScales();
    void styleSheetSizesEachButtonInCssPixels();
    void refusedSetsWriteNothing_data();
    void refusedSetsWriteNothing();
    void existingSetIsReplaced();
    void fileNamesListEverythingWritten();
    void singleButtonIsNamedByItsFirstLine_data();
    void singleButtonIsNamedByItsFirstLine();
    void stopStartsNoOtherButton();
    void classPrefixStartsEveryClass_data();
    void classPrefixStartsEveryClass();
    void cornerRadiusIsReadFromTheTransparentCorner_data();
    void cornerRadiusIsReadFromTheTransparentCorner();
    void pageNamesWhereEachPictureCameFrom();
    void picturesAreTheCommandLinesBytes();
    void refusalAfterDrawingLeavesTheFolderAsItWas();
};

void tst_WebSet::picturesAreTheRenderedStatesAtBothScales()
{
    QTemporaryDir folder;
    const QList<web::NamedDesign> designs{
        {QStringLiteral("Über uns"), designOn(Qt::darkBlue, {90, 26}, "Über uns")}};
    QVERIFY(!output::writeWebSet(designs, folder.path()));
    for (const ButtonState state : render::buttonStates()) {
        for (const int scale : {1, 2}) {
            const QString file =
                render::stateFilePath(QStringLiteral("Über uns"), QStringLiteral(".png"), state, scale);
            const QImage written(folder.filePath(file));
            QVERIFY2(!written.isNull(), qPrintable(file));
            const QImage rendered = render::renderButtonState(designs.first().design, state, scale);
            QCOMPARE(written.size(), QSize(90, 26) * scale);
            QCOMPARE(written.convertToFormat(QImage::Format_ARGB32),
                     rendered.convertToFormat(QImage::Format_ARGB32));
        }
    }
}

void tst_WebSet::styleSheetSizesEachButtonInCssPixels()
{
    QTemporaryDir folder;
    QVERIFY(!output::writeWebSet({{QStringLiteral("Wide"), designOn(Qt::darkRed, {140, 36}, "Wide")},
                                  {QStringLiteral("Small"), designOn(Qt::darkGreen, {60, 20}, "Small")}},
                                 folder.path()));
    const QString css = text(folder.filePath(QStringLiteral("buttons.css")));
    // The 2x pictures are drawn into the same box as the 1x ones.
    const auto rule = [&](const QString& selector) {
        const qsizetype start = css.indexOf(selector + QStringLiteral(" {"));
        return start < 0 ? QString() : css.mid(start, css.indexOf(QLatin1Char('}'), start) - start);
    };
    QVERIFY(rule(".qv-Wide").contains("width: 140px;"));
    QVERIFY(rule(".qv-Wide").contains("height: 36px;"));
    QVERIFY(rule(".qv-Wide").contains("background-size: 140px 36px;"));
    QVERIFY(rule(".qv-Small").contains("width: 60px;"));
    QVERIFY(rule(".qv-Small").contains("background-size: 60px 20px;"));
}

void tst_WebSet::refusedSetsWriteNothing_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("reason");
    QTest::newRow("same file but for case") << QStringList{"Home", "home"} << "same names as those of 'Home'";
    QTest::newRow("same file once made safe")
        << QStringList{"Say \"Hi\"", "Say *Hi*"} << "same names as those of 'Say \"Hi\"'";
    QTest::newRow("same class") << QStringList{"A B", "A-B"} << "class would be that of 'A B'";
    QTest::newRow("no file name left") << QStringList{"Home", "..."} << "leaves no file name";
}

void tst_WebSet::refusedSetsWriteNothing()
{
    QFETCH(QStringList, names);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    QList<web::NamedDesign> designs;
    for (const QString& name : names) {
        designs.append({name, designOn(Qt::gray, {80, 24}, name)});
    }
    const auto refused = output::writeWebSet(designs, folder.path());
    QVERIFY(refused);
    QVERIFY2(refused->line().contains(reason), qPrintable(refused->line()));
    QCOMPARE(refused->file, names.last());
    QCOMPARE(entries(folder.path()), QStringList());
}

void tst_WebSet::existingSetIsReplaced()
{
    QTemporaryDir folder;
    QVERIFY(!output::writeWebSet({{"Go", designOn(Qt::black, {50, 20}, "Go")}}, folder.path()));
    QVERIFY(!output::writeWebSet({{"Go", designOn(Qt::black, {70, 22}, "Go")}}, folder.path()));
    QCOMPARE(QImage(folder.filePath("Go-pressed@2x.png")).size(), QSize(140, 44));
    QVERIFY(text(folder.filePath("buttons.css")).contains("width: 70px;"));
    // Nothing but the set: no temporary file is left behind.
    QCOMPARE(entries(folder.path()).size(), 10);

    const auto missing =
        output::writeWebSet({{"Go", designOn(Qt::black, {50, 20}, "Go")}}, folder.filePath("not-there"));
    QVERIFY(missing);
    QCOMPARE(missing->file, folder.filePath("not-there"));
}

void tst_WebSet::fileNamesListEverythingWritten()
{
    QTemporaryDir folder;
    const QList<web::NamedDesign> designs{{"One", designOn(Qt::black, {50, 20}, "One")},
                                          {"Two words", designOn(Qt::black, {50, 20}, "Two")}};
    QVERIFY(!output::writeWebSet(designs, folder.path()));
    const auto buttons = web::webButtons(designs);
    QStringList listed = web::setFileNames(std::get<QList<web::WebButton>>(buttons));
    listed.sort();
    QCOMPARE(listed, entries(folder.path()));
}

void tst_WebSet::singleButtonIsNamedByItsFirstLine_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("name");
    QTest::newRow("first line") << QStringList{"Home", "page"} << "Home";
    QTest::newRow("spaces around it dropped") << QStringList{"  Über uns "} << "Über uns";
    QTest::newRow("empty first line, a second one") << QStringList{"", "Second"} << "button";
    QTest::newRow("only spaces") << QStringList{"   "} << "button";
}

void tst_WebSet::singleButtonIsNamedByItsFirstLine()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, name);
    render::ButtonDesign design;
    design.lineCount = static_cast<int>(lines.size());
    for (int line = 0; line < lines.size(); ++line) {
        design.lines.at(line) = lines.at(line);
    }
    QCOMPARE(web::singleButtonName(design), name);
}

// Asked before each button; after its first yes no other is drawn, and no
// set comes back to be written.
void tst_WebSet::stopStartsNoOtherButton()
{
    const QList<web::NamedDesign> designs{{"One", designOn(Qt::black, {50, 20}, "One")},
                                          {"Two", designOn(Qt::black, {50, 20}, "Two")},
                                          {"Three", designOn(Qt::black, {50, 20}, "Three")}};
    for (const int stopAt : {1, 2, 3}) {
        int asked = 0;
        const auto drawn = web::drawWebSet(designs, "site", 1, [&] { return ++asked == stopAt; });
        QVERIFY(std::holds_alternative<web::WebSetRefusal>(drawn));
        QCOMPARE(std::get<web::WebSetRefusal>(drawn).line(), "site: stopped before the set was drawn");
        QVERIFY(std::get<web::WebSetRefusal>(drawn).stopped);
        QCOMPARE(asked, stopAt);
    }
    int asked = 0;
    const auto drawn = web::drawWebSet(designs, "site", 1, [&] { return ++asked > designs.size(); });
    QVERIFY(std::holds_alternative<QList<web::SetFile>>(drawn));
    QCOMPARE(asked, designs.size());
}

void tst_WebSet::classPrefixStartsEveryClass_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("selector"); // as the style sheet writes it; empty: refused
    QTest::newRow("default") << web::defaultClassPrefix << "Home"
                             << ".qv-Home";
    // The prefix takes the digit out of the first place, where CSS escapes it.
    QTest::newRow("default, leading digit") << web::defaultClassPrefix << "2 for 1"
                                            << ".qv-2-for-1";
    QTest::newRow("own prefix") << "site-"
                                << "Home"
                                << ".site-Home";
    QTest::newRow("none, leading digit") << ""
                                         << "2 for 1"
                                         << ".\\32 -for-1";
    QTest::newRow("prefix escaped like the name") << "a.b_"
                                                  << "Go"
                                                  << ".a\\.b_Go";
    QTest::newRow("white space refused") << "my site-"
                                         << "Home"
                                         << "";
    QTest::newRow("tab refused") << "a\tb"
                                 << "Home"
                                 << "";
    QTest::newRow("no-break space refused") << QString::fromUtf8("a\u00a0b") << "Home"
                                            << "";
    // The class is in composed form, as the name's part is.
    QTest::newRow("decomposed accent composed")
        << QString::fromUtf8("e\u0301-") << "Go" << QString::fromUtf8(".\u00e9-Go");
}

void tst_WebSet::classPrefixStartsEveryClass()
{
    QFETCH(QString, prefix);
    QFETCH(QString, name);
    QFETCH(QString, selector);
    QTemporaryDir folder;
    const auto refused =
        output::writeWebSet({{name, designOn(Qt::black, {50, 20}, name)}}, folder.path(), prefix);
    if (selector.isEmpty()) {
        QVERIFY(refused);
        QVERIFY2(refused->reason.contains("white space"), qPrintable(refused->line()));
        QCOMPARE(entries(folder.path()), QStringList());
        return;
    }
    QVERIFY2(!refused, qPrintable(refused ? refused->line() : QString()));
    QVERIFY2(text(folder.filePath("buttons.css")).contains("\n" + selector + " {\n"),
             qPrintable(text(folder.filePath("buttons.css"))));
    const QString html = text(folder.filePath("buttons.html"));
    const QString classInPage =
        QString(prefix + name).normalized(QString::NormalizationForm_C).replace(' ', '-');
    QVERIFY(html.contains("class=\"" + classInPage.toHtmlEscaped() + "\""));
}

void tst_WebSet::cornerRadiusIsReadFromTheTransparentCorner_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRectF>("body");   // where the rounded body is drawn
    QTest::addColumn<double>("radius"); // drawn; 0: a rectangle
    QTest::addColumn<int>("expected");
    QTest::newRow("opaque") << QSize(100, 30) << QRectF(0, 0, 100, 30) << 0.0 << 0;
    QTest::newRow("small rounding") << QSize(120, 34) << QRectF(0, 0, 120, 34) << 4.0 << 4;
    // As the library's styles draw: half a pixel in, the bottom row left to a shadow.
    QTest::newRow("gel, inset") << QSize(140, 36) << QRectF(0.5, 0.5, 139, 34) << 11.0 << 11;
    QTest::newRow("pill: half the height") << QSize(120, 40) << QRectF(0, 0, 120, 40) << 20.0 << 20;
    QTest::newRow("rectangle inset in a transparent margin")
        << QSize(100, 30) << QRectF(3, 3, 94, 24) << 0.0 << 0;
}

void tst_WebSet::cornerRadiusIsReadFromTheTransparentCorner()
{
    QFETCH(QSize, size);
    QFETCH(QRectF, body);
    QFETCH(double, radius);
    QFETCH(int, expected);
    render::ButtonDesign design = designOn(Qt::black, size, "Go");
    design.background = QImage(size, QImage::Format_ARGB32);
    design.background.fill(Qt::transparent);
    {
        QPainter painter(&design.background);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(body, radius, radius);
        painter.fillPath(path, Qt::darkBlue);
    }
    const auto buttons = web::webButtons({{"Go", design}});
    const int measured = std::get<QList<web::WebButton>>(buttons).first().cornerRadius;
    QVERIFY2(std::abs(measured - expected) <= 1, qPrintable(QString::number(measured)));

    QTemporaryDir folder;
    QVERIFY(!output::writeWebSet({{"Go", design}}, folder.path()));
    const QString css = text(folder.filePath("buttons.css"));
    // Only the focus ring is rounded: the pictures are shown whole otherwise.
    const QString focusRule = QString(".qv-Go:focus-visible {\n  border-radius: %1px;\n}\n").arg(measured);
    QCOMPARE(css.contains(focusRule), expected > 0);
    QCOMPARE(css.count("border-radius"), expected > 0 ? 1 : 0);
}

void tst_WebSet::pageNamesWhereEachPictureCameFrom()
{
    render::ButtonDesign style = designOn(Qt::black, {50, 20}, "One");
    style.backgroundSource = QStringLiteral("the style \"Blue\" of the button set \"Aqua <Gel>\"");
    render::ButtonDesign unnamed = designOn(Qt::black, {50, 20}, "Two");
    QTemporaryDir folder;
    QVERIFY(!output::writeWebSet({{"One", style}, {"Two", unnamed}}, folder.path()));
    const QString html = text(folder.filePath("buttons.html"));
    QVERIFY2(html.contains("Pictures drawn on the style &quot;Blue&quot; of the button set &quot;Aqua "
                           "&lt;Gel&gt;&quot;."),
             qPrintable(html));
    // A design that does not say where its background came from claims nothing.
    QCOMPARE(html.count("Pictures drawn on"), 1);
}

void tst_WebSet::picturesAreTheCommandLinesBytes()
{
    QTemporaryDir folder;
    const render::ButtonDesign design = designOn(Qt::darkCyan, {64, 22}, "Same");
    QVERIFY(!output::writeWebSet({{"Same", design}}, folder.path()));
    for (const ButtonState state : render::buttonStates()) {
        for (const int scale : {1, 2}) {
            const QString path = folder.filePath(
                render::stateFilePath(QStringLiteral("Same"), QStringLiteral(".png"), state, scale));
            // What quorvelle-render --web and a save to PNG write for this state and scale.
            const auto encoded = output::encodedButton(design, state, scale, output::webPictures(), path);
            QVERIFY(std::holds_alternative<std::string>(encoded));
            QFile written(path);
            QVERIFY2(written.open(QIODevice::ReadOnly), qPrintable(path));
            QCOMPARE(written.readAll(), QByteArray::fromStdString(std::get<std::string>(encoded)));
        }
    }
}

void tst_WebSet::refusalAfterDrawingLeavesTheFolderAsItWas()
{
    QTemporaryDir folder;
    QVERIFY(!output::writeWebSet({{"Go", designOn(Qt::black, {50, 20}, "Go")}}, folder.path()));
    const auto before = [&] {
        QStringList listing;
        for (const QString& name :
             QDir(folder.path())
                 .entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)) {
            QFile file(folder.filePath(name));
            listing.append(name + QLatin1Char(' ') +
                           QString::number(file.open(QIODevice::ReadOnly) ? qHash(file.readAll()) : 0));
        }
        return listing;
    };
    // The second button's picture cannot replace the folder standing at its
    // name: the first button is drawn by then, and must not reach the folder.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Stop.png")));
    const QStringList listed = before();
    const auto refused = output::writeWebSet(
        {{"Go", designOn(Qt::white, {70, 22}, "Go")}, {"Stop", designOn(Qt::red, {50, 20}, "Stop")}},
        folder.path());
    QVERIFY(refused);
    QCOMPARE(refused->file, folder.filePath(QStringLiteral("Stop.png")));
    QCOMPARE(before(), listed);
}

QTEST_MAIN(tst_WebSet)
#include "tst_WebSet.moc"
