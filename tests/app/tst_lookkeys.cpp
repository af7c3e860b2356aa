// The text size keys, as a student presses them on the window, applied at once and kept.
#include "shell/LookSettings.h"
#include "support/WindowFixture.h"

#include <QTest>

namespace {

// The size a style rule of the application's sheet gives the instruction of a question.
int instructionPoints()
{
    const QString sheet = qApp->styleSheet();
    const qsizetype rule = sheet.indexOf(QLatin1String("#StaticTextIstruz {"));
    const qsizetype size = sheet.indexOf(QLatin1String("font-size:"), rule);
    return sheet.mid(size + 10, 4).trimmed().chopped(2).toInt();
}

} // namespace

class TestLookKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { f = std::make_unique<WindowFixture>(); }
    void cleanup() { f.reset(); }

    void textSizeFollowsTheKeysAndIsKept_data()
    {
        QTest::addColumn<QList<int>>("keys"); // + larger, - smaller, 0 normal
        QTest::addColumn<int>("percent");
        QTest::newRow("one step larger") << QList<int>{'+'} << 125;
        QTest::newRow("the key that carries plus") << QList<int>{'=', '='} << 150;
        QTest::newRow("never above double") << QList<int>(6, '+') << 200;
        QTest::newRow("larger then smaller") << QList<int>{'+', '+', '-'} << 125;
        QTest::newRow("never below normal") << QList<int>{'-', '-'} << 100;
        QTest::newRow("back to normal") << QList<int>{'+', '+', '0'} << 100;
    }

    void textSizeFollowsTheKeysAndIsKept()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, percent);
        TFormDom &w = f->start();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        const int normal = instructionPoints();
        for (const int key : keys)
            QTest::keyClick(&w, Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(instructionPoints(), qRound(normal * percent / 100.0));
        QCOMPARE(ReadLookSettings(Client().LookFilePath).TextPercent, percent);
        // The next start opens in the size chosen.
        f->start();
        QCOMPARE(instructionPoints(), qRound(normal * percent / 100.0));
    }

private:
    std::unique_ptr<WindowFixture> f;
};

QTEST_MAIN(TestLookKeys)
#include "tst_lookkeys.moc"
