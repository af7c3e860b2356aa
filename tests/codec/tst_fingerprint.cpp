// The short fingerprint read aloud to settle a disputed delivery.
#include "codec/Fingerprint.h"

#include <QTemporaryDir>
#include <QTest>

// Checks that a fingerprint is the first four bytes of the SHA-256 digest, as upper-case hex in
// two groups of four, and that a file gives the same one as its bytes in memory.
class TestFingerprint : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void knownDigests_data();
    void knownDigests();
    void fileMatchesItsBytes();
    void unreadableFileHasNone();
};

void TestFingerprint::knownDigests_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("fingerprint");
    // SHA-256("") = e3b0c442…, SHA-256("abc") = ba7816bf…
    QTest::newRow("empty") << QByteArray() << QStringLiteral("E3B0 C442");
    QTest::newRow("abc") << QByteArray("abc") << QStringLiteral("BA78 16BF");
}

void TestFingerprint::knownDigests()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, fingerprint);
    QCOMPARE(FingerprintOf(bytes), fingerprint);
}

void TestFingerprint::fileMatchesItsBytes()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("answers.vqry"));
    QByteArray bytes(700 * 1024, '\0'); // more than one read piece
    // As 7 is odd, the pattern runs through all 256 byte values before it repeats.
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closing flushes the data, which FileFingerprint then reads through its own handle.
    file.close();
    QCOMPARE(FileFingerprint(path), FingerprintOf(bytes));
}

void TestFingerprint::unreadableFileHasNone()
{
    // No fingerprint at all, unlike an empty file's E3B0 C442.
    QCOMPARE(FileFingerprint(QStringLiteral("/nonexistent/answers.vqry")), QString());
}

QTEST_GUILESS_MAIN(TestFingerprint)
#include "tst_fingerprint.moc"
