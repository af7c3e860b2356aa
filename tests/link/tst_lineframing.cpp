// Lines on the wire: framing, encodings, trimming, fields from the student's text, and the reads of a
// channel whose bytes arrive in arbitrary pieces.
#include "link/LineFraming.h"
#include "link/MemoryChannel.h"
#include "link/TestRequest.h"
#include "link/Transport.h"
#include "quiz/RunRules.h"

#include <QTest>

namespace {
// An open channel whose server has queued these pieces, one per read.
void openWith(MemoryChannel &channel, const QByteArrayList &pieces)
{
    channel.open(QString(), 0);
    for (const QByteArray &piece : pieces)
        channel.serverSend(piece);
}
} // namespace

// The tests climb from single functions on a buffer or a text to reads through a channel in
// memory, whose simulated clock lets time-outs be compared exactly and without waiting.
class TestLineFraming : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void takeLine_data();
    void takeLine();
    void encodeLine();
    void trimAndDecode();
    void lineFieldOf_data();
    void lineFieldOf();
    void readsAcrossPieces_data();
    void readsAcrossPieces();
    void overlongLineIsSkipped();
    void waitReply_data();
    void waitReply();
    void replyChecks_data();
    void replyChecks();
    void progressPercent_data();
    void progressPercent();
};

void TestLineFraming::takeLine_data()
{
    QTest::addColumn<QByteArray>("buffer");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("rest");
    const auto complete = int(FrameStatus::Complete);
    // Exactly the permitted number of bytes. The rows below show that the limit counts the text
    // and not the CR LF after it.
    const QByteArray longest(MaxLineLength, 'a');
    QTest::newRow("CR LF") << QByteArray("RECANSW\r\nX") << complete << QByteArray("RECANSW")
                           << QByteArray("X");
    QTest::newRow("LF alone") << QByteArray("RECANSW\n") << complete << QByteArray("RECANSW") << QByteArray();
    // A CR is part of the ending only directly before the LF; elsewhere it belongs to the text.
    QTest::newRow("CR inside kept") << QByteArray("A\rB\n") << complete << QByteArray("A\rB") << QByteArray();
    // An empty line and an unfinished one both give empty text, so a caller has to tell them apart
    // by the status.
    QTest::newRow("empty line") << QByteArray("\r\n") << complete << QByteArray() << QByteArray();
    QTest::newRow("no LF yet") << QByteArray("RECA") << int(FrameStatus::Incomplete) << QByteArray()
                               << QByteArray("RECA");
    QTest::newRow("longest line") << longest + "\r\n" << complete << longest << QByteArray();
    // This buffer is one byte over the limit, but the last byte may be the start of the ending.
    // Refusing it would reject a valid line just because a read stopped between CR and LF.
    QTest::newRow("longest line, CR still to come")
        << longest + "\r" << int(FrameStatus::Incomplete) << QByteArray() << longest + "\r";
    // An over-long line is reported without being removed: the buffer stays as it was, and
    // dropping the rest is left to the caller.
    QTest::newRow("one byte too long") << longest + "b\n"
                                       << int(FrameStatus::TooLong) << QByteArray() << longest + "b\n";
    // The status does not wait for the LF, so a sender that never ends its line cannot make the
    // buffer grow without limit.
    QTest::newRow("too long before its LF")
        << longest + "bc" << int(FrameStatus::TooLong) << QByteArray() << longest + "bc";
}

void TestLineFraming::takeLine()
{
    QFETCH(QByteArray, buffer);
    QFETCH(int, status);
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, rest);
    QByteArray taken;
    // The call changes both arguments, so the line taken and the bytes left behind are compared
    // after it.
    QCOMPARE(int(TakeLine(buffer, taken)), status);
    QCOMPARE(taken, line);
    QCOMPARE(buffer, rest);
}

void TestLineFraming::encodeLine()
{
    const QString text = QString::fromUtf8("AB#ÈÌ😀");
    QCOMPARE(EncodeLine(text, LineEncoding::Utf8), text.toUtf8() + "\r\n");
    // Each UTF-16 unit outside ASCII becomes one question mark: one for È, one for Ì and two for
    // the emoji, four in all.
    QCOMPARE(EncodeLine(text, LineEncoding::Ascii), QByteArray("AB#????\r\n")); // the emoji is two units
}

void TestLineFraming::trimAndDecode()
{
    QCOMPARE(TrimLine(QStringLiteral("  RECANSW \r")), QStringLiteral("RECANSW"));
    // Control characters at the ends are trimmed like blanks, so a line made up of nothing else
    // comes out empty. Blanks between words stay, as the next check shows.
    QCOMPARE(TrimLine(QStringLiteral("\t\x01 ")), QString());
    QCOMPARE(TrimLine(QStringLiteral(" A B ")), QStringLiteral("A B"));
    QCOMPARE(DecodeLine("T\xc3\xa9", LineEncoding::Utf8), QString::fromUtf8("Té"));
    // Decoding replaces byte by byte: é is two bytes in UTF-8 and gives two question marks.
    QCOMPARE(DecodeLine("T\xc3\xa9", LineEncoding::Ascii), QStringLiteral("T??"));
}

void TestLineFraming::lineFieldOf_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << QString::fromUtf8("ROSSI MARIA È") << QString::fromUtf8("ROSSI MARIA È");
    QTest::newRow("a hash would add a field") << QStringLiteral("ROSSI#100") << QStringLiteral("ROSSI 100");
    // Each forbidden character is replaced by one blank and none is dropped, so CR LF gives two
    // blanks and the text keeps its length.
    QTest::newRow("CR LF would end the line")
        << QStringLiteral("ROSSI\r\nAB12CD34#STOP") << QStringLiteral("ROSSI  AB12CD34 STOP");
    QTest::newRow("other controls") << QStringLiteral("A\tB\x7f") << QStringLiteral("A B ");
    QTest::newRow("line separators") << QStringLiteral("A\u2028B\u0085") << QStringLiteral("A B ");
}

void TestLineFraming::lineFieldOf()
{
    QFETCH(QString, typed);
    QFETCH(QString, field);
    QCOMPARE(LineFieldOf(typed), field);
}

// Pieces arrive one per receive; every line read is one reply line.
void TestLineFraming::readsAcrossPieces_data()
{
    QTest::addColumn<QByteArrayList>("pieces");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("a line split across reads")
        << QByteArrayList{"REC", "AN", "SW\r", "\n"} << QStringList{QStringLiteral("RECANSW")};
    // One read brings both lines; the second must stay buffered and be returned by the next call
    // without another receive.
    QTest::newRow("two lines in one read")
        << QByteArrayList{"TESTDISP\r\nRECANSW\n"}
        << QStringList{QStringLiteral("TESTDISP"), QStringLiteral("RECANSW")};
    QTest::newRow("padded line") << QByteArrayList{"  RECANSW \r\n"}
                                 << QStringList{QStringLiteral("RECANSW")};
    // The two bytes of é come in different reads. Decoding each piece by itself would spoil the
    // character, so the bytes have to be joined into a line first.
    QTest::newRow("UTF-8 split inside a character")
        << QByteArrayList{"T\xc3", "\xa9\n"} << QStringList{QString::fromUtf8("Té")};
}

void TestLineFraming::readsAcrossPieces()
{
    QFETCH(QByteArrayList, pieces);
    QFETCH(QStringList, lines);
    MemoryChannel channel;
    openWith(channel, pieces);
    for (const QString &line : lines)
        QCOMPARE(ReadReplyLine(channel), line);
    QCOMPARE(ReadReplyLine(channel), QString()); // nothing left: a time-out
    // The lines themselves cost no simulated time, so the clock shows exactly the one time-out of
    // the last, empty read.
    QCOMPARE(channel.elapsedMs(), qint64(ReplyReadMs));
}

void TestLineFraming::overlongLineIsSkipped()
{
    MemoryChannel channel;
    // The first piece just reaches the limit and the second exceeds it. What remains of that line
    // ends in "c" and an LF, and must be skipped up to there so that RECANSW is the next line.
    openWith(channel, {QByteArray(MaxLineLength, 'a'), QByteArray(MaxLineLength, 'b'), "c\nRECANSW\n"});
    QCOMPARE(int(channel.readLine(ReplyReadMs).Status), int(ReadStatus::Failed));
    // The rest of that line is not taken for a line of its own.
    const LineRead next = channel.readLine(ReplyReadMs);
    QCOMPARE(int(next.Status), int(ReadStatus::Ok));
    QCOMPARE(next.Text, QStringLiteral("RECANSW"));
}

void TestLineFraming::waitReply_data()
{
    QTest::addColumn<QByteArrayList>("pieces");
    QTest::addColumn<QString>("skip");
    QTest::addColumn<int>("maxReads");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<qint64>("elapsedMs");
    QTest::newRow("skipped word, then the reply")
        << QByteArrayList{"TESTDISP\n", "RECANSW\n"} << QStringLiteral("TESTDISP") << 2
        << QStringLiteral("RECANSW") << qint64(0);
    // When the permitted reads are used up, the last skipped word is returned as it is, and
    // RECANSW stays unread. A caller must therefore compare the reply with the word it wants.
    QTest::newRow("two skipped words use up the reads")
        << QByteArrayList{"TESTDISP\n", "TESTDISP\n", "RECANSW\n"} << QStringLiteral("TESTDISP") << 2
        << QStringLiteral("TESTDISP") << qint64(0);
    // A read that times out counts towards the limit but does not end the wait, hence twice the
    // read time.
    QTest::newRow("silence: two time-outs")
        << QByteArrayList{} << QStringLiteral("TESTDISP") << 2 << QString() << qint64(2 * ReplyReadMs);
    // Three lines are read although the limit is 0, so 0 sets no limit on the reads. The second
    // line holds a blank and is empty once trimmed.
    QTest::newRow("empty skip word skips empty lines only")
        << QByteArrayList{"\r\n", " \n", "NOSTOP\n"} << QString() << 0 << QStringLiteral("NOSTOP")
        << qint64(0);
}

void TestLineFraming::waitReply()
{
    QFETCH(QByteArrayList, pieces);
    QFETCH(QString, skip);
    QFETCH(int, maxReads);
    QFETCH(QString, reply);
    QFETCH(qint64, elapsedMs);
    MemoryChannel channel;
    openWith(channel, pieces);
    QCOMPARE(WaitReply(channel, skip, maxReads), reply);
    QCOMPARE(channel.elapsedMs(), elapsedMs);
}

void TestLineFraming::replyChecks_data()
{
    // Each text goes through both checks, as a test code and as a size; a size of -1 stands for a
    // refused one.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isCode");
    QTest::addColumn<qint64>("size");
    QTest::newRow("code upper") << QStringLiteral("0A1B2C3D") << true << qint64(-1);
    QTest::newRow("code lower") << QStringLiteral("0a1b2c3d") << true << qint64(-1);
    // Has the eight characters of a code, so it is refused for its characters and not for its
    // length.
    QTest::newRow("path") << QStringLiteral("../../x1") << false << qint64(-1);
    QTest::newRow("seven") << QStringLiteral("0A1B2C3") << false << qint64(-1);
    QTest::newRow("non-hex") << QStringLiteral("0A1B2C3G") << false << qint64(-1);
    QTest::newRow("size") << QStringLiteral("5120") << false << qint64(5120);
    QTest::newRow("zero") << QStringLiteral("0") << false << qint64(0);
    // The bound itself is still accepted; one byte more is refused in the next row.
    QTest::newRow("largest") << QString::number(MaxTestFileSize) << false << MaxTestFileSize;
    QTest::newRow("over the bound") << QString::number(MaxTestFileSize + 1) << false << qint64(-1);
    QTest::newRow("negative") << QStringLiteral("-5") << false << qint64(-1);
    // Qt's own number parsing would accept this and the padded text below, so the digits have to
    // be checked separately.
    QTest::newRow("signed") << QStringLiteral("+5") << false << qint64(-1);
    QTest::newRow("blank") << QStringLiteral(" 5") << false << qint64(-1);
    // Too large for 64 bits; it has to be refused, not cut down to some smaller number.
    QTest::newRow("huge") << QStringLiteral("99999999999999999999") << false << qint64(-1);
    QTest::newRow("empty") << QString() << false << qint64(-1);
}

void TestLineFraming::replyChecks()
{
    QFETCH(QString, text);
    QFETCH(bool, isCode);
    QFETCH(qint64, size);
    QCOMPARE(IsTestCode(text), isCode);
    QCOMPARE(TestSizeOf(text), size);
}

void TestLineFraming::progressPercent_data()
{
    QTest::addColumn<int>("closed");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("percent");
    QTest::newRow("3 of 8") << 3 << 8 << 38;
    // Exact halves go to the even neighbour: 1 of 8 is 12.5 and gives 12, where rounding halves up
    // would give 13. The first row, 37.5, gives 38 under both rules.
    QTest::newRow("1 of 8: 12.5 to even") << 1 << 8 << 12;
    QTest::newRow("5 of 8: 62.5 to even") << 5 << 8 << 62;
    QTest::newRow("7 of 8: 87.5 to even") << 7 << 8 << 88;
    // Neither 23/40 nor 109/200 is exact in binary, so dividing first and then multiplying by 100
    // can land just beside the half and round the wrong way.
    QTest::newRow("23 of 40: 57.5 to even") << 23 << 40 << 58;
    QTest::newRow("109 of 200: 54.5 to even") << 109 << 200 << 54;
    QTest::newRow("1 of 3") << 1 << 3 << 33;
    QTest::newRow("2 of 3") << 2 << 3 << 67;
    QTest::newRow("none closed") << 0 << 3 << 0;
    QTest::newRow("all") << 200 << 200 << 100;
    // A count of zero gives 0 percent and must not reach the division.
    QTest::newRow("no questions") << 0 << 0 << 0;
}

void TestLineFraming::progressPercent()
{
    QFETCH(int, closed);
    QFETCH(int, count);
    QFETCH(int, percent);
    QCOMPARE(ProgressPercent(closed, count), percent);
}

QTEST_GUILESS_MAIN(TestLineFraming)
#include "tst_lineframing.moc"
