// One slot that depends on a widget and the windows platform plugin: enough to
// show a Qt Test program starts and reports under Wine.
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

class Smoke : public QObject {
    Q_OBJECT
private slots:
    void clickEmitsClicked()
    {
        QPushButton button(QStringLiteral("計算"));
        QSignalSpy spy(&button, &QPushButton::clicked);
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
    }
};

QTEST_MAIN(Smoke)
#include "qtest_smoke.moc"
