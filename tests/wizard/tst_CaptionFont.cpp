#include <QTest>
class tst_CaptionFont : public QObject { Q_OBJECT };
QTEST_MAIN(tst_CaptionFont)
#include "tst_CaptionFont.moc"
