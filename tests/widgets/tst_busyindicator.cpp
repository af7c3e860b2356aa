/*
 * Checks that the indicator spins exactly while it is both visible and enabled, whether the change
 * comes from its own calls or from its window being hidden.
 */
#include "widgets/BusyIndicator.h"

#include <QTest>

class TestBusyIndicator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void spinsOnlyWhenShownAndEnabled_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("shown and enabled") << true << true;
        QTest::newRow("shown, disabled") << true << false;
        QTest::newRow("hidden, enabled") << false << true;
        QTest::newRow("hidden, disabled") << false << false;
    }

    void spinsOnlyWhenShownAndEnabled()
    {
        QFETCH(bool, shown);
        QFETCH(bool, enabled);
        QWidget window;
        auto *indicator = new BusyIndicator(&window);
        window.show();
        // Reach the state from its opposite, so every change is seen by the indicator.
        indicator->setVisible(!shown);
        // In the row true, true the four calls run hide, disable, show, enable, so only the last
        // completes the condition.
        indicator->setEnabled(!enabled);
        indicator->setVisible(shown);
        indicator->setEnabled(enabled);
        QCOMPARE(indicator->isSpinning(), shown && enabled);
    }

    void hiddenParentStopsIt()
    {
        QWidget window;
        auto *indicator = new BusyIndicator(&window);
        window.show();
        // The child was made before its window was shown, so it appears with it and needs no
        // show() of its own.
        QVERIFY(indicator->isSpinning());
        window.hide();
        QVERIFY(!indicator->isSpinning());
    }
};

QTEST_MAIN(TestBusyIndicator)
#include "tst_busyindicator.moc"
