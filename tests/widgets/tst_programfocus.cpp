#include "widgets/EnterPressesButtons.h"
#include "widgets/ProgramFocus.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A window of two buttons, Enter pressing buttons as in the client, counting the clicks of the second.
struct TwoButtons {
    TwoButtons()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(&first);
        layout->addWidget(&second);
        QObject::connect(&second, &QPushButton::clicked, [this] { ++clicks; });
        window.show();
        first.setFocus();
    }

    QWidget window;
    QPushButton first{QStringLiteral("TRUE")};
    QPushButton second{QStringLiteral("Validate")};
    EnterPressesButtons enter{&window};
    int clicks = 0;
};

void press(QWidget *widget, Qt::Key key, bool autoRepeat = false)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(widget, &down);
    QApplication::sendEvent(widget, &up);
}

} // namespace

class TestProgramFocus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Keys that act are dropped for half a second after the program moved the focus; other keys and
    // later presses act as ever.
    void keysRightAfterAMoveAreDropped_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<qint64>("after");
        QTest::addColumn<bool>("autoRepeat");
        QTest::addColumn<int>("clicks");
        QTest::newRow("Space at once") << int(Qt::Key_Space) << qint64(0) << false << 0;
        QTest::newRow("Enter just before the end") << int(Qt::Key_Return) << qint64(499) << false << 0;
        QTest::newRow("Space after half a second") << int(Qt::Key_Space) << qint64(500) << false << 1;
        QTest::newRow("Enter later") << int(Qt::Key_Enter) << qint64(2000) << false << 1;
        QTest::newRow("a held key's repeat later") << int(Qt::Key_Space) << qint64(2000) << true << 0;
    }

    void keysRightAfterAMoveAreDropped()
    {
        QFETCH(int, key);
        QFETCH(qint64, after);
        QFETCH(bool, autoRepeat);
        TwoButtons w;
        qint64 now = 1000;
        ProgramFocus focus(nullptr, [&now] { return now; });
        focus.moveTo(&w.second);
        QCOMPARE(w.window.focusWidget(), &w.second);
        now += after;
        press(&w.second, Qt::Key(key), autoRepeat);
        QTEST(w.clicks, "clicks");
    }

    // A key pressed during the guard and held: its repeats never act, a fresh press does.
    void aKeyHeldFromTheGuardActsOnlyWhenPressedAgain()
    {
        TwoButtons w;
        qint64 now = 0;
        ProgramFocus focus(nullptr, [&now] { return now; });
        focus.moveTo(&w.second);
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
        QApplication::sendEvent(&w.second, &down);
        now = 1500;
        press(&w.second, Qt::Key_Space, true);
        QCOMPARE(w.clicks, 0);
        press(&w.second, Qt::Key_Space);
        QCOMPARE(w.clicks, 1);
    }

    // On the real clock: Space pressed again and again from the move acts once half a second is over.
    void theGuardEndsOnTheRealClock()
    {
        TwoButtons w;
        ProgramFocus focus;
        QElapsedTimer since;
        since.start();
        focus.moveTo(&w.second);
        // The wait checks its condition again once it holds: press only until the first click.
        const auto pressUntilClicked = [&w] {
            if (w.clicks == 0)
                press(&w.second, Qt::Key_Space);
            return w.clicks > 0;
        };
        QTRY_VERIFY_WITH_TIMEOUT(pressUntilClicked(), 3000);
        QCOMPARE_GE(since.elapsed(), ProgramFocus::GuardMs);
        QCOMPARE(w.clicks, 1);
    }
};

QTEST_MAIN(TestProgramFocus)
#include "tst_programfocus.moc"
