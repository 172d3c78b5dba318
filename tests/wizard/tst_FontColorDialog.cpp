#include <QTest>
class tst_FontColorDialog : public QObject { Q_OBJECT };
QTEST_MAIN(tst_FontColorDialog)
#include "tst_FontColorDialog.moc"
