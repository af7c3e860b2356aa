// The protocol pieces of teacher-sim without a socket: framing, names, the answers store and the
// per-connection state machine fed with bytes as a client writes them.
#include "AnswerStore.h"
#include "LineFramer.h"
#include "TeacherSession.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

const QByteArray TestBytes = QByteArray("VQ test\0\r\n#bytes", 17);

QByteArray answersMessage(const QByteArray &header, quint32 count, const QByteArray &bytes)
{
    QByteArray countBytes(4, '\0');
    qToBigEndian(count, countBytes.data());
    return header + "\r\n" + countBytes + bytes;
}

QByteArray answersMessage(const QString &clientId, const QString &code, const QByteArray &bytes)
{
    const QByteArray header =
        (clientId + QStringLiteral("#SENDANSW#") + code + QLatin1Char('#') + QString::number(bytes.size()))
            .toUtf8();
    return answersMessage(header, quint32(bytes.size()), bytes);
}

QStringList kinds(const SessionOutput &out)
{
    QStringList list;
    for (const SessionEvent &event : out.events)
        list.append(event.kind);
    return list;
}

} // namespace

class TestTeacherSimSession : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    bool m_available = true;
    TeacherContext m_context{
        {TestBytes, QStringLiteral("0A1B2C3D")}, AnswerStore(m_folder.path()), false, false, [this] {
            return m_available;
        }};

    // Feeds the bytes one at a time, as the slowest network would hand them over, and gathers the output.
    SessionOutput feedByteByByte(TeacherSession &session, const QByteArray &bytes)
    {
        SessionOutput all;
        for (const char byte : bytes) {
            const SessionOutput out = session.feed(QByteArray(1, byte));
            all.reply += out.reply;
            all.events += out.events;
            all.close = all.close || out.close;
        }
        return all;
    }

    QStringList storedFiles() const { return QDir(m_folder.path()).entryList(QDir::Files); }

private Q_SLOTS:
    void init()
    {
        m_available = true;
        m_context.denyStop = false;
        m_context.denyClear = false;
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
        QTest::newRow("lone CR kept") << QByteArray("A\rB\n") << QList<QByteArray>{"A\rB"} << qsizetype(0);
        QTest::newRow("empty lines") << QByteArray("\r\n\n") << QList<QByteArray>{"", ""} << qsizetype(0);
        QTest::newRow("unfinished") << QByteArray("A\nBC\r") << QList<QByteArray>{"A"} << qsizetype(3);
        QTest::newRow("longest line")
            << QByteArray(LineFramer::MaxLineBytes, 'x') + "\r\n"
            << QList<QByteArray>{QByteArray(LineFramer::MaxLineBytes, 'x')} << qsizetype(0);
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
        QTest::newRow("ended with CR") << QByteArray(LineFramer::MaxLineBytes + 1, 'x') + "\r\n";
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
        QCOMPARE(framer.takeBytes(5, raw), qsizetype(5));
        QCOMPARE(raw, QByteArray("\x01\x02\x03\x04\n"));
        QCOMPARE(framer.takeBytes(100, raw), qsizetype(4));
        QCOMPARE(raw, QByteArray("\x01\x02\x03\x04\nrest"));
    }

    void namesAreChecked_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("clientId");
        QTest::addColumn<bool>("testCode");
        QTest::newRow("id and code") << QStringLiteral("0A1B2C3D") << true << true;
        QTest::newRow("id only") << QStringLiteral("AB12CD3Z") << true << false;
        QTest::newRow("lower-case hex") << QStringLiteral("0a1b2c3d") << false << true;
        QTest::newRow("seven") << QStringLiteral("AB12CD3") << false << false;
        QTest::newRow("nine") << QStringLiteral("AB12CD345") << false << false;
        QTest::newRow("parent folder") << QStringLiteral("../../AB") << false << false;
        QTest::newRow("slash") << QStringLiteral("AB12/D34") << false << false;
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
        QTest::newRow("inner CR") << QByteArray("A\rRECV fake") << QStringLiteral("A\\x0dRECV fake");
        QTest::newRow("escape sequence") << QByteArray("\x1b[31mred") << QStringLiteral("\\x1b[31mred");
        QTest::newRow("NUL") << QByteArray("A\0B", 3) << QStringLiteral("A\\x00B");
        QTest::newRow("C1 control") << QByteArray("A\xc2\x9b"
                                                  "B")
                                    << QStringLiteral("A\\x9bB");
        QTest::newRow("backslash") << QByteArray("A\\x0dB") << QStringLiteral("A\\x5cx0dB");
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
        QTest::newRow("poll, no Test yet")
            << QByteArray("AB12CD34#ASKIFREADYTEST") << false << false << QByteArray();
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
        m_context.denyStop = deny;
        m_context.denyClear = deny;
        TeacherSession session(m_context);
        const SessionOutput out = session.feed(line + "\r\n");
        QCOMPARE(out.reply, reply);
        QVERIFY(!out.close);
        QCOMPARE(out.events.first().kind, QStringLiteral("RECV"));
        QCOMPARE(out.events.first().text, QString::fromUtf8(line));
    }

    void handsOutTheTestAfterItsHeader()
    {
        TeacherSession session(m_context);
        const SessionOutput out = session.feed("AB12CD34#ASKTEST\n");
        QCOMPARE(out.reply, QByteArray("X#17#0A1B2C3D\r\n") + TestBytes);
    }

    void storesAnswersSentInPieces()
    {
        const QByteArray answers("\x00\x01\r\n#answers\n", 13);
        TeacherSession session(m_context);
        const QByteArray input =
            answersMessage(QStringLiteral("AB12CD34"), QStringLiteral("0A1B2C3D"), answers) +
            "AB12CD34#STOP\r\n";
        const SessionOutput out = feedByteByByte(session, input);
        QCOMPARE(out.reply, QByteArray("RECANSW\r\nSTOP\r\n"));
        QFile stored(QDir(m_folder.path()).filePath(QStringLiteral("AB12CD34-0A1B2C3D.vqry")));
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QCOMPARE(stored.readAll(), answers);
    }

    void storesAnEmptyAnswersFileAndReplacesAnEarlierOne()
    {
        TeacherSession session(m_context);
        session.feed(answersMessage(QStringLiteral("AB12CD34"), QStringLiteral("0A1B2C3D"), "first"));
        const SessionOutput out =
            session.feed(answersMessage(QStringLiteral("AB12CD34"), QStringLiteral("0A1B2C3D"), {}));
        QCOMPARE(out.reply, QByteArray("RECANSW\r\n"));
        QCOMPARE(QFileInfo(QDir(m_folder.path()).filePath(QStringLiteral("AB12CD34-0A1B2C3D.vqry"))).size(),
                 0);
    }

    void refusesAnswersUnderABadName_data()
    {
        QTest::addColumn<QString>("clientId");
        QTest::addColumn<QString>("code");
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
        QCOMPARE(out.reply, QByteArray("ERROR\r\nCLEAR\r\n"));
        QVERIFY(kinds(out).contains(QStringLiteral("REFUSED")));
        QVERIFY(!out.close);
        QVERIFY(storedFiles().isEmpty());
        QVERIFY(
            QDir(m_folder.path() + QStringLiteral("/..")).entryList({QStringLiteral("*.vqry")}).isEmpty());
    }

    void closesOnAnswersItCannotFrame_data()
    {
        QTest::addColumn<QByteArray>("input");
        const QByteArray answers("answers");
        QTest::newRow("size not a number") << answersMessage("AB12CD34#SENDANSW#0A1B2C3D#7x", 7, answers);
        QTest::newRow("negative size") << answersMessage("AB12CD34#SENDANSW#0A1B2C3D#-7", 7, answers);
        QTest::newRow("size missing") << answersMessage("AB12CD34#SENDANSW#0A1B2C3D", 7, answers);
        QTest::newRow("too large") << answersMessage("AB12CD34#SENDANSW#0A1B2C3D#67108865", 67108865, {});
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
        QCOMPARE(kinds(out).last(), QStringLiteral("CLOSE"));
        QVERIFY(!out.reply.contains("RECANSW"));
        QVERIFY(storedFiles().isEmpty());
        // Nothing more is read from a connection being closed.
        const SessionOutput after = session.feed("AB12CD34#STOP\r\n");
        QVERIFY(after.reply.isEmpty() && after.events.isEmpty());
    }

    void closesAfterTheFarewell()
    {
        TeacherSession session(m_context);
        const SessionOutput out = session.feed("AB12CD34#DISCONN\r\nAB12CD34#STOP\r\n");
        QVERIFY(out.close);
        QVERIFY(out.reply.isEmpty());
        QCOMPARE(kinds(out), (QStringList{QStringLiteral("RECV"), QStringLiteral("CLOSE")}));
    }
};

QTEST_GUILESS_MAIN(TestTeacherSimSession)
#include "tst_teachersim_session.moc"
