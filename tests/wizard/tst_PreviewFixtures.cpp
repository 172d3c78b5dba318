// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The preview the window draws for each fixture design, reached through the
// window's own handlers, against the recorded PNG files. With
// QUORVELLE_RECORD_FIXTURES=1 in the environment it writes the files instead.

#include "platform/FileListBox.h"
#include "platform/ImageBox.h"
#include "platform/SortedComboBox.h"
#include "shell/MainWindow.h"
#include "tests/render/FixtureDesigns.h"
#include "tests/support/ImageCheck.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/WindowParts.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>

using namespace testsupport;

using fixturedesigns::FixtureDesign;

namespace {

QImage previewOf(const FixtureDesign& design)
{
    testsupport::ScriptedDialogs dialogs;
    MainWindow window(qEnvironmentVariable("QUORVELLE_APP_DIR"));
    window.start();

    if (design.fromDisk()) {
        dialogs.chooseFile(fixturedesigns::backgroundPath(design));
        window.openPicture();
    } else {
        setList(window)->setEditText(design.set);
        window.chooseSet();
        if (styleList(window)->fileName(0) != design.style) {
            return {};
        }
    }
    if (!design.defaultFont()) {
        dialogs.answerFont([&design](platform::FontChoice& choice) {
            choice.bold = design.bold;
            choice.italic = design.italic;
            choice.underline = design.underline;
            choice.color = design.color;
        });
        window.changeFont();
    }
    window.setLineCount(design.lineCount);
    window.setAlignment(design.alignment);
    for (std::size_t line = 0; line < design.lines.size(); ++line) {
        captionEdit(window, line)->setText(design.lines.at(line));
    }
    if (!dialogs.unexpected().isEmpty()) {
        return {};
    }
    return preview(window)->image();
}

} // namespace

class tst_PreviewFixtures : public QObject
{
    Q_OBJECT
private slots:
    void previewMatchesFixture_data();
    void previewMatchesFixture();
};

void tst_PreviewFixtures::previewMatchesFixture_data()
{
    QTest::addColumn<int>("index");
    const QList<FixtureDesign> designs = fixturedesigns::fixtureDesigns();
    for (int index = 0; index < designs.size(); ++index) {
        QTest::newRow(qPrintable(designs.at(index).name)) << index;
    }
}

void tst_PreviewFixtures::previewMatchesFixture()
{
    QFETCH(int, index);
    const FixtureDesign design = fixturedesigns::fixtureDesigns().at(index);
    const QImage preview = previewOf(design);
    QVERIFY2(!preview.isNull(), "the window did not reach the design");

    const QString file = QStringLiteral(QUORVELLE_RENDER_FIXTURES "/%1.png").arg(design.name);
    if (qEnvironmentVariableIntValue("QUORVELLE_RECORD_FIXTURES") == 1) {
        QVERIFY(QDir().mkpath(QStringLiteral(QUORVELLE_RENDER_FIXTURES)));
        QVERIFY(preview.save(file, "PNG"));
        return;
    }
    const QImage fixture(file);
    QVERIFY2(!fixture.isNull(), qPrintable(file));
    QCOMPARE(testsupport::largestChannelDifference(preview, fixture), 0);
}

QTEST_MAIN(tst_PreviewFixtures)
#include "tst_PreviewFixtures.moc"
