// The window as laid out: a few controls' pixels, the fixed size and its
// window flags, the substituted fonts and every label's text fitting its box.

#include "tests/wizard/Wizard.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

using namespace wizardtest;

class tst_Layout : public QObject
{
    Q_OBJECT
private slots:
    void geometry_data();
    void geometry();
    void fixedSizeWithoutMaximize();
    void substitutedFacesAreInstalled_data();
    void substitutedFacesAreInstalled();
    void everyLabelFitsItsBox();
    void headersFitAbovePageControls();
    void textStyles_data();
    void textStyles();
};

void tst_Layout::geometry_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("pixels");
    QTest::newRow("tabMain") << "tabMain" << QRect(4, 4, 309, 333);
    QTest::newRow("Frame10") << "Frame10" << QRect(4, 340, 309, 81);
    QTest::newRow("lblVersion") << "lblVersion" << QRect(6, 60, 281, 17);
    QTest::newRow("cmdDouble") << "cmdDouble" << QRect(60, 20, 25, 25);
    QTest::newRow("txtCaption(2)") << "txtCaption2" << QRect(12, 132, 269, 19);
    QTest::newRow("Command1") << "Command1" << QRect(108, 76, 77, 27);
    QTest::newRow("Label10") << "Label10" << QRect(112, 296, 137, 13);
    QTest::newRow("Picture2") << "Picture2" << QRect(252, 292, 48, 34);
    QTest::newRow("picButton at start") << "picButton" << QRect(104, 29, 100, 30);
}

void tst_Layout::geometry()
{
    QFETCH(QString, control);
    QFETCH(QRect, pixels);
    StartedWizard wizard;
    frmMain& form = wizard.form();
    const QMap<QString, QWidget*> controls{
        {"tabMain", form.tabMain},     {"Frame10", form.Frame10},           {"lblVersion", form.lblVersion},
        {"cmdDouble", form.cmdDouble}, {"txtCaption2", form.txtCaption[2]}, {"Command1", form.Command1},
        {"Label10", form.Label10},     {"Picture2", form.Picture2},         {"picButton", form.picButton}};
    QCOMPARE(controls.value(control)->geometry(), pixels);
}

void tst_Layout::fixedSizeWithoutMaximize()
{
    StartedWizard wizard;
    frmMain& form = wizard.form();
    QCOMPARE(form.windowTitle(), QStringLiteral("Quorvelle"));
    QCOMPARE(form.size(), QSize(317, 425));
    QCOMPARE(form.minimumSize(), QSize(317, 425));
    QCOMPARE(form.maximumSize(), QSize(317, 425));
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!form.windowIcon().isNull());
    // Centred on the screen.
    const QRect screen = form.screen()->availableGeometry();
    QVERIFY(qAbs(form.geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(form.geometry().center().y() - screen.center().y()) <= 1);
}

void tst_Layout::substitutedFacesAreInstalled_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("MS Sans Serif 8.25 pt, the window's font") << "Label1"
                                                              << "Liberation Sans" << 11;
    QTest::newRow("Small Fonts 6.75 pt, the blue notes") << "Label12"
                                                         << "Liberation Sans" << 9;
    QTest::newRow("Arial, the caption font") << "picButton"
                                             << "Liberation Sans" << 11;
}

void tst_Layout::substitutedFacesAreInstalled()
{
    QFETCH(QString, control);
    QFETCH(QString, face);
    QFETCH(int, pixelSize);
    StartedWizard wizard;
    frmMain& form = wizard.form();
    const QFont font = control == "Label1"    ? form.Label1->font()
                       : control == "Label12" ? form.Label12->font()
                                              : form.picButton->drawFont();
    const QFontInfo resolved(font);
    QCOMPARE(resolved.family(), face);
    QCOMPARE(resolved.pixelSize(), pixelSize);
}

void tst_Layout::everyLabelFitsItsBox()
{
    StartedWizard wizard;
    frmMain& form = wizard.form();
    const QList<QLabel*> labels = form.findChildren<QLabel*>();
    QVERIFY(labels.size() >= 15);
    for (const QLabel* label : labels) {
        if (label->text().isEmpty()) {
            continue;
        }
        const QFontMetrics metrics(label->font());
        const int flags = Qt::AlignLeft | Qt::AlignTop | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, label->contentsRect().width(), 10000), flags, label->text());
        QVERIFY2(needed.height() <= label->contentsRect().height() &&
                     needed.width() <= label->contentsRect().width(),
                 qPrintable(QStringLiteral("%1 needs %2 x %3, has %4 x %5")
                                .arg(label->text())
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(label->contentsRect().width())
                                .arg(label->contentsRect().height())));
    }
}

void tst_Layout::headersFitAbovePageControls()
{
    StartedWizard wizard;
    frmMain& form = wizard.form();
    QTabBar* bar = headers(form);
    QCOMPARE(bar->count(), 5);
    QCOMPARE(bar->tabText(2), QStringLiteral("Caption"));
    QVERIFY2(bar->geometry().bottom() < 28, qPrintable(QString::number(bar->geometry().bottom())));
    QVERIFY(bar->tabRect(4).right() < form.tabMain->width());
    // All five pages' frames start at 420 twips, below the headers.
    for (int page = 0; page < 5; ++page) {
        for (const QGroupBox* frame :
             form.tabMain->page(page)->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly)) {
            QVERIFY(frame->y() >= 28);
        }
    }
}

void tst_Layout::textStyles_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("bold");
    QTest::newRow("instruction Label16") << "Label16" << QColor(Qt::black) << 8.25 << false;
    QTest::newRow("blue note Label12") << "Label12" << QColor(0, 0, 192) << 6.75 << false;
    QTest::newRow("blue note Label18") << "Label18" << QColor(0, 0, 192) << 6.75 << false;
    QTest::newRow("credit Label10") << "Label10" << QColor(Qt::black) << 6.75 << false;
    QTest::newRow("credit Label11") << "Label11" << QColor(255, 0, 0) << 8.25 << false;
    QTest::newRow("lblVersion") << "lblVersion" << QColor(Qt::black) << 8.25 << true;
}

void tst_Layout::textStyles()
{
    QFETCH(QString, control);
    QFETCH(QColor, colour);
    QFETCH(qreal, points);
    QFETCH(bool, bold);
    StartedWizard wizard;
    const QMap<QString, QLabel*> labels{{"Label16", wizard->Label16}, {"Label12", wizard->Label12},
                                        {"Label18", wizard->Label18}, {"Label10", wizard->Label10},
                                        {"Label11", wizard->Label11}, {"lblVersion", wizard->lblVersion}};
    const QLabel* label = labels.value(control);
    QCOMPARE(label->palette().color(QPalette::WindowText), colour);
    QCOMPARE(label->font().pointSizeF(), points);
    QCOMPARE(label->font().bold(), bold);
}

QTEST_MAIN(tst_Layout)
#include "tst_Layout.moc"
