/*
 * Checks how the look settings are stored and stepped. Settings are written to a file in a fresh
 * temporary folder and read back, or read from lines put there by hand, so no test sees another's
 * file. The text size steps are checked as plain arithmetic, without a file.
 */
#include "shell/LookSettings.h"
#include "shell/SettingsFiles.h"

#include <QTemporaryDir>
#include <QTest>

class TestLookSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keptAcrossStarts()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("look.inf"));
        // The file does not exist yet, and reading it must give the defaults.
        QCOMPARE(ReadLookSettings(path), LookSettings{});
        // Both values differ from the defaults, so a setting lost on the way shows up.
        const LookSettings chosen{true, 175};
        QVERIFY(WriteLookSettings(path, chosen));
        QCOMPARE(ReadLookSettings(path), chosen);
    }

    // What the file holds is read setting by setting: a bad line costs only its own setting.
    void readFromAnyFile_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("highContrast");
        QTest::addColumn<int>("textPercent");
        QTest::newRow("both") << QStringList{"HighContrast=1", "TextPercent=150"} << true << 150;
        QTest::newRow("blanks around") << QStringList{" TextPercent = 125 "} << false << 125;
        // A value out of range is dropped, not clamped: 900 gives the default 100, not the largest
        // size 200, and HighContrast is still read.
        QTest::newRow("too large") << QStringList{"HighContrast=1", "TextPercent=900"} << true << 100;
        QTest::newRow("too small") << QStringList{"TextPercent=50"} << false << 100;
        QTest::newRow("not a number") << QStringList{"HighContrast=yes", "TextPercent=150"} << false << 150;
        QTest::newRow("unknown and broken lines")
            << QStringList{"Colour=3", "=", "TextPercent", ""} << false << 100;
    }

    void readFromAnyFile()
    {
        QFETCH(QStringList, lines);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("look.inf"));
        QVERIFY(WriteLines(path, lines));
        const LookSettings read = ReadLookSettings(path);
        QTEST(read.HighContrast, "highContrast");
        QTEST(read.TextPercent, "textPercent");
    }

    void textSizeSteps_data()
    {
        QTest::addColumn<int>("percent");
        // 1 is a step up, -1 a step down and 0 a reset: 100 goes to 125, while 175 with 0 returns
        // straight to 100.
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("next");
        QTest::newRow("larger") << 100 << 1 << 125;
        QTest::newRow("largest stays") << 200 << 1 << 200;
        QTest::newRow("smaller") << 150 << -1 << 125;
        QTest::newRow("normal stays") << 100 << -1 << 100;
        QTest::newRow("back to normal") << 175 << 0 << 100;
    }

    void textSizeSteps()
    {
        QFETCH(int, percent);
        QFETCH(int, direction);
        QTEST(NextTextPercent(percent, direction), "next");
    }
};

QTEST_GUILESS_MAIN(TestLookSettings)
#include "tst_looksettings.moc"
