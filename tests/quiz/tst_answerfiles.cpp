/*
 * Checks how answers, run records and question times go to disk and come back. Cases fill an
 * AnswerModel and QuestionStates, put them through ResetAnswerModel where a known start is needed,
 * then serialize or save them and compare bytes or read them into fresh objects. The files lie in
 * one temporary directory shared through path(), under a different name for each case, so the
 * cases don't depend on their order. State slot 0 holds the time of the whole Test and slots from
 * 1 up hold the questions.
 */
#include "quiz/AnswerFiles.h"
#include "support/TestBuilder.h"

#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using namespace builder;

class AnswerFilesTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const char *name) const { return m_dir.filePath(QLatin1String(name)); }

    // The QVERIFY in here leaves only this helper when it fails; the calling case is marked failed
    // but runs on. The file is closed when f goes out of scope, so the bytes are on disk before
    // the caller reads them.
    static void writeText(const QString &path, const QByteArray &text)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }

private Q_SLOTS:
    void defaultsAfterReset()
    {
        auto answers = std::make_unique<AnswerModel>();
        QuestionStates states{};
        // Values other than the defaults go in before the reset, so the checks below fail if the
        // reset skips slot 0, an ordinary slot or a keyword.
        states[0].LimitMs = 9;
        states[7].Closed = 1;
        answers->KeywordAnswers[3][2] = QStringLiteral("x");
        ResetAnswerModel(*answers, states);
        QCOMPARE(answers->TrueFalseAnswers[0], quint8(1));
        QCOMPARE(answers->TrueFalseAnswers[199], quint8(1));
        // Row r starts with the value r + 1, so an untouched sequence reads 1, 2, 3 and so on up
        // to MaxItems.
        for (int r = 0; r < MaxItems; ++r)
            QCOMPARE(answers->SequenceAnswers[42][r], quint8(r + 1));
        QVERIFY(answers->KeywordAnswers[3][2].isEmpty());
        QCOMPARE(states[0].LimitMs, 0);
        QCOMPARE(states[7].Closed, quint8(0));
    }

    void layoutIsByteForByte()
    {
        auto answers = std::make_unique<AnswerModel>();
        QuestionStates states{};
        ResetAnswerModel(*answers, states);
        const QByteArray empty = SerializeAnswers({}, *answers, states);
        QCOMPARE(empty.size(), MinAnswersFileSize);
        QCOMPARE(empty.right(4), QByteArray(4, '\0')); // an empty keyword is a bare zero count

        AnswerFileHeader h{1,
                           3,
                           QStringLiteral("14/12/2026 09:00"),
                           7,
                           QStringLiteral("ROSSI MARIO"),
                           QStringLiteral("AB12CD34")};
        // 61000 is 0xEE48 and 60000 is 0xEA60, two values whose bytes differ, so the check below
        // shows both the little-endian order and that elapsed time comes before the limit.
        states[1] = {1, 1, 61000, 60000};
        answers->ChoiceMarks[0] = {0, 1, 0, 0, 0};
        answers->KeywordAnswers[0][0] = QStringLiteral("sun");
        const QByteArray b = SerializeAnswers(h, *answers, states);
        // The smallest size already counts the length fields of all texts, so only characters add
        // to it, two bytes each: 16 for the start text, 11 for the name, 8 for the last header
        // text and 3 for "sun", 76 bytes in all.
        QCOMPARE(b.size(), MinAnswersFileSize + 2 * (16 + 11 + 8) + 2 * 3);
        QCOMPARE(b.left(2), QByteArray("\x01\x03"));
        // Two single bytes, then a four-byte count and 32 bytes of start text, the one-byte tag, a
        // count with 22 bytes of name and a count with 16 bytes: the records begin at 85.
        const qsizetype statesAt = 2 + 4 + 32 + 1 + 4 + 22 + 4 + 16;
        QCOMPARE(b.at(2 + 4 + 32), char(7)); // the tag stands right after the start text
        // The first record is that of slot 1, not slot 0. It takes 12 bytes: two flags, two zero
        // bytes and two 32-bit times. The length is passed because the literal holds zero bytes,
        // which would otherwise end it early.
        QCOMPARE(b.mid(statesAt, 12), QByteArray("\x01\x01\x00\x00\x48\xee\x00\x00\x60\xea\x00\x00", 12));
        // 200 records of 12 bytes come first. After them stand 200 times 5 choice marks, 200
        // true/false answers and 200 times 10 sequence rows, which gives the offsets 1000, 1200
        // and 3200 used below.
        const qsizetype marksAt = statesAt + 2400;
        QCOMPARE(b.mid(marksAt, 5), QByteArray("\x00\x01\x00\x00\x00", 5));
        QCOMPARE(b.at(marksAt + 1000), char(1));                        // first true/false answer
        QCOMPARE(b.mid(marksAt + 1200, 3), QByteArray("\x01\x02\x03")); // first sequence rows
        // The count in front of a text is in bytes, not characters: 6 for the three UTF-16
        // characters of "sun".
        QCOMPARE(b.mid(marksAt + 3200, 10), QByteArray("\x06\0\0\0s\0u\0n\0", 10));
    }

    void savesAndReadsBack()
    {
        auto model = everyType();
        auto answers = std::make_unique<AnswerModel>();
        QuestionStates states{};
        ResetAnswerModel(*answers, states);
        AnswerFileHeader h{
            0, 2, QStringLiteral("then"), 7, QStringLiteral("BIANCHI DSA"), QStringLiteral("ZZ99ZZ99")};
        states[2] = {1, 0, 1234, 5000};
        answers->SequenceAnswers[1] = {3, 1, 2, 4, 5, 6, 7, 8, 9, 10};
        // Empty keywords between two filled ones show that each text keeps its position; dropping
        // the empty ones would bring "é" back at index 1 instead of 4.
        answers->KeywordAnswers[0] = {QStringLiteral("a"), QString(), QString(), QString(),
                                      QStringLiteral("é")};
        QVERIFY(SaveAnswers(path("a.vqry"), h, *answers, states));

        auto readBack = std::make_unique<AnswerModel>();
        QuestionStates readStates{};
        AnswerFileHeader readHeader;
        // Has to be set before the read, because ReadAnswers settles the effective timing from the
        // student name it finds in the file.
        model->Alternative = TimingFromValue(45);
        QVERIFY(ReadAnswers(path("a.vqry"), *model, readHeader, *readBack, readStates));
        QCOMPARE(readHeader.StudentName, QStringLiteral("BIANCHI DSA")); // the file's student replaces ours
        QCOMPARE(readHeader.SessionStartText, QStringLiteral("then"));
        QCOMPARE(readHeader.CurrentQuestion, quint8(2));
        QCOMPARE(readStates[2].ElapsedMs, 1234);
        QCOMPARE(readBack->SequenceAnswers[1][0], quint8(3));
        QCOMPARE(readBack->KeywordAnswers[0][4], QStringLiteral("é"));
        QCOMPARE(model->Effective.SecondsPerTimeUnit, 45); // the file's student takes the alternative timing
    }

    void refusesAShortAnswersFile()
    {
        auto answers = std::make_unique<AnswerModel>();
        QuestionStates states{};
        ResetAnswerModel(*answers, states);
        const QByteArray whole = SerializeAnswers({}, *answers, states);
        // The cuts leave nothing, half of the two leading bytes, a part of the run records, and a
        // last keyword count that lacks one byte. With empty header texts the records start at 15,
        // so 40 falls one byte into the third.
        for (qsizetype n : {qsizetype(0), qsizetype(1), qsizetype(40), whole.size() - 1}) {
            AnswerFileHeader h;
            ReadError error;
            QVERIFY(!ParseAnswersFile(whole.left(n), h, *answers, states, &error));
            QVERIFY(!error.Field.isEmpty());
        }
    }

    void failedSaveKeepsThePreviousFile()
    {
        auto answers = std::make_unique<AnswerModel>();
        QuestionStates states{};
        ResetAnswerModel(*answers, states);
        const QString file = path("keep.vqry");
        QVERIFY(SaveAnswers(file, {}, *answers, states));
        // Read in a lambda so that the file is closed again before the failing save tries to
        // replace it.
        const QByteArray before = [&] {
            QFile f(file);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        // A disk that fills up halfway through the write: the save fails and the old file stays whole.
        signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit small = saved;
        // The run records, marks and rows alone take over 5,600 bytes, so a limit of 4,096 stops
        // the write partway. Only the soft limit is lowered, which lets the process raise it again
        // without privileges. SIGXFSZ is ignored because it would otherwise end the process
        // instead of making the write fail.
        small.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &small);
        // The result is kept and the limit restored before it is checked: a failed QVERIFY returns
        // at once and would leave the small limit on for the cases that follow.
        const bool ok = SaveAnswers(file, {1, 1, {}, 0, QStringLiteral("NEW"), {}}, *answers, states);
        setrlimit(RLIMIT_FSIZE, &saved);
        QVERIFY(!ok);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
        QVERIFY(!SaveAnswers(path("missing/folder/x.vqry"), {}, *answers, states));
    }

    void timesFile()
    {
        auto model = blankModel();
        for (int i = 0; i < 12; ++i)
            addTrueFalse(*model, true);
        QuestionStates states{};
        for (int i = 1; i <= 12; ++i)
            states[i].ElapsedMs = i * 1000;
        QVERIFY(SaveTimes(path("t.vqhy"), *model, states));
        QFile f(path("t.vqhy"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // One line for each question, the last one ended by a line feed too.
        QCOMPARE(f.readAll().count('\n'), 12);
        f.close();

        QuestionStates read{};
        QVERIFY(ReadTimes(path("t.vqhy"), *model, read));
        QCOMPARE(read[12].ElapsedMs, 12000);

        // With whole-Test timing the file holds just the time of slot 0. The twelve question times
        // are still in states, so the exact comparison below shows that they are left out.
        model->Effective.WholeTestTiming = true;
        states[0].ElapsedMs = 77000;
        QVERIFY(SaveTimes(path("w.vqhy"), *model, states));
        QFile w(path("w.vqhy"));
        QVERIFY(w.open(QIODevice::ReadOnly));
        QCOMPARE(w.readAll(), QByteArray("77000\n"));
    }

    void timesFileWithOddLines_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint32>("second");
        QTest::addColumn<qint32>("third");
        QTest::newRow("more lines than slots") << QByteArray("1\n2\n3\n4\n5\n6\n") << true << 2 << 3;
        // The line before the bad one has already been stored, so slot 1 holds 1 although the read
        // reports failure.
        QTest::newRow("not a number stops") << QByteArray("1\nx\n3\n") << false << -1 << -1;
        QTest::newRow("fewer lines") << QByteArray("1\n") << true << -1 << -1;
        QTest::newRow("CR LF line ends") << QByteArray("1\r\n2\r\n3\r\n") << true << 2 << 3;
    }

    void timesFileWithOddLines()
    {
        QFETCH(QByteArray, text);
        auto model = blankModel();
        for (int i = 0; i < 3; ++i)
            addTrueFalse(*model, true);
        writeText(path("odd.vqhy"), text);
        QuestionStates states{};
        // A marker that no row of the table contains: a slot still at -1 afterwards was not
        // written, which a zero could not tell apart from a time of 0.
        states[2].ElapsedMs = states[3].ElapsedMs = -1;
        QTEST(ReadTimes(path("odd.vqhy"), *model, states), "ok");
        QCOMPARE(states[1].ElapsedMs, 1);
        QTEST(states[2].ElapsedMs, "second");
        QTEST(states[3].ElapsedMs, "third");
        // The Test has three questions, so the fourth line of the longest text must not reach slot
        // 4.
        QCOMPARE(states[4].ElapsedMs, 0);
    }
};

QTEST_GUILESS_MAIN(AnswerFilesTest)
#include "tst_answerfiles.moc"
