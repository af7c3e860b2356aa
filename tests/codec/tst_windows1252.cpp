// The code page of sealed texts.
#include "codec/Windows1252.h"

#include <QTest>

// Each data row pairs a text with the exact bytes expected for it, and the last test goes the
// other way round, from the 256 byte values to text and back.
class TestWindows1252 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void toBytes_data();
    void toBytes();
    void everyByteRoundTrips();
};

void TestWindows1252::toBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ASCII") << QStringLiteral("AB12cd#") << QByteArray("AB12cd#");
    QTest::newRow("profile separator") << QStringLiteral("§") << QByteArray("\xA7");
    QTest::newRow("Latin-1 letters") << QStringLiteral("àéîõüçñÿ")
                                     << QByteArray("\xE0\xE9\xEE\xF5\xFC\xE7\xF1\xFF");
    QTest::newRow("80-9F range") << QStringLiteral("€‚ƒ–—Šœž™Ÿ")
                                 << QByteArray("\x80\x82\x83\x96\x97\x8A\x9C\x9E\x99\x9F");
    QTest::newRow("undefined bytes as controls")
        << QStringLiteral("\u0081\u008D\u008F\u0090\u009D") << QByteArray("\x81\x8D\x8F\x90\x9D");
    // Bytes 80 and 9F decode to € and Ÿ, so the controls U+0080 and U+009F have no byte left and
    // become question marks.
    QTest::newRow("other controls not representable") << QStringLiteral("\u0080\u009F") << QByteArray("??");
    // Only ó has a byte here. The literal is split after \xF3 because d is a hex digit and would
    // be read as part of the escape.
    QTest::newRow("outside the code page") << QStringLiteral("Łódź")
                                           << QByteArray("?\xF3"
                                                         "d?");
    QTest::newRow("surrogate pair is one character") << QStringLiteral("a😀b") << QByteArray("a?b");
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << QByteArray("?");
}

void TestWindows1252::toBytes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(ToWindows1252(text), bytes);
}

void TestWindows1252::everyByteRoundTrips()
{
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte)
        all.append(char(byte));
    const QString text = FromWindows1252(all);
    // One character per byte keeps positions aligned, so index 0x80 below is the character of byte
    // 80. Checking for the euro sign rules out plain Latin-1, which would also survive the round
    // trip.
    QCOMPARE(text.size(), all.size());
    QCOMPARE(text.at(0x80), QChar(0x20AC));
    QCOMPARE(ToWindows1252(text), all);
}

QTEST_GUILESS_MAIN(TestWindows1252)
#include "tst_windows1252.moc"
