/*
 * Checks that LoadTest reads a Test file into the model, sets up answers and time limits, and
 * refuses files the model can't hold. Most cases build a model with the builder helpers, turn it
 * into bytes with WriteTestFile and pass them to loadBytes, which writes a real file and loads it
 * into a fresh Loaded. Broken files come from a model with bad values or from bytes patched at a
 * known offset. Such cases also compare the field named in the error, so a file refused for
 * another reason still fails.
 */
#include "quiz/BinaryWriter.h"
#include "quiz/KeywordGaps.h"
#include "quiz/TestLoader.h"
#include "support/TestBuilder.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace builder;

namespace {

// What one load leaves behind. It starts with an empty model and ok at false, so values found in
// it after loadBytes come from that load.
struct Loaded {
    std::unique_ptr<TestModel> model = blankModel();
    std::unique_ptr<AnswerModel> answers = std::make_unique<AnswerModel>();
    std::unique_ptr<QuestionStates> states = std::make_unique<QuestionStates>();
    ReadError error;
    bool ok = false;
};

// Writes the bytes to a file and loads it. The result is returned whatever the outcome, and the
// callers check ok. The student name matters only to cases about alternative timing.
std::unique_ptr<Loaded> loadBytes(const QByteArray &bytes, const QString &student = QString())
{
    // Static, so the directory is made once and lasts until the program ends; the same file is
    // truncated and written again on each call.
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.vqty"));
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
    // Closing flushes the buffered bytes; without it LoadTest could find a shorter file.
    f.close();
    auto l = std::make_unique<Loaded>();
    l->ok = LoadTest(path, student, *l->model, *l->answers, *l->states, &l->error);
    return l;
}

// Offset of the first question record: the header of the given model written alone.
qsizetype headerSize(const TestModel &m)
{
    auto empty = blankModel();
    empty->Header = m.Header;
    // The copied header brings its counts along. They are cleared so that the writer adds no
    // slots, orders or records for them.
    empty->Header.FamilyCounts = {};
    // Two bytes for each question slot, plus display orders of fixed length for the choice and
    // sequence families. A single true/false question adds 2 bytes.
    const qsizetype slotsAndOrders = 2 * (m.Header.FamilyCounts[0] + m.Header.FamilyCounts[1] +
                                          m.Header.FamilyCounts[2] + m.Header.FamilyCounts[3]) +
                                     MaxChoices * m.Header.FamilyCounts[0] +
                                     MaxItems * m.Header.FamilyCounts[2];
    return WriteTestFile(*empty).size() + slotsAndOrders;
}

} // namespace

class TestLoaderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsEveryFieldOfEveryFamily()
    {
        auto written = everyType();
        auto l = loadBytes(WriteTestFile(*written));
        QVERIFY2(l->ok, qPrintable(l->error.describe()));
        const TestModel &m = *l->model;
        QCOMPARE(m.Header.TestSubject, QStringLiteral("Physics"));
        QCOMPARE(m.Header.TestTag, quint8(7));
        QCOMPARE(m.Counts.QuestionCount, 6);
        QCOMPARE(m.Counts.MultipleChoiceCount, 1);
        QCOMPARE(m.Counts.SingleAndTrueFalseCount, 2);
        // One multiple choice question and two sequence questions. With the two single and
        // true/false questions and the one completion, that makes the six questions; the count of
        // multiple choices above is part of this three.
        QCOMPARE(m.Counts.MultipleAndSequenceCount, 3);
        QCOMPARE(m.Counts.CompletionCount, 1);
        QCOMPARE(m.slot(5).Type, quint8(Matching));
        QCOMPARE(m.slot(5).FamilyIndex, quint8(2));
        // The accessors count from 1 and the arrays from 0, so choiceQuestion(1) is
        // ChoiceQuestions[0].
        QCOMPARE(m.choiceQuestion(1).Image, written->ChoiceQuestions[0].Image);
        QCOMPARE(m.choiceQuestion(1).DisplayOrder[0], quint8(3));
        QCOMPARE(m.choiceQuestion(2).Choices[2].Correct, quint8(1));
        QCOMPARE(m.trueFalseQuestion(1).TimeUnits, quint8(2));
        // Ordering shown as 3, 1, 2: row 1 shows item 3's right text beside item 1's left text.
        const SequenceQuestion &ordering = m.sequenceQuestion(1);
        // The left texts stay where they are and only the right ones follow the display order, so
        // the pairs become L1 with R3, L2 with R1 and L3 with R2.
        QCOMPARE(ordering.Pairs[0].LeftText, QStringLiteral("L1"));
        QCOMPARE(ordering.Pairs[0].RightText, QStringLiteral("R3"));
        QCOMPARE(ordering.Pairs[2].RightText, QStringLiteral("R2"));
        // Only the first highlighted occurrence of a keyword becomes its numbered gap.
        QCOMPARE(
            m.completionQuestion(1).CompletionText,
            QStringLiteral("The <HI>________(1)</HI> and the <HI>________(2)</HI>, the <HI>sun</HI> again."));
        QVERIFY(m.trueFalseQuestion(1).Image.isEmpty());
    }

    // A timing above 0 is seconds for each time unit, one below 0 is seconds for the whole Test,
    // and 0 means no limit. At 30 s the true/false question with its two units gets 60,000 ms;
    // -1800 gives slot 0 a limit of 1,800,000 ms and leaves the question without one.
    void appliesTimingAndLimits_data()
    {
        QTest::addColumn<qint32>("timing");
        QTest::addColumn<qint32>("alternative");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<QString>("student");
        QTest::addColumn<bool>("limited");
        QTest::addColumn<bool>("wholeTest");
        QTest::addColumn<qint32>("wholeLimit");
        QTest::addColumn<qint32>("trueFalseLimit"); // slot 3, two time units

        QTest::newRow("no limits") << 0 << 0 << "000"
                                   << "ANY" << false << false << 0 << 0;
        QTest::newRow("30 s a unit") << 30 << 0 << "000"
                                     << "ANY" << true << false << 0 << 60000;
        QTest::newRow("whole Test 1800 s") << -1800 << 0 << "000"
                                           << "ANY" << true << true << 1800000 << 0;
        // The student name contains the marker once case is ignored, so the alternative -600
        // replaces 30 and the whole Test gets 600,000 ms.
        QTest::newRow("marker in other case") << 30 << -600 << "dsa"
                                              << "ROSSI DSA" << true << true << 600000 << 0;
        QTest::newRow("marker absent") << 30 << -600 << "dsa"
                                       << "ROSSI MARIO" << true << false << 0 << 60000;
        // The name does contain "000", yet the normal 30 s stay in force: this marker stands for
        // no alternative timing.
        QTest::newRow("marker 000 matches nobody") << 30 << 45 << "000"
                                                   << "X000" << true << false << 0 << 60000;
        QTest::newRow("empty marker matches nobody") << 30 << 45 << ""
                                                     << "ANY" << true << false << 0 << 60000;
        // Two units of that many seconds, in milliseconds, don't fit in 32 bits. The limit has to
        // stop at the highest value instead of wrapping around.
        QTest::newRow("limit beyond 32 bits") << 0x7fffffff << 0 << "000"
                                              << "A" << true << false << 0 << 0x7fffffff;
        // The lowest 32-bit value has no positive counterpart, so negating it in 32 bits would
        // overflow. The cast is needed because the literal is unsigned while the column is qint32.
        QTest::newRow("lowest whole-Test value") << qint32(0x80000000) << 0 << "000"
                                                 << "A" << true << true << 0x7fffffff << 0;
    }

    void appliesTimingAndLimits()
    {
        QFETCH(qint32, timing);
        QFETCH(qint32, alternative);
        QFETCH(QString, marker);
        QFETCH(QString, student);
        auto written = everyType();
        written->Header.TimingValue = timing;
        written->Header.AlternativeTimingValue = alternative;
        written->Header.AlternativeTimingMarker = marker;
        auto l = loadBytes(WriteTestFile(*written), student);
        QVERIFY(l->ok);
        QTEST(l->model->Effective.TimeLimited, "limited");
        QTEST(l->model->Effective.WholeTestTiming, "wholeTest");
        // Slot 0 carries the limit of the whole Test, slot 3 that of the true/false question.
        QTEST((*l->states)[0].LimitMs, "wholeLimit");
        QTEST((*l->states)[3].LimitMs, "trueFalseLimit");
    }

    void loadsAnEmptyTest()
    {
        auto l = loadBytes(WriteTestFile(*blankModel()));
        QVERIFY(l->ok);
        QCOMPARE(l->model->Counts.QuestionCount, 0);
    }

    void resetsAnswersAndRunRecords()
    {
        auto l = loadBytes(WriteTestFile(*everyType()));
        QVERIFY(l->ok);
        // The file has six questions, so these last entries show that the whole arrays are reset,
        // not just the part the Test uses.
        QCOMPARE(l->answers->TrueFalseAnswers[199], quint8(1));
        QCOMPARE(l->answers->SequenceAnswers[4][9], quint8(10));
        QCOMPARE((*l->states)[2].Closed, quint8(0));
    }

    void missingFileChangesNothing()
    {
        // The model and states hold values beforehand, so a loader that clears its output before
        // it has opened the file would be caught.
        auto model = everyType();
        AnswerModel answers;
        QuestionStates states{};
        states[1].ElapsedMs = 5;
        QVERIFY(!LoadTest(QStringLiteral("/nonexistent/x.vqty"), QString(), *model, answers, states));
        QCOMPARE(model->Counts.QuestionCount, 6); // as built: the loader did not touch it
        QCOMPARE(model->Header.TestSubject, QStringLiteral("Physics"));
        QCOMPARE(states[1].ElapsedMs, 5);
    }

    void optionalTextWithNegativeCountIsEmpty()
    {
        auto m = blankModel();
        addTrueFalse(*m, true).Text.clear();
        QByteArray bytes = WriteTestFile(*m);
        // The record's text is optional: its zero count patched to -8 still has nothing after it.
        const qsizetype textCount = headerSize(*m) + 4 + 2;
        // Makes sure the computed offset really points at the empty text's count; otherwise the
        // patch would change some other field.
        QCOMPARE(bytes.mid(textCount, 4), QByteArray(4, '\0'));
        // These bytes are -8 in little-endian order. The length of the file stays the same. A
        // negative count is accepted for this optional text, while the header text is refused for
        // one.
        bytes.replace(textCount, 4, QByteArray("\xf8\xff\xff\xff", 4));
        auto l = loadBytes(bytes);
        QVERIFY2(l->ok, qPrintable(l->error.describe()));
        QVERIFY(l->model->trueFalseQuestion(1).Text.isEmpty());
    }

    void everyShortenedFileIsRefused()
    {
        const QByteArray whole = WriteTestFile(*everyType());
        // Tries each length from an empty file to one byte short of the whole, so a cut inside any
        // field, the last one included, must be noticed and named.
        for (qsizetype n = 0; n < whole.size(); ++n) {
            auto l = loadBytes(whole.left(n));
            QVERIFY2(!l->ok, qPrintable(QStringLiteral("a file cut to %1 bytes was accepted").arg(n)));
            QVERIFY(!l->error.Field.isEmpty());
        }
    }

    // Each row pairs a broken file with the field the error has to name. Records are numbered from
    // 1 there, so a fault in ChoiceQuestions[0] is expected as choiceQuestions[1].
    void refusesWhatTheModelCannotHold_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("field");

        auto base = [] { return everyType(); };
        // Sets the family counts with no questions behind them, so the counts themselves have to
        // be refused before any record is looked for.
        auto withCounts = [](std::array<quint8, 4> counts) {
            auto m = blankModel();
            m->Header.FamilyCounts = counts;
            return WriteTestFile(*m);
        };
        QTest::newRow("family above 200") << withCounts({201, 0, 0, 0}) << "familyCounts";
        // No family is above 200 here, but 100 + 100 + 1 is 201, so the sum needs a check of its
        // own.
        QTest::newRow("more than 200 questions") << withCounts({100, 100, 1, 0}) << "familyCounts";

        auto m = base();
        m->ChoiceQuestions[0].ChoiceCount = 6; // the writer writes the count, then five choices only
        QTest::newRow("six choices") << WriteTestFile(*m) << "choiceQuestions[1]";

        m = base();
        m->SequenceQuestions[0].ItemCount = 11;
        QTest::newRow("eleven items") << WriteTestFile(*m) << "sequenceQuestions[1]";

        m = base();
        m->CompletionQuestions[0].KeywordCount = 6;
        QTest::newRow("six keywords") << WriteTestFile(*m) << "completionQuestions[1]";

        m = base();
        m->QuestionSlots[2].FamilyIndex = 2; // only one true/false question exists
        QTest::newRow("slot beyond its family") << WriteTestFile(*m) << "slots";

        m = base();
        // Family indexes count from 1; a 0 would lead to the entry before the first.
        m->QuestionSlots[0].FamilyIndex = 0;
        QTest::newRow("slot index 0") << WriteTestFile(*m) << "slots";

        m = base();
        // 5 is a possible position in general, but this question has four choices, so the order
        // must be held against the question's own count.
        m->ChoiceQuestions[0].DisplayOrder[1] = 5; // a four-choice question
        QTest::newRow("display order beyond the choices") << WriteTestFile(*m) << "choiceQuestions[1]";

        m = base();
        m->SequenceQuestions[1].DisplayOrder[0] = 0;
        QTest::newRow("sequence order 0") << WriteTestFile(*m) << "sequenceQuestions[2]";

        QByteArray bytes = WriteTestFile(*base());
        // The text takes a four-byte count and six characters of two bytes, so the count of the
        // tag stands at offset 16.
        const qsizetype tagCount = 4 + 2 * 6; // after the header text "header"
        bytes.replace(tagCount, 4, QByteArray("\x02\0\0\0", 4));
        // The extra byte matches the new count of 2, so the fields after it still line up and the
        // only thing wrong is a two-byte value for a one-byte slot.
        bytes.insert(tagCount + 4, '\0');
        QTest::newRow("value longer than its slot") << bytes << "testTag";

        bytes = WriteTestFile(*base());
        // 11 in place of 12: a text of two-byte characters can't have an odd number of bytes.
        bytes.replace(0, 4, QByteArray("\x0b\0\0\0", 4));
        QTest::newRow("odd text count") << bytes << "headerText";

        bytes = WriteTestFile(*base());
        // This is -2, an even number, so the row can't pass merely because odd counts are refused.
        bytes.replace(0, 4, QByteArray("\xfe\xff\xff\xff", 4));
        QTest::newRow("negative text count") << bytes << "headerText";

        bytes = WriteTestFile(*base());
        // 2,147,483,646 is positive and even, so what is left to refuse it is its size.
        bytes.replace(0, 4, QByteArray("\xfe\xff\xff\x7f", 4));
        QTest::newRow("count beyond the file") << bytes << "headerText";

        m = base();
        m->TrueFalseQuestions[0].Text = QString(MaxTestTextChars + 1, u'w');
        QTest::newRow("text beyond the bound") << WriteTestFile(*m) << "trueFalseQuestions[1]";
        m = base();
        m->Header.TestTeacherName = QString(MaxTestTextChars + 1, u'w');
        QTest::newRow("header text beyond the bound") << WriteTestFile(*m) << "teacherName";
    }

    void acceptsTextsUpToTheBound()
    {
        auto m = everyType();
        // Exactly at the bound and still accepted; together with the rows that are one character
        // longer this fixes where the limit lies.
        m->ChoiceQuestions[0].Text = QString(MaxTestTextChars, u'w');
        auto l = loadBytes(WriteTestFile(*m));
        QVERIFY2(l->ok, qPrintable(l->error.describe()));
        QCOMPARE(l->model->ChoiceQuestions[0].Text.size(), MaxTestTextChars);
    }

    // A passage and a keyword that repeat the same few characters: a search for the keyword that is
    // not linear takes time that grows with the product of their lengths, hours for these.
    void findsRepetitiveKeywordsQuickly()
    {
        const QString unit = QStringLiteral("</HI>y");
        // Whole units only, up to a quarter of the bound. With the lead of up to half of it and
        // the nine characters of the tags, the passage stays below the limit for texts.
        const QString keyword = unit.repeated(MaxTestTextChars / 4 / unit.size());
        const QString lead = unit.repeated(MaxTestTextChars / 2 / unit.size());
        auto m = blankModel();
        addCompletion(*m, {keyword}, lead + QStringLiteral("<HI>") + keyword + QStringLiteral("</HI>"));
        const QByteArray file = WriteTestFile(*m);
        // Started after the file's bytes are built, so the time covers writing the temporary file
        // and loading it.
        QElapsedTimer clock;
        clock.start();
        auto l = loadBytes(file);
        QVERIFY2(l->ok, qPrintable(l->error.describe()));
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        // The lead contains the keyword many times but not highlighted, so it has to come through
        // unchanged. Only the highlighted occurrence at the end becomes gap 1, tags included.
        QVERIFY(l->model->completionQuestion(1).CompletionText == lead + KeywordGap(1));
    }

    // What is not a regular file, or a file beyond the bound, is refused unread.
    void refusesUnreadableFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        // Static because the rows only carry paths: the pipe and the large file must still exist
        // when the case runs for each row, after this function has returned.
        static QTemporaryDir dir;
        const QString pipe = dir.filePath(QStringLiteral("pipe.vqty"));
        // Opening a pipe for reading normally waits for a writer, and none ever comes here, so a
        // loader that didn't look at the kind of file first would hang.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QFile large(dir.filePath(QStringLiteral("large.vqty")));
        QVERIFY(large.open(QIODevice::WriteOnly));
        QVERIFY(large.resize(MaxTestFileBytes + 1)); // a hole: takes no disk
        QTest::newRow("named pipe") << pipe << "not a regular file";
        // This device never reaches an end, so reading it to the end would not finish.
        QTest::newRow("device") << QStringLiteral("/dev/zero") << "not a regular file";
        // The text repeats the value of MaxTestFileBytes, so it has to change along with that
        // constant.
        QTest::newRow("beyond the bound") << large.fileName() << "more than 67108864";
    }

    void refusesUnreadableFiles()
    {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        // Calls LoadTest directly, because loadBytes would write a regular file of its own and
        // these rows need the path itself.
        Loaded l;
        QVERIFY(!LoadTest(path, QString(), *l.model, *l.answers, *l.states, &l.error));
        QVERIFY2(l.error.Reason.contains(reason), qPrintable(l.error.Reason));
    }

    void refusesWhatTheModelCannotHold()
    {
        QFETCH(QByteArray, bytes);
        auto l = loadBytes(bytes);
        QVERIFY(!l->ok);
        // Checking the field as well as the refusal shows that the intended check stopped the
        // load, not a later one tripping over misread bytes.
        QTEST(l->error.Field, "field");
    }
};

QTEST_GUILESS_MAIN(TestLoaderTest)
#include "tst_testloader.moc"
