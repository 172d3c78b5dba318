#include <QTest>
class tst_CaptionState : public QObject { Q_OBJECT };
QTEST_MAIN(tst_CaptionState)
#include "tst_CaptionState.moc"
