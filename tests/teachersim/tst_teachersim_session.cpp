// The protocol pieces of teacher-sim without a socket: framing, names, the answers store and the
// per-connection state machine fed with bytes as a client writes them.
#include "AnswerStore.h"
#include "LineFramer.h"
#include "NoiseLines.h"
#include "TeacherSession.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// Drives the protocol classes directly in memory, with no process, socket or timer. The helpers
// build messages as a client would write them; feed(), open() and tick() of a session return a
// SessionOutput, whose items are events to print and writes to send, plus a flag to close. Other
// helpers pull the events or the writes out of it for comparison. The sessions of a case work with
// one TeacherContext holding the availability, the refusals, the faults and the answers store, and
// init() puts it back before each run. A case therefore sets its faults first and creates its
// session afterwards.
const QByteArray TestBytes = QByteArray("VQ test\0\r\n#bytes", 17);

// Takes the header and the count separately so that a case can make them contradict each other.
// The count is four bytes with the highest first: 7 becomes 00 00 00 07, whatever the byte order
// of the machine.
QByteArray answersMessage(const QByteArray &header, quint32 count, const QByteArray &bytes)
{
    QByteArray countBytes(4, '\0');
    qToBigEndian(count, countBytes.data());
    return header + "\r\n" + countBytes + bytes;
}

// Builds a message that agrees with itself, using the real size both in the header and as the
// count. "answers" gives AB12CD34#SENDANSW#0A1B2C3D#7, a line end, 00 00 00 07 and then the seven
// bytes.
QByteArray answersMessage(const QString &clientId, const QString &code, const QByteArray &bytes)
{
    const QByteArray header =
        (clientId + QStringLiteral("#SENDANSW#") + code + QLatin1Char('#') + QString::number(bytes.size()))
            .toUtf8();
    return answersMessage(header, quint32(bytes.size()), bytes);
}

// A line as the client with the id writes it.
QByteArray clientLine(const QByteArray &text)
{
    return "AB12CD34#" + text + "\r\n";
}

// Every event in the order printed, those of the writes included.
QList<SessionEvent> eventsOf(const SessionOutput &out)
{
    QList<SessionEvent> events;
    for (const SessionItem &item : out.items) {
        // An item is either an event of its own or a write that carries events with it. Both are
        // flattened into one list, so a case need not know which way an event was delivered.
        if (const auto *event = std::get_if<SessionEvent>(&item))
            events.append(*event);
        else
            events += std::get<Outgoing>(item).events;
    }
    return events;
}

// Reduces the output to the kinds of its events, for cases where only what happened matters and
// not the exact text.
QStringList kinds(const SessionOutput &out)
{
    QStringList list;
    for (const SessionEvent &event : eventsOf(out))
        list.append(event.kind);
    return list;
}

// Keeps the writes apart with their delays, which out.bytes() does not show because it yields only
// the bytes.
QList<Outgoing> writesOf(const SessionOutput &out)
{
    QList<Outgoing> writes;
    for (const SessionItem &item : out.items) {
        if (const auto *write = std::get_if<Outgoing>(&item))
            writes.append(*write);
    }
    return writes;
}

void append(SessionOutput &all, const SessionOutput &out)
{
    all.items += out.items;
    // Once one part asks for the close, the joined output keeps asking for it, even if a later
    // part does not.
    all.close = all.close || out.close;
}

// Accepts ASCII from the space to the tilde. Line ends and other control characters fail, and so
// do bytes of 0x80 and above, whether char is signed or not.
bool isPrintable(const QByteArray &line)
{
    return std::all_of(line.begin(), line.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
}

} // namespace

// One object serves all the slots, so the folder and the context outlive each case, and what a
// case changes in them lasts until init() resets it.
class TestTeacherSimSession : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    // The context reads this through a function, so a case can switch the Test on or off without
    // rebuilding the context.
    bool m_available = true;
    // Must stay below the folder and the flag: members are built in the order they are declared,
    // and the store takes its path from the folder. The values are given by position, so they have
    // to follow the order of the fields in TeacherContext.
    TeacherContext m_context{{TestBytes, QStringLiteral("0A1B2C3D")},
                             AnswerStore(m_folder.path()),
                             false,
                             false,
                             [this] { return m_available; },
                             {}};

    // Feeds the bytes one at a time, as the slowest network would hand them over, and gathers the output.
    SessionOutput feedByteByByte(TeacherSession &session, const QByteArray &bytes)
    {
        SessionOutput all;
        // Each call hands over a single byte, so the session has to keep unfinished lines, counts
        // and files between calls.
        for (const char byte : bytes)
            append(all, session.feed(QByteArray(1, byte)));
        return all;
    }

    QStringList storedFiles() const { return QDir(m_folder.path()).entryList(QDir::Files); }

private Q_SLOTS:
    void init()
    {
        // Restores what cases change. Without it a refusal or fault set by one row would still act
        // in the next.
        m_available = true;
        m_context.denyStop = false;
        m_context.denyClear = false;
        m_context.faults = {};
        // The session code sets this once the wrong size has been sent. Left set, it would keep a
        // later case from seeing the fault at all.
        m_context.badTestSizeSent = false;
        // The folder lives as long as the test object, so files of an earlier row are deleted to
        // keep the checks on stored files meaningful.
        for (const QString &name : storedFiles())
            QFile::remove(QDir(m_folder.path()).filePath(name));
    }

    void framerCutsLines_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::addColumn<qsizetype>("leftOver");
        QTest::newRow("CR LF") << QByteArray("A#CONN\r\nB\r\n") << QList<QByteArray>{"A#CONN", "B"}
                               << qsizetype(0);
        QTest::newRow("LF alone") << QByteArray("A\nB\n") << QList<QByteArray>{"A", "B"} << qsizetype(0);
        // A CR belongs to the line end only directly before the LF. Anywhere else it is content
        // and stays in the line.
        QTest::newRow("lone CR kept") << QByteArray("A\rB\n") << QList<QByteArray>{"A\rB"} << qsizetype(0);
        // CR LF and then LF alone give two lines, both empty. Empty lines are handed out and not
        // skipped.
        QTest::newRow("empty lines") << QByteArray("\r\n\n") << QList<QByteArray>{"", ""} << qsizetype(0);
        // B, C and the CR remain, which makes three bytes. The CR must stay in the buffer, since
        // only the next byte tells whether it begins a line end or is content.
        QTest::newRow("unfinished") << QByteArray("A\nBC\r") << QList<QByteArray>{"A"} << qsizetype(3);
        // The limit applies to the text without its line end, so a line of exactly MaxLineBytes
        // passes although two more bytes were received.
        QTest::newRow("longest line")
            << QByteArray(LineFramer::MaxLineBytes, 'x') + "\r\n"
            << QList<QByteArray>{QByteArray(LineFramer::MaxLineBytes, 'x')} << qsizetype(0);
        // One byte over the limit is still allowed while it is a CR, because an LF may follow and
        // make the line valid. The framer has to answer Incomplete here and not TooLong.
        QTest::newRow("longest unfinished, CR pending")
            << QByteArray(LineFramer::MaxLineBytes, 'x') + "\r" << QList<QByteArray>{}
            << LineFramer::MaxLineBytes + 1;
    }

    void framerCutsLines()
    {
        QFETCH(QByteArray, input);
        QFETCH(QList<QByteArray>, lines);
        QFETCH(qsizetype, leftOver);
        LineFramer framer;
        framer.append(input);
        QList<QByteArray> got;
        QByteArray line;
        LineFramer::Status status;
        // Takes lines until the framer has none left. The status that ended the loop is checked
        // afterwards, so that running out of input is not confused with a line that is too long.
        while ((status = framer.takeLine(line)) == LineFramer::Status::Line)
            got.append(line);
        QCOMPARE(status, LineFramer::Status::Incomplete);
        QCOMPARE(got, lines);
        QCOMPARE(framer.buffered(), leftOver);
    }

    void framerRefusesLongLines_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("ended") << QByteArray(LineFramer::MaxLineBytes + 1, 'x') + "\n";
        // The CR is not counted, yet the text itself is one byte over the limit.
        QTest::newRow("ended with CR") << QByteArray(LineFramer::MaxLineBytes + 1, 'x') + "\r\n";
        // With two bytes too many, whatever comes next cannot make the line valid, so the framer
        // must refuse it without waiting for the end. Otherwise a sender could fill the buffer
        // without limit.
        QTest::newRow("not ended yet") << QByteArray(LineFramer::MaxLineBytes + 2, 'x');
    }

    void framerRefusesLongLines()
    {
        QFETCH(QByteArray, input);
        LineFramer framer;
        framer.append(input);
        QByteArray line;
        QCOMPARE(framer.takeLine(line), LineFramer::Status::TooLong);
    }

    void framerHandsOverRawBytesAfterALine()
    {
        LineFramer framer;
        framer.append("HEAD\n\x01\x02\x03\x04\nrest");
        QByteArray line;
        QCOMPARE(framer.takeLine(line), LineFramer::Status::Line);
        QByteArray raw;
        // The five bytes include a line feed, which must be handed over as data. Answers are
        // binary, so the framer may not look for lines in them.
        QCOMPARE(framer.takeBytes(5, raw), qsizetype(5));
        QCOMPARE(raw, QByteArray("\x01\x02\x03\x04\n"));
        // Asking for more than there is gives what is left, four bytes, and returns that number.
        // The bytes are added behind those already in raw, which lets a caller collect a file over
        // several calls.
        QCOMPARE(framer.takeBytes(100, raw), qsizetype(4));
        QCOMPARE(raw, QByteArray("\x01\x02\x03\x04\nrest"));
    }

    void namesAreChecked_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("clientId");
        QTest::addColumn<bool>("testCode");
        // Both names have eight characters. An id takes digits and capital letters, a code takes
        // hexadecimal digits in either case, so a text can be valid as both, as one or as neither.
        QTest::newRow("id and code") << QStringLiteral("0A1B2C3D") << true << true;
        QTest::newRow("id only") << QStringLiteral("AB12CD3Z") << true << false;
        QTest::newRow("lower-case hex") << QStringLiteral("0a1b2c3d") << false << true;
        QTest::newRow("seven") << QStringLiteral("AB12CD3") << false << false;
        QTest::newRow("nine") << QStringLiteral("AB12CD345") << false << false;
        // This row and the next have the right length, so they fail for their dots and slashes
        // alone. The names become part of a file name, where these characters could lead to
        // another folder.
        QTest::newRow("parent folder") << QStringLiteral("../../AB") << false << false;
        QTest::newRow("slash") << QStringLiteral("AB12/D34") << false << false;
        // This is a digit by the rules of Unicode and makes the text eight characters long, but
        // only the ASCII digits may count.
        QTest::newRow("full-width digit") << QStringLiteral("AB12CD3\uFF14") << false << false;
        QTest::newRow("empty") << QString() << false << false;
    }

    void namesAreChecked()
    {
        QFETCH(QString, text);
        QFETCH(bool, clientId);
        QFETCH(bool, testCode);
        QCOMPARE(IsClientId(text), clientId);
        QCOMPARE(IsTestCode(text), testCode);
    }

    void printableTextCannotForgeLines_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<QString>("printed");
        QTest::newRow("accents kept")
            << QByteArray("AB12CD34#READYTEST#ÇÃO ÀÈ#0") << QStringLiteral("AB12CD34#READYTEST#ÇÃO ÀÈ#0");
        // A bare CR in a terminal would let the text after it be read as a line of its own, here a
        // false RECV. It is printed as the four characters \x0d.
        QTest::newRow("inner CR") << QByteArray("A\rRECV fake") << QStringLiteral("A\\x0dRECV fake");
        QTest::newRow("escape sequence") << QByteArray("\x1b[31mred") << QStringLiteral("\\x1b[31mred");
        // The length is given because the text would otherwise end at the NUL.
        QTest::newRow("NUL") << QByteArray("A\0B", 3) << QStringLiteral("A\\x00B");
        // C2 9B is the UTF-8 form of U+009B, a control character beyond ASCII. The literal is
        // split so that the B is not read as another hexadecimal digit of the escape.
        QTest::newRow("C1 control") << QByteArray("A\xc2\x9b"
                                                  "B")
                                    << QStringLiteral("A\\x9bB");
        // The backslash is escaped too. A client that sends the characters \x0d would otherwise
        // print the same text as a real CR, and the log could not tell them apart.
        QTest::newRow("backslash") << QByteArray("A\\x0dB") << QStringLiteral("A\\x5cx0dB");
        // A byte that is not valid UTF-8 is shown as the replacement character, and the text after
        // it is kept.
        QTest::newRow("invalid UTF-8") << QByteArray("A\xff"
                                                     "B")
                                       << QStringLiteral("A\uFFFDB");
    }

    void printableTextCannotForgeLines()
    {
        QFETCH(QByteArray, raw);
        QFETCH(QString, printed);
        QCOMPARE(PrintableText(raw), printed);
    }

    void repliesToEachWord_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("available");
        QTest::addColumn<bool>("deny");
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("greeting, Test ready")
            << QByteArray("AB12CD34#CONN") << true << false << QByteArray("TESTDISP\r\n");
        QTest::newRow("greeting, no Test yet")
            << QByteArray("AB12CD34#CONN") << false << false << QByteArray("WAIT\r\n");
        QTest::newRow("poll, Test ready")
            << QByteArray("AB12CD34#ASKIFREADYTEST") << true << false << QByteArray("TESTDISP\r\n");
        // An early poll gets no answer at all, while an early greeting gets WAIT. The client is
        // expected to ask again after a silent read.
        QTest::newRow("poll, no Test yet")
            << QByteArray("AB12CD34#ASKIFREADYTEST") << false << false << QByteArray();
        // Asking for the Test before it is ready is an error, but the connection stays open, so
        // the client can ask again later.
        QTest::newRow("Test asked too early")
            << QByteArray("AB12CD34#ASKTEST") << false << false << QByteArray("ERROR\r\n");
        QTest::newRow("clear") << QByteArray("AB12CD34#CLEAR") << true << false << QByteArray("CLEAR\r\n");
        QTest::newRow("clear refused")
            << QByteArray("AB12CD34#CLEAR") << true << true << QByteArray("NOCLEAR\r\n");
        QTest::newRow("stop") << QByteArray("AB12CD34#STOP") << true << false << QByteArray("STOP\r\n");
        QTest::newRow("stop refused")
            << QByteArray("AB12CD34#STOP") << true << true << QByteArray("NOSTOP\r\n");
        QTest::newRow("ready") << QByteArray("AB12CD34#READYTEST#SURNAME NAME#0") << true << false
                               << QByteArray();
        QTest::newRow("error") << QByteArray("AB12CD34#ERROR#Network error") << true << false << QByteArray();
        QTest::newRow("progress") << QByteArray("AB12CD34#ALIVE#33") << true << false << QByteArray();
        QTest::newRow("keep-alive") << QByteArray("AB12CD34#STILLALIVE") << true << false << QByteArray();
        // Words are matched with their letter case. An unknown one is printed and otherwise
        // ignored, like the line without a word below.
        QTest::newRow("lower-case word") << QByteArray("AB12CD34#stop") << true << false << QByteArray();
        QTest::newRow("no word") << QByteArray("AB12CD34") << true << false << QByteArray();
    }

    void repliesToEachWord()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, available);
        QFETCH(bool, deny);
        QFETCH(QByteArray, reply);
        m_available = available;
        // One flag sets both refusals, as each row sends just one of the two requests.
        m_context.denyStop = deny;
        m_context.denyClear = deny;
        TeacherSession session(m_context);
        const SessionOutput out = session.feed(line + "\r\n");
        QCOMPARE(out.bytes(), reply);
        QVERIFY(!out.close);
        // The received line is printed before anything it causes, and also when there is no reply.
        // The text is the line without its line end.
        QCOMPARE(eventsOf(out).first().kind, QStringLiteral("RECV"));
        QCOMPARE(eventsOf(out).first().text, QString::fromUtf8(line));
    }

    void handsOutTheTestAfterItsHeader()
    {
        TeacherSession session(m_context);
        const SessionOutput out = session.feed("AB12CD34#ASKTEST\n");
        // A line ended by LF alone is accepted, while the reply uses CR LF. The 17 counts all of
        // TestBytes, including its inner NUL and line end and the NUL that closes the literal.
        QCOMPARE(out.bytes(), QByteArray("X#17#0A1B2C3D\r\n") + TestBytes);
    }

    void storesAnswersSentInPieces()
    {
        // The bytes contain NUL, CR LF, a hash sign and a final LF, so any attempt to treat the
        // answers as text or as protocol lines would break them.
        const QByteArray answers("\x00\x01\r\n#answers\n", 13);
        TeacherSession session(m_context);
        const QByteArray input =
            answersMessage(QStringLiteral("AB12CD34"), QStringLiteral("0A1B2C3D"), answers) +
            "AB12CD34#STOP\r\n";
        // Fed one byte at a time, the message is cut at every possible place: in the header, in
        // the four count bytes and in the file. The STOP behind it shows that the session returns
        // to reading lines at exactly the right byte.
        const SessionOutput out = feedByteByByte(session, input);
        QCOMPARE(out.bytes(), QByteArray("RECANSW\r\nSTOP\r\n"));
        // The fingerprint the client shows for these bytes, so a disputed delivery can be settled.
        const QList<SessionEvent> events = eventsOf(out);
        const auto printed = std::find_if(events.begin(), events.end(), [](const SessionEvent &e) {
            return e.kind == QStringLiteral("STORED");
        });
        QVERIFY(printed != events.end());
        // Compares the end of the text only, since what stands before it is not fixed here.
        QVERIFY2(printed->text.endsWith(QStringLiteral(" (13 bytes) fingerprint A88B 7E77")),
                 qPrintable(printed->text));
        QFile stored(QDir(m_folder.path()).filePath(QStringLiteral("AB12CD34-0A1B2C3D.vqry")));
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QCOMPARE(stored.readAll(), answers);
    }

    void storesAnEmptyAnswersFileAndReplacesAnEarlierOne()
    {
        TeacherSession session(m_context);
        session.feed(answersMessage(QStringLiteral("AB12CD34"), QStringLiteral("0A1B2C3D"), "first"));
        // A count of zero completes the file at once. No further byte will come, so the session
        // must store it and send the receipt as soon as the count has been read.
        const SessionOutput out =
            session.feed(answersMessage(QStringLiteral("AB12CD34"), QStringLiteral("0A1B2C3D"), {}));
        QCOMPARE(out.bytes(), QByteArray("RECANSW\r\n"));
        // A size of 0 shows that the new file took the place of the five bytes of "first" and was
        // not added to them.
        QCOMPARE(QFileInfo(QDir(m_folder.path()).filePath(QStringLiteral("AB12CD34-0A1B2C3D.vqry"))).size(),
                 0);
    }

    void refusesAnswersUnderABadName_data()
    {
        QTest::addColumn<QString>("clientId");
        QTest::addColumn<QString>("code");
        // Here it is either the id or the code that is bad, and the other one is valid, so both
        // checks are shown to work on their own.
        QTest::newRow("lower-case id") << QStringLiteral("ab12cd34") << QStringLiteral("0A1B2C3D");
        QTest::newRow("short id") << QStringLiteral("AB12") << QStringLiteral("0A1B2C3D");
        QTest::newRow("id climbing out") << QStringLiteral("../../x") << QStringLiteral("0A1B2C3D");
        QTest::newRow("code not hex") << QStringLiteral("AB12CD34") << QStringLiteral("prova_en");
        QTest::newRow("code climbing out") << QStringLiteral("AB12CD34") << QStringLiteral("../../..");
        QTest::newRow("empty code") << QStringLiteral("AB12CD34") << QString();
    }

    void refusesAnswersUnderABadName()
    {
        QFETCH(QString, clientId);
        QFETCH(QString, code);
        TeacherSession session(m_context);
        // The file is read to its end all the same, so the connection still understands what follows.
        const SessionOutput out =
            session.feed(answersMessage(clientId, code, "answers") + "AB12CD34#CLEAR\n");
        // ERROR takes the place of the receipt, and CLEAR is then answered normally, which means
        // that exactly the seven announced bytes were passed over.
        QCOMPARE(out.bytes(), QByteArray("ERROR\r\nCLEAR\r\n"));
        QVERIFY(kinds(out).contains(QStringLiteral("REFUSED")));
        QVERIFY(!out.close);
        QVERIFY(storedFiles().isEmpty());
        // A name that climbs out would leave its file where storedFiles() does not look, so the
        // folder above is searched as well.
        QVERIFY(
            QDir(m_folder.path() + QStringLiteral("/..")).entryList({QStringLiteral("*.vqry")}).isEmpty());
    }

    void closesOnAnswersItCannotFrame_data()
    {
        QTest::addColumn<QByteArray>("input");
        const QByteArray answers("answers");
        // In these rows the session cannot tell where the answers end and the next line begins, so
        // it has to close. With a bad name it could skip the file, because there the size was
        // known. The 7x must be refused as a whole and not read as 7.
        QTest::newRow("size not a number") << answersMessage("AB12CD34#SENDANSW#0A1B2C3D#7x", 7, answers);
        QTest::newRow("negative size") << answersMessage("AB12CD34#SENDANSW#0A1B2C3D#-7", 7, answers);
        QTest::newRow("size missing") << answersMessage("AB12CD34#SENDANSW#0A1B2C3D", 7, answers);
        // 67108865 is 64 * 1024 * 1024 + 1, one byte over 64 MiB. No file bytes are sent, so the
        // session has to refuse on the announced size alone, before it makes room for them.
        QTest::newRow("too large") << answersMessage("AB12CD34#SENDANSW#0A1B2C3D#67108865", 67108865, {});
        // Each number is valid alone, but 7 and 8 disagree, and nothing tells which of them to
        // believe.
        QTest::newRow("count differs from size")
            << answersMessage("AB12CD34#SENDANSW#0A1B2C3D#7", 8, answers);
        QTest::newRow("line too long") << QByteArray(LineFramer::MaxLineBytes + 1, 'A') + "\r\n";
    }

    void closesOnAnswersItCannotFrame()
    {
        QFETCH(QByteArray, input);
        TeacherSession session(m_context);
        const SessionOutput out = session.feed(input);
        QVERIFY(out.close);
        // CLOSE is the last event, so what led to the close is printed before it.
        QCOMPARE(kinds(out).last(), QStringLiteral("CLOSE"));
        QVERIFY(!out.bytes().contains("RECANSW"));
        QVERIFY(storedFiles().isEmpty());
        // Nothing more is read from a connection being closed.
        const SessionOutput after = session.feed("AB12CD34#STOP\r\n");
        QVERIFY(after.items.isEmpty());
    }

    void faultsShapeWhatIsSent_data()
    {
        QTest::addColumn<FaultPlan>("plan");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("stored");
        const QByteArray answers =
            answersMessage(QStringLiteral("AB12CD34"), QStringLiteral("0A1B2C3D"), "answers!");
        // The full reply to a request for the Test. Its first 15 bytes are the line with its CR
        // LF, the other 17 the Test itself.
        const QByteArray test = "X#17#0A1B2C3D\r\n" + TestBytes;
        const auto line = [](int garbage) -> QByteArray { return GarbageLine(garbage) + "\r\n"; };
        const QByteArray overlong = OverlongLine() + "\r\n";

        FaultPlan silent;
        silent.silent = true;
        QTest::newRow("silent") << silent
                                << clientLine("CONN") + clientLine("ASKIFREADYTEST") + clientLine("ASKTEST") +
                                       clientLine("STOP") + clientLine("CLEAR")
                                << QByteArray() << false << false;
        // Silence concerns the replies only. The answers are still read and stored, just without a
        // receipt.
        QTest::newRow("silent, answers still kept") << silent << answers << QByteArray() << false << true;
        FaultPlan silentGarbage = silent;
        // Silence wins over the other fault: a plan with both must not send garbage either.
        silentGarbage.garbageLines = 2;
        QTest::newRow("silent, no garbage either")
            << silentGarbage << clientLine("CONN") << QByteArray() << false << false;
        FaultPlan refuse;
        refuse.refuseConnections = true;
        // The refusal comes from open(), before any input, so the greeting fed afterwards stays
        // unanswered.
        QTest::newRow("connection refused") << refuse << clientLine("CONN") << QByteArray() << true << false;

        FaultPlan inTest;
        inTest.closeInTestBytes = 5;
        // 15 bytes of header and 5 of the Test go out. The STOP in the same input is not answered,
        // because the session is closing by then.
        QTest::newRow("closed in the Test")
            << inTest << clientLine("ASKTEST") + clientLine("STOP") << test.left(15 + 5) << true << false;
        // Zero is a real setting and does not switch the fault off: the header is sent and the
        // connection closes before the first byte of the Test.
        inTest.closeInTestBytes = 0;
        QTest::newRow("closed after the Test's line")
            << inTest << clientLine("ASKTEST") << test.left(15) << true << false;
        // 100 is more than the 17 bytes there are, so the whole Test is sent and the close still
        // follows.
        inTest.closeInTestBytes = 100;
        QTest::newRow("closed after the whole Test")
            << inTest << clientLine("ASKTEST") << test << true << false;

        FaultPlan inAnswers;
        // The file has 8 bytes, so the values cut before it, inside it and beyond its end. In all
        // three cases nothing is stored and no receipt is sent, and the STOP behind goes
        // unanswered.
        for (const qint64 bytes : {0, 3, 100}) {
            inAnswers.closeInAnswersBytes = bytes;
            QTest::addRow("closed after %lld answers bytes", bytes)
                << inAnswers << answers + clientLine("STOP") << QByteArray() << true << false;
        }

        FaultPlan garbage;
        garbage.garbageLines = 2;
        QTest::newRow("garbage before every line")
            << garbage << clientLine("CONN") + clientLine("ASKTEST")
            << line(1) + line(2) + "TESTDISP\r\n" + line(3) + line(4) + test << false << false;
        FaultPlan longLine;
        longLine.overlongLine = true;
        QTest::newRow("overlong line before every line")
            << longLine << clientLine("CONN") + clientLine("STOP")
            << overlong + "TESTDISP\r\n" + overlong + "STOP\r\n"
            << false << false;
        // Starts from the plan above, so both faults are on. The garbage comes first, then the
        // overlong line, then the reply.
        FaultPlan noise = longLine;
        noise.garbageLines = 1;
        QTest::newRow("garbage and overlong line before the receipt")
            << noise << answers << line(1) + overlong + "RECANSW\r\n"
            << false << true;

        FaultPlan early;
        early.earlyRecansw = true;
        // The receipt is sent early and the answers are then refused, so both replies reach the
        // client for one delivery. STOP shows that the session goes on afterwards.
        QTest::newRow("early RECANSW, answers refused")
            << early << clientLine("CONN") + answers + clientLine("STOP")
            << QByteArray("TESTDISP\r\nRECANSW\r\nERROR\r\nSTOP\r\n") << false << false;

        FaultPlan badSize;
        badSize.badTestSize = QStringLiteral("-1");
        // The first request gets the wrong size and the second the right one. The bytes of the
        // Test are complete both times, so only the number misleads.
        QTest::newRow("wrong Test size once") << badSize << clientLine("ASKTEST") + clientLine("ASKTEST")
                                              << "X#-1#0A1B2C3D\r\n" + TestBytes + test << false << false;
        FaultPlan second;
        second.secondTestCode = QStringLiteral("0a1b2c3e");
        // READYTEST between the two requests is what moves the session on to the second code. It
        // gets no reply of its own here; the offer comes from tick().
        QTest::newRow("second Test once ready")
            << second
            << clientLine("ASKTEST") + clientLine("READYTEST#SURNAME NAME#0") + clientLine("ASKTEST")
            << test + "X#17#0a1b2c3e\r\n" + TestBytes << false << false;

        FaultPlan late;
        late.lateStopMs = late.lateClearMs = late.lateRecanswMs = 300;
        late.trickleTestMs = 20;
        // Delays and pace are kept beside the bytes, so the joined output must equal that of a
        // plan without them.
        QTest::newRow("held back and trickled, the same bytes")
            << late << clientLine("STOP") + clientLine("CLEAR") + answers + clientLine("ASKTEST")
            << "STOP\r\nCLEAR\r\nRECANSW\r\n" + test << false << true;
    }

    // Every fault also prints what it did, so a test of the client can tell it acted.
    void faultsShapeWhatIsSent()
    {
        QFETCH(FaultPlan, plan);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, sent);
        QFETCH(bool, closed);
        QFETCH(bool, stored);
        m_context.faults = plan;
        TeacherSession session(m_context);
        // Called before any input, as on a new connection, since this is where a refused
        // connection is turned away. Its output is joined with the rest, so one comparison covers
        // both.
        SessionOutput out = session.open();
        append(out, session.feed(input));
        QCOMPARE(out.bytes(), sent);
        QCOMPARE(out.close, closed);
        QCOMPARE(!storedFiles().isEmpty(), stored);
        QVERIFY(kinds(out).contains(QStringLiteral("FAULT")));
    }

    void repliesAreHeldBackOrTrickled_data()
    {
        QTest::addColumn<FaultPlan>("plan");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("paced");
        QTest::addColumn<qint64>("delayMs");
        QTest::addColumn<qint64>("byteIntervalMs");
        const QByteArray answers =
            answersMessage(QStringLiteral("AB12CD34"), QStringLiteral("0A1B2C3D"), "answers!");
        // All the requests go in together, so a delay that also caught the wrong reply would show
        // up as a second slow write.
        const QByteArray requests = clientLine("CONN") + clientLine("STOP") + clientLine("CLEAR") + answers;
        FaultPlan plan;
        plan.lateStopMs = 300;
        QTest::newRow("late STOP") << plan << requests << QByteArray("STOP\r\n") << qint64(300) << qint64(0);
        // Clears the settings of the row before. That row already holds its own copy and is not
        // affected.
        plan = {};
        plan.lateClearMs = 300;
        QTest::newRow("late CLEAR") << plan << requests << QByteArray("CLEAR\r\n") << qint64(300)
                                    << qint64(0);
        plan = {};
        plan.lateRecanswMs = 300;
        QTest::newRow("late RECANSW")
            << plan << requests << QByteArray("RECANSW\r\n") << qint64(300) << qint64(0);
        // Keeps the delay of the row above. The early receipt has to leave at once, and only the
        // final ERROR is held back.
        plan.earlyRecansw = true;
        QTest::newRow("late refusal after an early RECANSW")
            << plan << requests << QByteArray("ERROR\r\n") << qint64(300) << qint64(0);
        plan = {};
        plan.lateStopMs = 300;
        // Garbage travels in the same write as its reply. Sent separately, it would arrive early
        // and the reply would come alone.
        plan.garbageLines = 1;
        QTest::newRow("garbage held back with its reply")
            << plan << clientLine("STOP") << GarbageLine(1) + "\r\nSTOP\r\n"
            << qint64(300) << qint64(0);
        plan = {};
        plan.trickleTestMs = 20;
        // Only the Test's own bytes are paced. Its header is a write of its own and goes out at
        // once.
        QTest::newRow("trickled Test")
            << plan << clientLine("ASKTEST") << TestBytes << qint64(0) << qint64(20);
        // Trickling stays on from the row above, so the five bytes before the cut are paced as
        // well.
        plan.closeInTestBytes = 5;
        QTest::newRow("trickled Test, cut")
            << plan << clientLine("ASKTEST") << TestBytes.left(5) << qint64(0) << qint64(20);
    }

    // Exactly one write waits or trickles: the others, the Test's reply line included, go out at once.
    void repliesAreHeldBackOrTrickled()
    {
        QFETCH(FaultPlan, plan);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, paced);
        QFETCH(qint64, delayMs);
        QFETCH(qint64, byteIntervalMs);
        m_context.faults = plan;
        TeacherSession session(m_context);
        QList<Outgoing> slow = writesOf(session.feed(input));
        // Drops the writes that are neither delayed nor paced. What is left must be the single one
        // the plan speaks of.
        slow.removeIf([](const Outgoing &write) { return write.delayMs == 0 && write.byteIntervalMs == 0; });
        QCOMPARE(slow.size(), 1);
        QCOMPARE(slow.first().bytes, paced);
        QCOMPARE(slow.first().delayMs, delayMs);
        QCOMPARE(slow.first().byteIntervalMs, byteIntervalMs);
    }

    void wrongTestSizeGoesToTheServersFirstRequestOnly()
    {
        m_context.faults.badTestSize = QStringLiteral("314572800");
        TeacherSession first(m_context);
        TeacherSession second(m_context);
        // The session created second asks first and gets the wrong size. What counts is the order
        // of the requests over the whole server, so the note that it was sent lives in the shared
        // context and not in a session.
        QVERIFY(second.feed(clientLine("ASKTEST")).bytes().startsWith("X#314572800#0A1B2C3D\r\n"));
        QVERIFY(first.feed(clientLine("ASKTEST")).bytes().startsWith("X#17#0A1B2C3D\r\n"));
    }

    void secondTestIsAnnouncedOnceTheClientIsReady()
    {
        TeacherSession plain(m_context);
        plain.feed(clientLine("READYTEST#SURNAME NAME#0"));
        // Without a second code a tick sends nothing, even to a client that is ready.
        QVERIFY(plain.tick().items.isEmpty());

        m_context.faults.secondTestCode = QStringLiteral("0A1B2C3E");
        TeacherSession session(m_context);
        session.feed(clientLine("CONN") + clientLine("ASKTEST"));
        // Having received the first Test is not enough. The offer waits for READYTEST, so that the
        // client is not interrupted while it is still preparing.
        QVERIFY(session.tick().items.isEmpty());
        session.feed(clientLine("READYTEST#SURNAME NAME#0"));
        QCOMPARE(session.tick().bytes(), QByteArray("TESTDISP\r\n"));
        // A tick does not use up the offer: it is repeated until something in the session ends it.
        QCOMPARE(session.tick().bytes(), QByteArray("TESTDISP\r\n"));
        session.feed(clientLine("DISCONN"));
        // After the farewell a timer may still reach the session, and it must not write to a
        // connection that is closing.
        QVERIFY(session.tick().items.isEmpty());
    }

    // Garbage the client can only skip as a whole line, varied and repeatable; an overlong line past the
    // client's limit.
    void noiseLinesAreWholePrintableLines()
    {
        QSet<QByteArray> seen;
        for (int number = 1; number <= 100; ++number) {
            const QByteArray garbage = GarbageLine(number);
            QVERIFY2(isPrintable(garbage), garbage.constData());
            QVERIFY(garbage.startsWith("GARBAGE#"));
            // Keeps only the part from the last hash sign, so "GARBAGE#1#ovpuyajiyskx" gives
            // "#ovpuyajiyskx". With the number left in, the lines would differ even if their noise
            // were the same.
            seen.insert(garbage.mid(garbage.lastIndexOf('#')));
        }
        // One hundred different endings from one hundred numbers: no noise text is repeated in
        // this range.
        QCOMPARE(seen.size(), 100);
        QCOMPARE(OverlongLine().size(), 20000);
        QVERIFY(isPrintable(OverlongLine()));
    }

    void closesAfterTheFarewell()
    {
        TeacherSession session(m_context);
        // The STOP arrives in the same piece as the farewell, so it is already in the buffer when
        // the session decides to close. It must be left there without an answer.
        const SessionOutput out = session.feed("AB12CD34#DISCONN\r\nAB12CD34#STOP\r\n");
        QVERIFY(out.close);
        QVERIFY(out.bytes().isEmpty());
        // A single RECV shows that the line behind the farewell was not even printed as received.
        QCOMPARE(kinds(out), (QStringList{QStringLiteral("RECV"), QStringLiteral("CLOSE")}));
    }
};

QTEST_GUILESS_MAIN(TestTeacherSimSession)
#include "tst_teachersim_session.moc"
