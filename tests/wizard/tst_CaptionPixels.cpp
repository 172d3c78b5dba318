#include <QTest>
class tst_CaptionPixels : public QObject { Q_OBJECT };
QTEST_MAIN(tst_CaptionPixels)
#include "tst_CaptionPixels.moc"
