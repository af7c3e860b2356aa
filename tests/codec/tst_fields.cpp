// Protocol line fields, and the server address check.
#include "codec/Fields.h"

#include <QTest>

// Checks the joining and splitting of '#'-separated lines, the IPv4 address check and the
// substring count, each from a table of rows. QtTest pairs a test with its table by the _data
// suffix and runs the test once per row. Joining and splitting are not exact inverses: the join
// takes a separate prefix, while the split returns whatever precedes the first '#' as an ordinary
// first field.
class TestFields : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void joinFields_data();
    void joinFields();
    void splitFields_data();
    void splitFields();
    void isValidIPAddress_data();
    void isValidIPAddress();
    void countOccurrences_data();
    void countOccurrences();
};

void TestFields::joinFields_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("line");
    QTest::newRow("protocol line") << QStringLiteral("AB12CD34")
                                   << QStringList{QStringLiteral("READYTEST"), QStringLiteral("SURNAME NAME"),
                                                  QStringLiteral("0")}
                                   << QStringLiteral("AB12CD34#READYTEST#SURNAME NAME#0");
    // Without fields even the prefix is dropped, so the result is empty and not "AB12CD34".
    QTest::newRow("no fields, no line") << QStringLiteral("AB12CD34") << QStringList{} << QString();
    // A '#' goes before each field, so two empty fields leave two bare separators after P.
    QTest::newRow("empty fields kept")
        << QStringLiteral("P") << QStringList{QString(), QString()} << QStringLiteral("P##");
    // The separator is written even when nothing precedes it.
    QTest::newRow("empty prefix") << QString() << QStringList{QStringLiteral("CONN")}
                                  << QStringLiteral("#CONN");
}

void TestFields::joinFields()
{
    QFETCH(QString, prefix);
    QFETCH(QStringList, fields);
    QFETCH(QString, line);
    QCOMPARE(JoinFields(prefix, fields), line);
}

void TestFields::splitFields_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("fields");
    // An empty line gives no fields at all, whereas QString::split would give one empty piece.
    QTest::newRow("empty line") << QString() << QStringList{};
    QTest::newRow("one field") << QStringLiteral("RECANSW") << QStringList{QStringLiteral("RECANSW")};
    QTest::newRow("several") << QStringLiteral("TESTREADY#1234#0A1B2C3D")
                             << QStringList{QStringLiteral("TESTREADY"), QStringLiteral("1234"),
                                            QStringLiteral("0A1B2C3D")};
    // Three separators make four pieces: empty, A, empty, empty.
    QTest::newRow("empty pieces kept")
        << QStringLiteral("#A##") << QStringList{QString(), QStringLiteral("A"), QString(), QString()};
    QTest::newRow("spaces kept") << QStringLiteral(" a # b ")
                                 << QStringList{QStringLiteral(" a "), QStringLiteral(" b ")};
}

void TestFields::splitFields()
{
    QFETCH(QString, line);
    QFETCH(QStringList, fields);
    // The list starts filled, so SplitFields must replace its content. If it only appended, the
    // old entry would show up in every row, even the one for an empty line.
    QStringList result{QStringLiteral("left over from the previous reply")};
    SplitFields(line, result);
    QCOMPARE(result, fields);
}

void TestFields::isValidIPAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("dotted address") << QStringLiteral("192.168.1.10") << true;
    QTest::newRow("lowest and highest") << QStringLiteral("0.0.0.255") << true;
    QTest::newRow("part above 255") << QStringLiteral("300.1.1.1") << false;
    QTest::newRow("256") << QStringLiteral("10.0.0.256") << false;
    // The value would be 1, but a part may not have four digits.
    QTest::newRow("four digits") << QStringLiteral("1.1.1.0001") << false;
    QTest::newRow("leading zero") << QStringLiteral("192.168.001.10") << false;
    QTest::newRow("empty part") << QStringLiteral("192.168..10") << false;
    // The number of dots is right, so counting them is not enough: the parts must also be
    // non-empty.
    QTest::newRow("three dots alone") << QStringLiteral("...") << false;
    QTest::newRow("two dots") << QStringLiteral("192.168.1") << false;
    QTest::newRow("four dots") << QStringLiteral("1.2.3.4.5") << false;
    QTest::newRow("letter") << QStringLiteral("192.168.1.1a") << false;
    QTest::newRow("wildcards") << QStringLiteral("*.*.*.*") << false;
    // The text is not trimmed; callers must remove blanks themselves.
    QTest::newRow("blank around") << QStringLiteral(" 10.0.0.1") << false;
    QTest::newRow("empty") << QString() << false;
    // Arabic-Indic digits count as digits for QChar::isDigit, so the check has to accept '0' to
    // '9' alone.
    QTest::newRow("non-ASCII digits") << QStringLiteral("١٩٢.١.١.١") << false;
}

void TestFields::isValidIPAddress()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(IsValidIPAddress(text), valid);
}

void TestFields::countOccurrences_data()
{
    QTest::addColumn<QString>("needle");
    QTest::addColumn<QString>("haystack");
    QTest::addColumn<int>("count");
    QTest::newRow("dots") << QStringLiteral(".") << QStringLiteral("1.2.3.4") << 3;
    // Matches at 0 and 2, then a single a is left: 2. Counting overlaps would give 4.
    QTest::newRow("never overlapping") << QStringLiteral("aa") << QStringLiteral("aaaaa") << 2;
    // The match at 1 uses up "ana" and the search goes on at 4 with "na", so the overlapping match
    // at 3 is not counted.
    QTest::newRow("overlap skipped") << QStringLiteral("ana") << QStringLiteral("banana") << 1;
    QTest::newRow("at both ends") << QStringLiteral("§") << QStringLiteral("§a§") << 2;
    QTest::newRow("case-sensitive") << QStringLiteral("A") << QStringLiteral("aaa") << 0;
    QTest::newRow("longer than haystack") << QStringLiteral("abcd") << QStringLiteral("abc") << 0;
    QTest::newRow("empty haystack") << QStringLiteral("a") << QString() << 0;
    // Defined as 0: an empty needle would match everywhere, and a search that advances by the
    // needle's length would never move on.
    QTest::newRow("empty needle") << QString() << QStringLiteral("abc") << 0;
}

void TestFields::countOccurrences()
{
    QFETCH(QString, needle);
    QFETCH(QString, haystack);
    QFETCH(int, count);
    QCOMPARE(CountOccurrences(needle, haystack), count);
}

// Needs no display: nothing here uses widgets.
QTEST_GUILESS_MAIN(TestFields)
#include "tst_fields.moc"
