// The quizmark executable end to end: compile, dump, score, seal and unseal, update signing, and the
// example Tests
// that the build compiles with it.
#include "QuizmarkRun.h"
#include "TestPicture.h"

#include "support/FileBytes.h"

#include "quiz/AnswerFiles.h"
#include "quiz/TestLoader.h"
#include "update/UpdateManifest.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>

namespace {

// Every field of the source format, with the slot table given explicitly.
const char EveryFieldSource[] = R"({
    "headerText": "Header — ü",
    "testTag": 7,
    "timingValue": 30,
    "alternativeTimingValue": -1800,
    "alternativeTimingMarker": "dsa",
    "freeNavigation": true,
    "showResult": 0,
    "keywordsCaseSensitive": 1,
    "className": "3B",
    "subject": "Science",
    "teacherName": "Ms Rossi",
    "questions": [
        {"type": "single", "reference": "ref single", "timeUnits": 3, "text": "Pick <B>one</B>",
         "image": "pictures/dot.png", "displayOrder": [2, 3, 1],
         "choices": [{"text": "A"}, {"text": "B", "correct": true},
                     {"text": "C [[FORMULA:pictures/dot.png]]"}]},
        {"type": "multiple", "reference": "ref multiple", "multiple": 2,
         "choices": ["first", {"text": "second", "correct": 3}]},
        {"type": "truefalse", "reference": "ref tf", "timeUnits": 0, "text": "Statement",
         "image": "pictures/dot.png", "correct": false},
        {"type": "ordering", "reference": "ref ord", "unusedByte": 9, "items": ["one", "two", "three"],
         "displayOrder": [3, 1, 2]},
        {"type": "matching", "items": [{"left": "L1", "right": "R1"}, {"left": "L2", "right": "R2"}],
         "displayOrder": [2, 1]},
        {"type": "completion", "reference": "ref com", "timeUnits": 4,
         "text": "Fill [[FORMULA:pictures/dot.png]]",
         "completionText": "<HI>alpha</HI> then <HI>beta</HI> and <HI>alpha</HI>",
         "keywords": ["alpha", {"text": "beta", "unusedWord": 513}]}
    ],
    "slots": [[1, "completion"], [2, "multiple"], [1, "single"], [1, "truefalse"], [2, "matching"], [1, 9]]
})";

// One question of each kind with known correct answers, for the score.
const char ScoredSource[] = R"({
    "questions": [
        {"type": "single", "choices": ["a", {"text": "b", "correct": 1}, "c"], "displayOrder": [2, 1, 3]},
        {"type": "truefalse", "correct": 0},
        {"type": "multiple", "choices": [{"correct": 1}, {"correct": 1}, {}, {}, {}]},
        {"type": "ordering", "items": ["1", "2", "3", "4"], "displayOrder": [4, 3, 2, 1]},
        {"type": "matching", "items": [{"left": "a", "right": "A"}, {"left": "b", "right": "B"}],
         "displayOrder": [2, 1]},
        {"type": "completion", "completionText": "<HI>Sun</HI>, <HI>Moon</HI> and <HI>stars</HI>",
         "keywords": ["Sun", "Moon", "stars"]}
    ]
})";

// Lower-case hexadecimal, the form in which the dump shows the hash of a picture.
QString sha256Of(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// Gives two bytes for each UTF-16 unit with no terminator, so that the result can be found in the
// middle of a file. The constructor copies the bytes, so text need not outlive the call.
QByteArray utf16le(const QString &text)
{
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

// The file with the bytes that stand `skip` bytes after the UTF-16 text `marker` replaced.
QByteArray patched(QByteArray file, const QString &marker, int skip, const QByteArray &replacement)
{
    // The first place where the marker stands is used, so a marker must not occur earlier in the
    // file than the record it is meant for.
    const qsizetype at = file.indexOf(utf16le(marker));
    Q_ASSERT(at >= 0);
    // As many bytes are taken out as are put in, so everything behind the patch keeps its offset.
    // With "ref single" and skip 1, the replacement starts 20 + 1 bytes after the marker's start.
    return file.replace(at + marker.size() * 2 + skip, replacement.size(), replacement);
}

// A short write counts as failure. The file is closed on return, so a process started afterwards
// finds it complete.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Reads a Test in this process, without the quizmark executable. The steps depend on one another:
// the model is reset, then filled from the file, and the denominators are counted from what was
// read. Returns null if the file does not parse.
std::unique_ptr<TestModel> parsedTest(const QString &path)
{
    auto model = std::make_unique<TestModel>();
    ResetTestModel(*model);
    if (!ParseTestFile(fileBytes(path), *model))
        return nullptr;
    ComputeDenominators(*model);
    return model;
}

// The answers that score every question of the Test as fully right, every question confirmed.
void answerEverythingRight(const TestModel &m, AnswerModel &a, QuestionStates &s)
{
    // Question numbers start at 1, as do the indices of QuestionStates.
    for (int i = 1; i <= m.Counts.QuestionCount; ++i) {
        const QuestionSlot &slot = m.slot(i);
        // Family indices start at 1 in the slot and at 0 in the model's arrays.
        const int q = slot.FamilyIndex - 1;
        // Outcome 1 stands for a confirmed question; with 0 it would count as skipped, however
        // right the answer is.
        s[i].Outcome = 1;
        if (FamilyOfType(slot.Type) == 0) {
            const ChoiceQuestion &c = m.ChoiceQuestions[q];
            // Marks belong to positions on the screen, not to choices as written, so position k
            // takes the value of the choice shown there. With display order 2, 3, 1 and the second
            // choice correct, the marks are 1, 0, 0.
            for (int k = 0; k < c.ChoiceCount; ++k)
                a.ChoiceMarks[q][k] = c.Choices[c.DisplayOrder[k] - 1].Correct;
        } else if (slot.Type == TrueFalse) {
            a.TrueFalseAnswers[q] = m.TrueFalseQuestions[q].CorrectValue;
        } else if (FamilyOfType(slot.Type) == 2) {
            const SequenceQuestion &r = m.SequenceQuestions[q];
            // Here the index is the item and the value is the position at which it is shown, which
            // makes the answer the inverse of the display order. For display order 3, 1, 2 the
            // loop writes 1 to item 3, 2 to item 1 and 3 to item 2, so the answer is 2, 3, 1.
            for (int k = 1; k <= r.ItemCount; ++k)
                a.SequenceAnswers[q][r.DisplayOrder[k - 1] - 1] = quint8(k);
        } else if (slot.Type == Completion) {
            for (int k = 0; k < m.CompletionQuestions[q].KeywordCount; ++k)
                a.KeywordAnswers[q][k] = m.CompletionQuestions[q].Keywords[k].Text;
        }
    }
}

// The arguments follow the order of the score output. Comparing whole objects also catches a key
// that is missing or too many; the order of the keys is checked in objectsKeepTheirKeyOrder.
QJsonObject scoreObject(int single, int total, int partial, int totalCom, int partialCom, int skipped,
                        int singleCount, int multipleCount, int completionCount)
{
    return QJsonObject{{QStringLiteral("correctSingle"), single},
                       {QStringLiteral("totalMultiple"), total},
                       {QStringLiteral("partialMultiple"), partial},
                       {QStringLiteral("totalCompletion"), totalCom},
                       {QStringLiteral("partialCompletion"), partialCom},
                       {QStringLiteral("skipped"), skipped},
                       {QStringLiteral("singleAndTrueFalseCount"), singleCount},
                       {QStringLiteral("multipleAndSequenceCount"), multipleCount},
                       {QStringLiteral("completionCount"), completionCount}};
}

// Takes the texts as a flat list, left and right in turn. An empty {} in the list becomes an empty
// string, as for the left side of an ordering item.
QJsonArray leftRight(const QStringList &texts)
{
    QJsonArray rows;
    for (qsizetype k = 0; k + 1 < texts.size(); k += 2)
        rows.append(QJsonObject{{QStringLiteral("left"), texts[k]}, {QStringLiteral("right"), texts[k + 1]}});
    return rows;
}

QJsonArray numbers(std::initializer_list<int> values)
{
    QJsonArray a;
    for (int v : values)
        a.append(v);
    return a;
}

// EXAMPLES_DIR is a string literal that the build defines, so it joins with the literal beside it.
QString exampleTest(const QString &language)
{
    return QStringLiteral(EXAMPLES_DIR "/prova_") + language + QStringLiteral(".vqty");
}

} // namespace

// Each test starts the quizmark executable and judges it by exit code, output and error text.
// initTestCase compiles two sources and dumps the first; the later tables compare with that dump
// or damage copies of the compiled file. Answers files are written with the client's own
// serializer, and signed updates are read back with the client's own parser, so the tool is
// checked against the code that uses its files. The tests share one temporary folder and therefore
// need different file names.
class QuizmarkToolTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void compiledSourceDumpsEveryField_data();
    void compiledSourceDumpsEveryField();
    void objectsKeepTheirKeyOrder_data();
    void objectsKeepTheirKeyOrder();
    void dumpShowsAnswersFile();
    void scoreCountsEveryKind();
    void exampleTestsShowEveryType_data();
    void exampleTestsShowEveryType();
    void exampleTestsScoreFullMarks_data();
    void exampleTestsScoreFullMarks();
    void unreadableInputFailsOnOneLine_data();
    void unreadableInputFailsOnOneLine();
    void inputThatIsNoRegularFileIsRefused_data();
    void inputThatIsNoRegularFileIsRefused();
    void invalidSourceIsRefused();
    void usageErrors_data();
    void usageErrors();
    void sealAndUnsealRoundTrip();
    void signedUpdateVerifiesWithTheNewKey();
    void signingRefusesBadInput_data();
    void signingRefusesBadInput();
    void unsealRefusesWhatSealCannotProduce();

private:
    // Gives an absolute path, so the tool finds the file whatever folder it runs in.
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Writes an answers file in the shared folder and returns its path, ready to be passed as an
    // argument.
    QString writeAnswers(const QString &name, const AnswerFileHeader &header, const AnswerModel &answers,
                         const QuestionStates &states);

    QTemporaryDir m_dir;
    // The bytes of the picture that the sources name, kept to work out the expected size, hash and
    // formula block.
    QByteArray m_picture;
    // The text as printed is kept beside the parsed object, because QJsonObject does not keep the
    // order of the keys.
    QByteArray m_dumpText;
    QJsonObject m_dump;
};

// If a step fails here, Qt Test skips the remaining tests, all of which would otherwise report the
// same cause.
void QuizmarkToolTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Creates src and the pictures folder inside it in one call. The sources then lie in another
    // folder than the one the tool runs in.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("src/pictures")));
    m_picture = PngBytes(4, 3);
    QVERIFY(writeFile(path(QStringLiteral("src/pictures/dot.png")), m_picture));
    QVERIFY(writeFile(path(QStringLiteral("src/every.json")), EveryFieldSource));
    QVERIFY(writeFile(path(QStringLiteral("src/scored.json")), ScoredSource));

    // Run from another folder: picture paths are relative to the source, not to the working folder.
    for (const QString &name : {QStringLiteral("every"), QStringLiteral("scored")}) {
        // The relative output name lands in the working folder, m_dir, while "pictures/dot.png"
        // has to be found below src.
        const QuizmarkRun compile =
            RunQuizmark({QStringLiteral("compile"), QStringLiteral("src/") + name + QStringLiteral(".json"),
                         QStringLiteral("-o"), name + QStringLiteral(".vqty")},
                        m_dir.path());
        // Shows the tool's own error line when the compile fails.
        QVERIFY2(compile.ExitCode == 0, compile.Err.constData());
    }
    const QuizmarkRun dump = RunQuizmark({QStringLiteral("dump"), path(QStringLiteral("every.vqty"))});
    QCOMPARE(dump.ExitCode, 0);
    m_dumpText = dump.Out;
    QJsonParseError error;
    m_dump = QJsonDocument::fromJson(dump.Out, &error).object();
    // A failed parse would give an empty object and make every row below fail without saying why.
    QCOMPARE(error.error, QJsonParseError::NoError);
}

// Each row names one place in the dump of every.json and the value expected there. A path such as
// choiceQuestions/0 walks through keys and array positions; these count from 0, while the tool's
// error messages count from 1.
void QuizmarkToolTest::compiledSourceDumpsEveryField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QJsonValue>("expected");

    // Written out here instead of calling FormulaBlock, so the exact form is pinned down,
    // upper-case digits included.
    const QString block = QStringLiteral("[[START FORMULA]]<formula><immagine>") +
                          QString::fromLatin1(m_picture.toHex().toUpper()) +
                          QStringLiteral("</immagine></formula>[[END FORMULA]]");
    const QJsonValue sha = sha256Of(m_picture);
    const qint64 size = m_picture.size();

    QTest::newRow("kind") << "kind" << QJsonValue(QStringLiteral("test"));
    QTest::newRow("headerText") << "headerText" << QJsonValue(QStringLiteral("Header — ü"));
    QTest::newRow("testTag") << "testTag" << QJsonValue(7);
    QTest::newRow("timingValue") << "timingValue" << QJsonValue(30);
    QTest::newRow("alternativeTimingValue") << "alternativeTimingValue" << QJsonValue(-1800);
    QTest::newRow("alternativeTimingMarker")
        << "alternativeTimingMarker" << QJsonValue(QStringLiteral("dsa"));
    // The source says true; the file holds a number, so the dump shows 1.
    QTest::newRow("freeNavigation") << "freeNavigation" << QJsonValue(1);
    QTest::newRow("showResult") << "showResult" << QJsonValue(0);
    QTest::newRow("keywordsCaseSensitive") << "keywordsCaseSensitive" << QJsonValue(1);
    QTest::newRow("className") << "className" << QJsonValue(QStringLiteral("3B"));
    QTest::newRow("subject") << "subject" << QJsonValue(QStringLiteral("Science"));
    QTest::newRow("teacherName") << "teacherName" << QJsonValue(QStringLiteral("Ms Rossi"));
    // Two choice questions, one true/false, two sequence questions and one completion, in the
    // order of the families.
    QTest::newRow("familyCounts") << "familyCounts" << QJsonValue(numbers({2, 1, 2, 1}));
    // The table comes out in the order of the source, not in that of the questions, with type
    // names turned into numbers: completion 5, multiple 1, single 0, truefalse 2, matching 4. The
    // last slot keeps its unknown type 9.
    QTest::newRow("slots") << "slots"
                           << QJsonValue(QJsonArray{numbers({1, 5}), numbers({2, 1}), numbers({1, 0}),
                                                    numbers({1, 2}), numbers({2, 4}), numbers({1, 9})});
    QTest::newRow("questionCount") << "questionCount" << QJsonValue(6);
    // Counted from type 1, which one slot of the table has.
    QTest::newRow("multipleChoiceCount") << "multipleChoiceCount" << QJsonValue(1);

    // The choices stay in the order they were written in; displayOrder alone tells how they are
    // shown, filled up with 4 and 5. The third choice shows that formulas are expanded in choice
    // texts too.
    QTest::newRow("single choice")
        << "choiceQuestions/0"
        << QJsonValue(QJsonObject{
               {QStringLiteral("reference"), QStringLiteral("ref single")},
               {QStringLiteral("multiple"), 0},
               {QStringLiteral("choiceCount"), 3},
               {QStringLiteral("timeUnits"), 3},
               {QStringLiteral("text"), QStringLiteral("Pick <B>one</B>")},
               {QStringLiteral("imageBytes"), size},
               {QStringLiteral("imageSha256"), sha},
               {QStringLiteral("displayOrder"), numbers({2, 3, 1, 4, 5})},
               {QStringLiteral("choices"),
                QJsonArray{QJsonObject{{QStringLiteral("correct"), 0},
                                       {QStringLiteral("text"), QStringLiteral("A")}},
                           QJsonObject{{QStringLiteral("correct"), 1},
                                       {QStringLiteral("text"), QStringLiteral("B")}},
                           QJsonObject{{QStringLiteral("correct"), 0},
                                       {QStringLiteral("text"), QString(QStringLiteral("C ") + block)}}}}});
    // The values 2 for multiple and 3 for correct are kept as given and not reduced to 1. A
    // question without a picture has length 0 and a null hash, not the hash of no bytes.
    QTest::newRow("multiple choice")
        << "choiceQuestions/1"
        << QJsonValue(
               QJsonObject{{QStringLiteral("reference"), QStringLiteral("ref multiple")},
                           {QStringLiteral("multiple"), 2},
                           {QStringLiteral("choiceCount"), 2},
                           {QStringLiteral("timeUnits"), 1},
                           {QStringLiteral("text"), QString()},
                           {QStringLiteral("imageBytes"), 0},
                           {QStringLiteral("imageSha256"), QJsonValue::Null},
                           {QStringLiteral("displayOrder"), numbers({1, 2, 3, 4, 5})},
                           {QStringLiteral("choices"),
                            QJsonArray{QJsonObject{{QStringLiteral("correct"), 0},
                                                   {QStringLiteral("text"), QStringLiteral("first")}},
                                       QJsonObject{{QStringLiteral("correct"), 3},
                                                   {QStringLiteral("text"), QStringLiteral("second")}}}}});
    // A time of 0 that the source gives is kept; the default of 1 is for a field left out.
    QTest::newRow("true/false") << "trueFalseQuestions/0"
                                << QJsonValue(
                                       QJsonObject{{QStringLiteral("reference"), QStringLiteral("ref tf")},
                                                   {QStringLiteral("correctValue"), 0},
                                                   {QStringLiteral("timeUnits"), 0},
                                                   {QStringLiteral("text"), QStringLiteral("Statement")},
                                                   {QStringLiteral("imageBytes"), size},
                                                   {QStringLiteral("imageSha256"), sha}});
    // The pairs are the items as the student sees them: display order 3, 1, 2 puts "three" first,
    // then "one" and "two". The items themselves keep the order of the source.
    QTest::newRow("ordering")
        << "sequenceQuestions/0"
        << QJsonValue(QJsonObject{
               {QStringLiteral("reference"), QStringLiteral("ref ord")},
               {QStringLiteral("unusedByte"), 9},
               {QStringLiteral("itemCount"), 3},
               {QStringLiteral("timeUnits"), 1},
               {QStringLiteral("text"), QString()},
               {QStringLiteral("imageBytes"), 0},
               {QStringLiteral("imageSha256"), QJsonValue::Null},
               {QStringLiteral("displayOrder"), numbers({3, 1, 2, 4, 5, 6, 7, 8, 9, 10})},
               {QStringLiteral("items"),
                leftRight(
                    {{}, QStringLiteral("one"), {}, QStringLiteral("two"), {}, QStringLiteral("three")})},
               {QStringLiteral("pairs"),
                leftRight(
                    {{}, QStringLiteral("three"), {}, QStringLiteral("one"), {}, QStringLiteral("two")})}});
    // The left sides stay in place and the right sides follow the display order 2, 1, so L1 stands
    // beside R2.
    QTest::newRow("matching pairs") << "sequenceQuestions/1/pairs"
                                    << QJsonValue(leftRight({QStringLiteral("L1"), QStringLiteral("R2"),
                                                             QStringLiteral("L2"), QStringLiteral("R1")}));
    // Each keyword turns the first place where it is highlighted into a numbered gap. The second
    // highlighted alpha stays readable, since alpha has used up its gap on the first. A keyword
    // given as a plain string has 0 as its unused word.
    QTest::newRow("completion")
        << "completionQuestions/0"
        << QJsonValue(QJsonObject{
               {QStringLiteral("reference"), QStringLiteral("ref com")},
               {QStringLiteral("timeUnits"), 4},
               {QStringLiteral("keywordCount"), 2},
               {QStringLiteral("text"), QString(QStringLiteral("Fill ") + block)},
               {QStringLiteral("completionText"),
                QStringLiteral("<HI>________(1)</HI> then <HI>________(2)</HI> and <HI>alpha</HI>")},
               {QStringLiteral("imageBytes"), 0},
               {QStringLiteral("imageSha256"), QJsonValue::Null},
               {QStringLiteral("keywords"),
                QJsonArray{QJsonObject{{QStringLiteral("text"), QStringLiteral("alpha")},
                                       {QStringLiteral("unusedWord"), 0}},
                           QJsonObject{{QStringLiteral("text"), QStringLiteral("beta")},
                                       {QStringLiteral("unusedWord"), 513}}}}});
}

void QuizmarkToolTest::compiledSourceDumpsEveryField()
{
    QFETCH(QString, field);
    QFETCH(QJsonValue, expected);
    // Compares whole values, so a row for an object also fails when the dump has a key that the
    // row does not list.
    QCOMPARE(ValueAt(m_dump, field), expected);
}

// Three kinds of output are checked: the dump of a Test, the dump of an answers file and the
// score. Each expected string lists the keys of one kind of object in the order printed.
void QuizmarkToolTest::objectsKeepTheirKeyOrder_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("orders");

    AnswerFileHeader header;
    auto answers = std::make_unique<AnswerModel>();
    auto states = std::make_unique<QuestionStates>();
    // Freshly reset answers are enough, since only the keys matter here and not the values.
    ResetAnswerModel(*answers, *states);
    const QString answersPath = writeAnswers(QStringLiteral("order.vqry"), header, *answers, *states);
    const QuizmarkRun answersDump = RunQuizmark({QStringLiteral("dump"), answersPath});
    const QuizmarkRun score =
        RunQuizmark({QStringLiteral("score"), path(QStringLiteral("every.vqty")), answersPath});

    // Objects of the same kind give the same string, so the five kinds of records, their parts and
    // the header need one entry each however many there are.
    QTest::newRow("test")
        << m_dumpText
        << QStringList{
               QStringLiteral(
                   "kind,headerText,testTag,timingValue,alternativeTimingValue,alternativeTimingMarker,"
                   "freeNavigation,showResult,keywordsCaseSensitive,className,subject,teacherName,"
                   "familyCounts,"
                   "slots,choiceQuestions,trueFalseQuestions,sequenceQuestions,completionQuestions,"
                   "questionCount,multipleChoiceCount"),
               QStringLiteral("reference,multiple,choiceCount,timeUnits,text,imageBytes,imageSha256,"
                              "displayOrder,choices"),
               QStringLiteral("correct,text"),
               QStringLiteral("reference,correctValue,timeUnits,text,imageBytes,imageSha256"),
               QStringLiteral(
                   "reference,unusedByte,itemCount,timeUnits,text,imageBytes,imageSha256,displayOrder,items,"
                   "pairs"),
               QStringLiteral("left,right"),
               QStringLiteral(
                   "reference,timeUnits,keywordCount,text,completionText,imageBytes,imageSha256,keywords"),
               QStringLiteral("text,unusedWord")};
    QTest::newRow("answers")
        << answersDump.Out
        << QStringList{
               QStringLiteral(
                   "kind,testClosed,currentQuestion,sessionStartText,testTag,studentName,clientId,states,"
                   "choiceMarks,trueFalseAnswers,sequenceAnswers,keywordAnswers"),
               QStringLiteral("closed,outcome,elapsedMs,limitMs")};
    QTest::newRow("score")
        << score.Out
        << QStringList{QStringLiteral(
               "correctSingle,totalMultiple,partialMultiple,totalCompletion,partialCompletion,skipped,"
               "singleAndTrueFalseCount,multipleAndSequenceCount,completionCount")};
}

void QuizmarkToolTest::objectsKeepTheirKeyOrder()
{
    QFETCH(QByteArray, json);
    QFETCH(QStringList, orders);
    // ObjectKeyOrders works on the printed text. Comparing sets means that a single object with
    // another order adds a string of its own and fails the test.
    QCOMPARE(ObjectKeyOrders(json), QSet<QString>(orders.begin(), orders.end()));
}

QString QuizmarkToolTest::writeAnswers(const QString &name, const AnswerFileHeader &header,
                                       const AnswerModel &answers, const QuestionStates &states)
{
    const QString file = path(name);
    // QVERIFY returns without a value and so cannot be used in a function that returns a QString;
    // qFatal ends the run instead.
    if (!writeFile(file, SerializeAnswers(header, answers, states)))
        qFatal("cannot write %s", qPrintable(file));
    return file;
}

// Sets a few entries that differ from their defaults, some at the ends of the arrays, and looks
// for them in the dump.
void QuizmarkToolTest::dumpShowsAnswersFile()
{
    // The values stand in the order of the members: closed, current question, start of the
    // session, test tag, student and client.
    const AnswerFileHeader header{
        1, 7, QStringLiteral("14/12/2025 09:30"), 42, QStringLiteral("ROSSI MARIO"), QStringLiteral("WS-12")};
    auto answers = std::make_unique<AnswerModel>();
    auto states = std::make_unique<QuestionStates>();
    ResetAnswerModel(*answers, *states);
    (*states)[200] = {1, 1, 1234, 60000};
    // The last position of the last record. Answers are indexed from 0, whereas states are indexed
    // from 1, so both entries come out at position 199 of the dump.
    answers->ChoiceMarks[199][4] = 1;
    // 0 has to be set to be told apart from an untouched answer, which the dump shows as 1 in the
    // check of trueFalseAnswers/1 below.
    answers->TrueFalseAnswers[0] = 0;
    answers->SequenceAnswers[2] = {3, 1, 2, 4, 5, 6, 7, 8, 9, 10};
    // The quotes must be escaped in the output and come back unchanged after parsing.
    answers->KeywordAnswers[4][1] = QStringLiteral("x<\"y\"");

    const QuizmarkRun run = RunQuizmark(
        {QStringLiteral("dump"), writeAnswers(QStringLiteral("a.vqry"), header, *answers, *states)});
    QCOMPARE(run.ExitCode, 0);
    const QJsonObject dump = QJsonDocument::fromJson(run.Out).object();
    QCOMPARE(dump.value(QStringLiteral("kind")), QJsonValue(QStringLiteral("answers")));
    QCOMPARE(dump.value(QStringLiteral("testClosed")), QJsonValue(1));
    QCOMPARE(dump.value(QStringLiteral("currentQuestion")), QJsonValue(7));
    QCOMPARE(dump.value(QStringLiteral("sessionStartText")), QJsonValue(header.SessionStartText));
    QCOMPARE(dump.value(QStringLiteral("testTag")), QJsonValue(42));
    QCOMPARE(dump.value(QStringLiteral("studentName")), QJsonValue(header.StudentName));
    QCOMPARE(dump.value(QStringLiteral("clientId")), QJsonValue(header.ClientId));
    // The arrays have one entry for each possible question, whether or not it was answered.
    for (const char *array :
         {"states", "choiceMarks", "trueFalseAnswers", "sequenceAnswers", "keywordAnswers"})
        QCOMPARE(dump.value(QLatin1String(array)).toArray().size(), MaxQuestions);
    // State 200 appears at index 199: the dump leaves out the unused state 0.
    QCOMPARE(ValueAt(dump, QStringLiteral("states/199")),
             QJsonValue(QJsonObject{{QStringLiteral("closed"), 1},
                                    {QStringLiteral("outcome"), 1},
                                    {QStringLiteral("elapsedMs"), 1234},
                                    {QStringLiteral("limitMs"), 60000}}));
    QCOMPARE(ValueAt(dump, QStringLiteral("choiceMarks/199")), QJsonValue(numbers({0, 0, 0, 0, 1})));
    QCOMPARE(ValueAt(dump, QStringLiteral("trueFalseAnswers/0")), QJsonValue(0));
    QCOMPARE(ValueAt(dump, QStringLiteral("trueFalseAnswers/1")), QJsonValue(1));
    QCOMPARE(ValueAt(dump, QStringLiteral("sequenceAnswers/2")),
             QJsonValue(numbers({3, 1, 2, 4, 5, 6, 7, 8, 9, 10})));
    // The other four keywords of the question are printed as empty strings and not left out.
    QCOMPARE(ValueAt(dump, QStringLiteral("keywordAnswers/4")),
             QJsonValue(QJsonArray{QString(), QStringLiteral("x<\"y\""), QString(), QString(), QString()}));
}

// The six questions are answered so that different counters of the score move: right, partly right
// and skipped.
void QuizmarkToolTest::scoreCountsEveryKind()
{
    auto answers = std::make_unique<AnswerModel>();
    auto states = std::make_unique<QuestionStates>();
    ResetAnswerModel(*answers, *states);
    // Question 5 is the matching one, since the source has no slot table and the slots follow its
    // order.
    for (int i = 1; i <= 6; ++i)
        (*states)[i].Outcome = i == 5 ? 0 : 1;                     // the matching question is skipped
    answers->ChoiceMarks[0] = {1, 0, 0, 0, 0};                     // single: the correct choice, shown first
    answers->TrueFalseAnswers[0] = 0;                              // true/false: right
    answers->ChoiceMarks[1] = {1, 0, 0, 0, 0};                     // multiple: 4 of 5 positions right
    answers->SequenceAnswers[0] = {4, 3, 2, 1, 5, 6, 7, 8, 9, 10}; // ordering: every item back in place
    answers->SequenceAnswers[1] = {2, 1, 3, 4, 5, 6, 7, 8, 9, 10}; // matching: right but skipped
    // "Moon" is right and "star" is not "stars", so the question counts as partly right.
    answers->KeywordAnswers[0] = {QStringLiteral("sun"), QStringLiteral("Moon"), QStringLiteral("star")};

    const QString file = writeAnswers(QStringLiteral("scored.vqry"), {}, *answers, *states);
    const QuizmarkRun run = RunQuizmark({QStringLiteral("score"), path(QStringLiteral("scored.vqty")), file});
    QCOMPARE(run.ExitCode, 0);
    // Correct are the single choice and the true/false question, which makes 2. Ordering is fully
    // right and multiple choice partly, 1 each; completion is 0 fully and 1 partly. The matching
    // question adds to skipped alone, although its answer is right. The last three numbers are the
    // questions of each group: 2, 3 and 1.
    QCOMPARE(QJsonDocument::fromJson(run.Out).object(), scoreObject(2, 1, 1, 0, 1, 1, 2, 3, 1));
}

void QuizmarkToolTest::exampleTestsShowEveryType_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"en", "it", "pt"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// The example Tests are meant to show what the format can do, so this checks that each language
// has all question types, pictures, formulas and marked-up text.
void QuizmarkToolTest::exampleTestsShowEveryType()
{
    QFETCH(QString, language);
    const QuizmarkRun run = RunQuizmark({QStringLiteral("dump"), exampleTest(language)});
    QVERIFY2(run.ExitCode == 0, run.Err.constData());
    const QJsonObject dump = QJsonDocument::fromJson(run.Out).object();

    QSet<int> types;
    // A slot is a pair of family index and type; the type is the second number.
    for (const QJsonValue slot : dump.value(QStringLiteral("slots")).toArray())
        types.insert(slot.toArray().at(1).toInt());
    QCOMPARE(types, (QSet<int>{0, 1, 2, 3, 4, 5}));
    QCOMPARE(dump.value(QStringLiteral("showResult")), QJsonValue(1));
    QCOMPARE(dump.value(QStringLiteral("freeNavigation")), QJsonValue(1));
    QCOMPARE(dump.value(QStringLiteral("timingValue")), QJsonValue(0));

    QStringList questionTexts;
    int pictures = 0;
    for (const char *family :
         {"choiceQuestions", "trueFalseQuestions", "sequenceQuestions", "completionQuestions"})
        for (const QJsonValue q : dump.value(QLatin1String(family)).toArray()) {
            questionTexts << q[QStringLiteral("text")].toString();
            // The hash is null for a question without a picture, so a string means that there is
            // one.
            pictures += q[QStringLiteral("imageSha256")].isString() ? 1 : 0;
        }
    // Joined into one text, because it does not matter which question shows a feature as long as
    // one does.
    const QString texts = questionTexts.join(QLatin1Char('\n'));
    // 89504E47 is the start of the PNG signature in hexadecimal, so the formula holds a real PNG
    // picture.
    QVERIFY(texts.contains(QLatin1String("[[START FORMULA]]<formula><immagine>89504E47")));
    QVERIFY(texts.contains(QLatin1String("<HI>")));
    QVERIFY(texts.contains(QLatin1String("<FONT color=\"#")));
    QVERIFY(pictures > 0);
    const QString completion =
        ValueAt(dump, QStringLiteral("completionQuestions/0/completionText")).toString();
    QVERIFY(completion.contains(QLatin1String("<HI>________(1)</HI>")));
}

void QuizmarkToolTest::exampleTestsScoreFullMarks_data()
{
    // Uses the same languages as the other test, so a new example needs adding in one place.
    exampleTestsShowEveryType_data();
}

// The answers are worked out from the Test itself, read in this process, and scored by the
// executable. This way the display orders and keywords of the examples are tested without writing
// their solutions down here.
void QuizmarkToolTest::exampleTestsScoreFullMarks()
{
    QFETCH(QString, language);
    const std::unique_ptr<TestModel> model = parsedTest(exampleTest(language));
    QVERIFY(model);
    auto answers = std::make_unique<AnswerModel>();
    auto states = std::make_unique<QuestionStates>();
    ResetAnswerModel(*answers, *states);
    // The answers must be reset first, because this call fills in only the places that the
    // questions use.
    answerEverythingRight(*model, *answers, *states);

    const QString file = writeAnswers(language + QStringLiteral(".vqry"), {}, *answers, *states);
    const QuizmarkRun run = RunQuizmark({QStringLiteral("score"), exampleTest(language), file});
    QCOMPARE(run.ExitCode, 0);
    const TestCounts &n = model->Counts;
    // With full marks each count equals its denominator, and nothing is partial or skipped.
    QCOMPARE(QJsonDocument::fromJson(run.Out).object(),
             scoreObject(n.SingleAndTrueFalseCount, n.MultipleAndSequenceCount, 0, n.CompletionCount, 0, 0,
                         n.SingleAndTrueFalseCount, n.MultipleAndSequenceCount, n.CompletionCount));
}

// Each row takes a valid file and spoils it in one way. The detail is what the error line must
// mention, so that the reader learns which part of the file is at fault.
void QuizmarkToolTest::unreadableInputFailsOnOneLine_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("detail");

    // The compiled file holds known texts, which serve as landmarks for patched to find the bytes
    // to change.
    const QByteArray test = fileBytes(path(QStringLiteral("every.vqty")));
    const QByteArray answers = SerializeAnswers({}, AnswerModel{}, QuestionStates{});
    const QString teacher = QStringLiteral("Ms Rossi");

    QTest::newRow("test cut short") << "dump"
                                    << "cut.vqty" << test.left(test.size() / 2) << "file ends";
    // One missing byte is enough: a file that ends early is refused even if nearly all of it could
    // be read.
    QTest::newRow("test without its last byte") << "dump"
                                                << "last.vqty" << test.chopped(1) << "file ends";
    // The four family counts begin 4 bytes after the teacher's name. C9 is 201, one above the
    // limit of a family.
    QTest::newRow("family above 200")
        << "dump"
        << "family.vqty" << patched(test, teacher, 4, QByteArray("\xC9\x01\x02\x01", 4)) << "familyCounts";
    // 100 + 100 + 1 + 0: each count is allowed by itself, but the sum is 201. The length is given
    // explicitly because the last byte is zero and would otherwise end the string.
    QTest::newRow("more than 200 questions")
        << "dump"
        << "many.vqty" << patched(test, teacher, 4, QByteArray("\x64\x64\x01\x00", 4)) << "201 questions";
    // After the reference comes the byte for multiple, which skip 1 passes over, and then the
    // number of choices. Six is one more than a question can hold.
    QTest::newRow("six choices") << "dump"
                                 << "choices.vqty" << patched(test, QStringLiteral("ref single"), 1, "\x06")
                                 << "choiceQuestions[1]";
    // 0B is 11, one above the ten items allowed; the byte passed over is the unused one.
    QTest::newRow("eleven items") << "dump"
                                  << "items.vqty" << patched(test, QStringLiteral("ref ord"), 1, "\x0B")
                                  << "sequenceQuestions[1]";
    // Here the byte passed over is the time units, and the keyword count follows.
    QTest::newRow("six keywords") << "dump"
                                  << "keywords.vqty" << patched(test, QStringLiteral("ref com"), 1, "\x06")
                                  << "completionQuestions[1]";
    // The two cuts fall in different arrays, 9000 bytes in keywordAnswers and 3000 in choiceMarks,
    // and the message has to name the right one.
    QTest::newRow("answers cut short") << "dump"
                                       << "cut.vqry" << answers.left(9000) << "keywordAnswers";
    QTest::newRow("score with answers cut short") << "score"
                                                  << "scored-cut.vqry" << answers.left(3000) << "choiceMarks";
}

void QuizmarkToolTest::unreadableInputFailsOnOneLine()
{
    QFETCH(QString, command);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(QString, detail);
    const QString file = path(fileName);
    QVERIFY(writeFile(file, content));
    // The score command gets an intact Test first, so the damaged answers file is the one that
    // must be named.
    const QStringList args = command == QLatin1String("score")
                                 ? QStringList{command, path(QStringLiteral("every.vqty")), file}
                                 : QStringList{command, file};

    const QuizmarkRun run = RunQuizmark(args);
    // 1 means that the input was refused; a wrong command line gives 2, as usageErrors checks.
    QCOMPARE(run.ExitCode, 1);
    // Nothing may be printed before the whole file has been read, or a caller could take half a
    // dump for a result.
    QVERIFY(run.Out.isEmpty());
    QCOMPARE(run.Err.count('\n'), 1);
    QVERIFY(run.Err.endsWith('\n'));
    const QString line = QString::fromLocal8Bit(run.Err);
    // The line must say which file, at which offset and in which part.
    QVERIFY2(line.contains(file) && line.contains(QLatin1String("offset ")) && line.contains(detail),
             run.Err.constData());
}

// The names carry the extensions that the commands expect, so the refusal comes from what the file
// is and not from its name. The row for compile covers the reading of sources.
void QuizmarkToolTest::inputThatIsNoRegularFileIsRefused_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("device") << "dump"
                            << "zero.vqty";
    QTest::newRow("named pipe") << "dump"
                                << "pipe.vqry";
    QTest::newRow("device as source") << "compile"
                                      << "zero.json";
}

// A device would be read without end, a named pipe would wait for a writer: both are refused unread.
void QuizmarkToolTest::inputThatIsNoRegularFileIsRefused()
{
    QFETCH(QString, command);
    QFETCH(QString, fileName);
    const QString file = path(fileName);
    // A link gives the device a name with the right extension, which /dev/zero itself lacks. It is
    // made only if it is not there yet, since link fails on an existing name.
    if (!QFileInfo(file).isSymbolicLink() && fileName.startsWith(QLatin1String("zero")))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), file));
    if (fileName.startsWith(QLatin1String("pipe")) && !QFileInfo::exists(file))
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    QStringList args{command, file};
    // The output is required for a complete command line; without it the run would end as a usage
    // error before the source is looked at.
    if (command == QLatin1String("compile"))
        args << QStringLiteral("-o") << path(QStringLiteral("never.vqty"));
    const QuizmarkRun run = RunQuizmark(args);
    QCOMPARE(run.ExitCode, 1);
    QVERIFY2(run.Err.contains("not a regular file"), run.Err.constData());
}

// The checks of the source format are tested in tst_quizmark_source.cpp; this test is about how
// the executable reports one of them.
void QuizmarkToolTest::invalidSourceIsRefused()
{
    const QString source = path(QStringLiteral("src/invalid.json"));
    QVERIFY(writeFile(source,
                      R"({"questions": [{"type": "single", "choices": ["a", "b", "c", "d", "e", "f"]}]})"));
    const QString output = path(QStringLiteral("invalid.vqty"));

    const QuizmarkRun run = RunQuizmark({QStringLiteral("compile"), source, QStringLiteral("-o"), output});
    QCOMPARE(run.ExitCode, 1);
    QCOMPARE(run.Err.count('\n'), 1);
    const QString line = QString::fromLocal8Bit(run.Err);
    // The line names the source file and the field, so that the author can find the place.
    QVERIFY2(line.contains(source) && line.contains(QLatin1String("questions[1].choices")),
             run.Err.constData());
    // A refused source must leave no output behind, not even an empty file that could pass for a
    // Test.
    QVERIFY(!QFile::exists(output));
}

// The files named here need not exist: the command line is judged before a file is opened. Each
// row gives a wrong number of arguments, an unknown word or a file of the wrong kind.
void QuizmarkToolTest::usageErrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("no command") << QStringList{};
    QTest::newRow("unknown command") << QStringList{QStringLiteral("frobnicate")};
    QTest::newRow("compile without output")
        << QStringList{QStringLiteral("compile"), QStringLiteral("a.json")};
    // The number of arguments is right, so the option itself has to be checked.
    QTest::newRow("compile with another option") << QStringList{
        QStringLiteral("compile"), QStringLiteral("a.json"), QStringLiteral("-x"), QStringLiteral("b")};
    QTest::newRow("dump without file") << QStringList{QStringLiteral("dump")};
    // What dump does depends on the extension, and .txt is neither a Test nor an answers file.
    QTest::newRow("dump of another kind of file")
        << QStringList{QStringLiteral("dump"), QStringLiteral("a.txt")};
    QTest::newRow("score with one file") << QStringList{QStringLiteral("score"), QStringLiteral("a.vqty")};
    QTest::newRow("seal without text") << QStringList{QStringLiteral("seal")};
    QTest::newRow("unseal with two texts")
        << QStringList{QStringLiteral("unseal"), QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("keygen without file") << QStringList{QStringLiteral("keygen")};
    QTest::newRow("sign-update without package")
        << QStringList{QStringLiteral("sign-update"), QStringLiteral("key"), QStringLiteral("4.3.1")};
}

void QuizmarkToolTest::usageErrors()
{
    QFETCH(QStringList, args);
    const QuizmarkRun run = RunQuizmark(args);
    // Code 2 lets a script tell a wrong call from input that was refused, which gives 1.
    QCOMPARE(run.ExitCode, 2);
    QVERIFY(run.Out.isEmpty());
    QVERIFY2(run.Err.startsWith("usage: quizmark "), run.Err.constData());
}

void QuizmarkToolTest::sealAndUnsealRoundTrip()
{
    // The accented letters show that the text keeps its encoding through the argument, the sealing
    // and the output.
    const QString text = QStringLiteral("Classe 3ª B; Prof. Müller");
    const QuizmarkRun seal = RunQuizmark({QStringLiteral("seal"), text});
    QCOMPARE(seal.ExitCode, 0);
    QCOMPARE(seal.Out.count('\n'), 1);
    // The line break belongs to the output and not to the sealed text, so it is taken off before
    // the text is passed back.
    const QString sealed = QString::fromUtf8(seal.Out).trimmed();
    // The sealed form must not show the original words.
    QVERIFY(!sealed.contains(QLatin1String("Müller")));

    const QuizmarkRun unseal = RunQuizmark({QStringLiteral("unseal"), sealed});
    QCOMPARE(unseal.ExitCode, 0);
    // unseal adds one line break to the text and changes nothing else.
    QCOMPARE(QString::fromUtf8(unseal.Out), text + QLatin1Char('\n'));
}

void QuizmarkToolTest::unsealRefusesWhatSealCannotProduce()
{
    // The asterisk is not in the Base64 alphabet, so this cannot have come from seal.
    const QuizmarkRun run = RunQuizmark({QStringLiteral("unseal"), QStringLiteral("not*base64")});
    QCOMPARE(run.ExitCode, 1);
    QVERIFY(run.Out.isEmpty());
    QCOMPARE(run.Err.count('\n'), 1);
    QVERIFY(run.Err.startsWith("quizmark: unseal: "));
}

// What sign-update prints is the version file the client accepts with the key keygen printed.
void QuizmarkToolTest::signedUpdateVerifiesWithTheNewKey()
{
    // The order matters: keygen must write the key before sign-update can read it, and the public
    // key it prints is needed for the check at the end.
    const QString key = path(QStringLiteral("update.key"));
    const QuizmarkRun keygen = RunQuizmark({QStringLiteral("keygen"), key});
    QCOMPARE(keygen.ExitCode, 0);
    // keygen prints the public half in hexadecimal on standard output, while the file it writes is
    // what sign-update is given to sign with.
    const QByteArray publicKey = QByteArray::fromHex(keygen.Out.trimmed());
    QCOMPARE(publicKey.size(), 32);
    // Neither the group nor others may read the key file.
    QCOMPARE(QFile::permissions(key) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    // The signature is checked further down against the first public key, so this second run must
    // leave the file as it was.
    QCOMPARE(RunQuizmark({QStringLiteral("keygen"), key}).ExitCode, 1); // never overwritten

    const QByteArray package(200000, 'k');
    QFile file(path(QStringLiteral("package.pkg")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(package) == package.size());
    // Closing writes out what QFile still holds in its buffer; otherwise the tool could read a
    // shorter package than the one hashed below.
    file.close();
    const QuizmarkRun sign =
        RunQuizmark({QStringLiteral("sign-update"), key, QStringLiteral("4.3.1"), file.fileName()});
    QCOMPARE(sign.ExitCode, 0);
    QCOMPARE(sign.Out.count('\n'), 4);
    // The whole output is parsed as it stands, so a stray extra line would show up in the count
    // above or in the values below.
    const UpdateManifest manifest = ParseVersionFile(sign.Out);
    QCOMPARE(manifest.VersionText, QStringLiteral("4.3.1"));
    QCOMPARE(manifest.Length, package.size());
    // The hash is computed here from the bytes in memory, independently of the tool.
    QCOMPARE(manifest.Sha256, QCryptographicHash::hash(package, QCryptographicHash::Sha256));
    QVERIFY(VerifyManifest(manifest, publicKey));
}

// In each row one input is bad and the others are good, so the error line can be held to the one
// that is at fault.
void QuizmarkToolTest::signingRefusesBadInput_data()
{
    QTest::addColumn<QByteArray>("keyFile");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("packageExists");
    QTest::addColumn<QString>("named"); // what the error line names
    // 64 hexadecimal digits make 32 bytes, and the line break after them is accepted. The key only
    // has to have the right form for these rows.
    const QByteArray goodKey = QByteArray(64, 'a') + '\n';
    QTest::newRow("not a version") << goodKey << "4.x" << true << "4.x";
    // Two digits short, which is 31 bytes.
    QTest::newRow("key too short") << QByteArray(62, 'a') << "4.3.1" << true << "sign.key";
    // The length is right, but z is not a hexadecimal digit.
    QTest::newRow("key not hexadecimal") << QByteArray(64, 'z') << "4.3.1" << true << "sign.key";
    QTest::newRow("package missing") << goodKey << "4.3.1" << false << "missing.pkg";
}

void QuizmarkToolTest::signingRefusesBadInput()
{
    QFETCH(QByteArray, keyFile);
    QFETCH(QString, version);
    QFETCH(bool, packageExists);
    QFETCH(QString, named);
    QFile key(path(QStringLiteral("sign.key")));
    QVERIFY(key.open(QIODevice::WriteOnly) && key.write(keyFile) == keyFile.size());
    // The key has to be on disk before the tool is started.
    key.close();
    // Where the package should exist, the key file stands in for it: the run must fail on another
    // input, so its content does not matter.
    const QString package = path(packageExists ? QStringLiteral("sign.key") : QStringLiteral("missing.pkg"));
    const QuizmarkRun run = RunQuizmark({QStringLiteral("sign-update"), key.fileName(), version, package});
    QCOMPARE(run.ExitCode, 1);
    // No part of a version file may be printed when signing fails, since the output is meant to be
    // used as one.
    QVERIFY(run.Out.isEmpty());
    QCOMPARE(run.Err.count('\n'), 1);
    // The bad version is named by its text, a bad file by its name.
    QVERIFY2(run.Err.contains(named.toLocal8Bit()), run.Err.constData());
}

QTEST_GUILESS_MAIN(QuizmarkToolTest)
#include "tst_quizmark_tool.moc"
