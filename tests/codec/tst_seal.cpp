// Sealed settings lines: the exact form other installations write, round trips and rejected input.
#include "codec/Seal.h"

#include <QTest>

namespace {
// The pass phrase installations are built with unless told otherwise: the known answers below were
// enciphered with it outside this program (openssl enc -des-ede-ecb -nopad over hand-made blocks).
const QByteArray DocumentedPhrase("Wq3!zMbT8vyKp4Hd");
} // namespace

// The known answers tie sealing to values made elsewhere; the round trips add lengths and
// characters; the rejected rows cover each stage at which unsealing can stop. A text of n bytes
// takes n / 8 + 1 blocks of 8 bytes, so the last block is never full, and the blocks are then
// written as Base64.
class TestSeal : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void deriveCipherKey_data();
    void deriveCipherKey();
    void knownAnswers_data();
    void knownAnswers();
    void roundTrip_data();
    void roundTrip();
    void rejected_data();
    void rejected();
};

void TestSeal::deriveCipherKey_data()
{
    QTest::addColumn<QByteArray>("phrase");
    QTest::addColumn<QByteArray>("key");
    QTest::newRow("16 characters") << DocumentedPhrase << DocumentedPhrase;
    // Three characters plus 13 zero bytes make the 16 of the key.
    QTest::newRow("short, zero padded") << QByteArray("abc") << QByteArray("abc").leftJustified(16, '\0');
    // Of 19 characters the first 16 count; XYZ has no effect.
    QTest::newRow("long, cut") << QByteArray("0123456789ABCDEFXYZ") << QByteArray("0123456789ABCDEF");
    // Bytes above 7F must pass through as they are, without any text conversion.
    QTest::newRow("high bytes kept") << QByteArray("\xA7\xFF").leftJustified(16, 'x')
                                     << QByteArray("\xA7\xFF").leftJustified(16, 'x');
}

void TestSeal::deriveCipherKey()
{
    QFETCH(QByteArray, phrase);
    QFETCH(QByteArray, key);
    const CipherKey derived = DeriveCipherKey(phrase);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(derived.data()), qsizetype(derived.size())), key);
}

void TestSeal::knownAnswers_data()
{
    QTest::addColumn<QByteArray>("phrase");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sealed");
    // Eight characters fill one block exactly, so a second one follows: 16 bytes, 24 Base64
    // characters.
    QTest::newRow("identifier, extra zero block")
        << DocumentedPhrase << QStringLiteral("AB12CD34") << QStringLiteral("Yyw7YEBObq6Mz5oVLBemoQ==");
    // Starts with the same ten characters as the row above, because in ECB mode equal first blocks
    // encipher alike.
    QTest::newRow("one byte in the last block")
        << DocumentedPhrase << QStringLiteral("AB12CD34Z") << QStringLiteral("Yyw7YEBObq4iseGPcfByWw==");
    QTest::newRow("empty text") << DocumentedPhrase << QString() << QStringLiteral("jM+aFSwXpqE=");
    QTest::newRow("teacher profile line") << DocumentedPhrase << QStringLiteral("Niccolò§Rossi§T0A1")
                                          << QStringLiteral("NG26xsBpsNDwNz2GT8nvbwoOHXDL/yib");
    QTest::newRow("80-9F characters")
        << DocumentedPhrase << QStringLiteral("€ 5,00 – ok") << QStringLiteral("g+leOn8LZb9O8xno4b1o3A==");
    QTest::newRow("other key") << QByteArray("0123456789ABCDEF") << QStringLiteral("AB12CD34")
                               << QStringLiteral("H292OQ+AYNQzxMtjXsQ34w==");
}

void TestSeal::knownAnswers()
{
    QFETCH(QByteArray, phrase);
    QFETCH(QString, text);
    QFETCH(QString, sealed);
    const CipherKey key = DeriveCipherKey(phrase);
    // Both directions are held against the fixed value. A round trip alone would miss a mistake
    // that sealing and unsealing share.
    QCOMPARE(SealText(text, key), sealed);
    QString unsealed;
    QVERIFY(UnsealText(sealed, key, unsealed));
    QCOMPARE(unsealed, text);
}

void TestSeal::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    // Kept apart from the text because characters outside the code page do not come back.
    QTest::addColumn<QString>("unsealed");
    QTest::addColumn<int>("sealedLength");
    // One block of 8 bytes is 12 Base64 characters, 16 bytes are 24, and 24 bytes are 32.
    QTest::newRow("empty") << QString() << QString() << 12;
    QTest::newRow("7 characters") << QStringLiteral("ABCDEFG") << QStringLiteral("ABCDEFG") << 12;
    QTest::newRow("8 characters") << QStringLiteral("0A1B2C3D") << QStringLiteral("0A1B2C3D") << 24;
    QTest::newRow("9 characters") << QStringLiteral("ABCDEFGHI") << QStringLiteral("ABCDEFGHI") << 24;
    QTest::newRow("16 characters") << QStringLiteral("ABCDEFGHIJKLMNOP") << QStringLiteral("ABCDEFGHIJKLMNOP")
                                   << 32;
    const QString beyondOneChunk(3 * 1024 * 1024 + 5, QLatin1Char('x')); // the cipher runs in 1 MiB pieces
    // 3145733 characters give 393217 blocks, or 3145736 bytes, and so 4194316 Base64 characters.
    const qsizetype enciphered = (beyondOneChunk.size() / 8 + 1) * 8;
    QTest::newRow("several cipher chunks")
        << beyondOneChunk << beyondOneChunk << int(4 * ((enciphered + 2) / 3));
    // 19 characters at one byte each need 3 blocks, hence 32. As UTF-8 they would be 24 bytes, 4
    // blocks and 44 characters, so the length also guards the encoding.
    QTest::newRow("accents and separator")
        << QStringLiteral("João§Conceição§PT01") << QStringLiteral("João§Conceição§PT01") << 32;
    // Ł becomes a question mark for good, while ó is in the code page and survives.
    QTest::newRow("outside the code page")
        << QStringLiteral("Łukasz§Wójcik§PL") << QStringLiteral("?ukasz§Wójcik§PL") << 32;
}

void TestSeal::roundTrip()
{
    QFETCH(QString, text);
    QFETCH(QString, unsealed);
    QFETCH(int, sealedLength);
    const QString sealed = SealText(text, DefaultCipherKey());
    QCOMPARE(sealed.size(), sealedLength);
    QString result;
    QString error;
    QVERIFY2(UnsealText(sealed, DefaultCipherKey(), result, &error), qPrintable(error));
    QCOMPARE(result, unsealed);
}

void TestSeal::rejected_data()
{
    QTest::addColumn<QString>("sealed");
    // A word the error must contain, which shows that the intended check refused the input and not
    // an earlier one.
    QTest::addColumn<QString>("errorWord");
    QTest::newRow("empty") << QString() << QStringLiteral("empty");
    QTest::newRow("punctuation") << QStringLiteral("Yyw7YEBObq6Mz5oV!BemoQ==") << QStringLiteral("Base64");
    // Valid but for the line break: a line must be stripped before it is unsealed.
    QTest::newRow("line break") << QStringLiteral("Yyw7YEBObq6Mz5oVLBemoQ==\n") << QStringLiteral("Base64");
    QTest::newRow("beyond Latin-1") << QStringLiteral("Yyw7YEBObq6Mz5oVLBemoQŁ=") << QStringLiteral("Base64");
    QTest::newRow("3 bytes") << QStringLiteral("QUJD") << QStringLiteral("blocks");
    // Twelve characters decode to 9 bytes, one more than a whole block.
    QTest::newRow("9 bytes") << QStringLiteral("Yyw7YEBObq4i") << QStringLiteral("blocks");
    // Good Base64 and one whole block, so the fault appears only after deciphering: a last block
    // holds at most 7 bytes of text, so a count of 8 is impossible.
    QTest::newRow("last byte 8") << QStringLiteral("AMyxGFyk36E=") << QStringLiteral("last block");
}

void TestSeal::rejected()
{
    QFETCH(QString, sealed);
    QFETCH(QString, errorWord);
    // Preset so that a failed call can be seen to leave the caller's text alone.
    const QString before = QStringLiteral("unchanged");
    QString text = before;
    QString error;
    QVERIFY(!UnsealText(sealed, DeriveCipherKey(DocumentedPhrase), text, &error));
    QVERIFY2(error.contains(errorWord), qPrintable(error));
    QCOMPARE(text, before);
    // The error argument is optional, and refusing without it must work as well.
    QVERIFY(!UnsealText(sealed, DeriveCipherKey(DocumentedPhrase), text));
}

QTEST_GUILESS_MAIN(TestSeal)
#include "tst_seal.moc"
