// The compile logic of quizmark, called directly: the source format, its checks and formula
// expansion, and the ordered JSON writer.
#include "JsonWriter.h"
#include "SourceTexts.h"
#include "TestPicture.h"
#include "TestSource.h"
#include "markup/Formulas.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>

namespace {

// A source with one question, given as the inside of its JSON object.
QByteArray oneQuestion(const char *question)
{
    // The literal already opens the question's object, so question holds bare members without
    // braces. An empty string gives an empty question, as the "missing type" row needs.
    return QByteArray(R"({"questions": [{)") + question + "}]}";
}

// A source with one true/false question and the slot table given.
QByteArray oneTrueFalseWithSlots(const char *slots)
{
    // slots is pasted in as raw JSON, so a row can give a table of any shape, even a wrong one.
    return QByteArray(R"({"questions": [{"type": "truefalse", "correct": 1}], "slots": )") + slots + "}";
}

QByteArray manyTrueFalse(int count)
{
    QByteArrayList questions;
    for (int i = 0; i < count; ++i)
        questions << R"({"type": "truefalse", "correct": 1})";
    return "{\"questions\": [" + questions.join(',') + "]}";
}

} // namespace

// Each function ending in _data fills the rows over which Qt Test runs its namesake. The tests
// share one temporary folder, filled once by initTestCase, and compile their sources against it.
class QuizmarkSourceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void invalidSourcesNameTheField_data();
    void invalidSourcesNameTheField();
    void familyIndicesFollowTheOrderOfAppearance();
    void explicitSlotsReplaceTheDerivedTable();
    void omittedFieldsTakeTheirDefaults();
    void formulaReferencesBecomeFormulaBlocks_data();
    void formulaReferencesBecomeFormulaBlocks();
    void formulaTextIsReadBackAsWritten_data();
    void formulaTextIsReadBackAsWritten();
    void formulaBlockCarriesThePicture();
    void jsonStringsAreEscaped_data();
    void jsonStringsAreEscaped();
    void jsonWriterKeepsOrderAndLayout();

private:
    std::unique_ptr<TestModel> compile(const QByteArray &json, SourceError *error = nullptr) const;

    // Relative picture names in the sources are looked up here.
    QTemporaryDir m_dir;
    // The bytes of dot.png, kept in memory so that expected formula blocks can be built without
    // reading the file.
    QByteArray m_picture;
};

// Each file beside dot.png provokes one kind of refusal. The QFile objects close when the function
// ends, which puts their contents on disk before a test reads them. If a check fails here, Qt Test
// runs none of the test functions.
void QuizmarkSourceTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Width and height differ, so a test of the decoded size would notice them swapped.
    m_picture = PngBytes(5, 2);
    QFile picture(m_dir.filePath(QStringLiteral("dot.png")));
    QVERIFY(picture.open(QIODevice::WriteOnly));
    picture.write(m_picture);
    QFile notes(m_dir.filePath(QStringLiteral("notes.txt")));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("not a picture at all");
    // A well-formed drawing, so its refusal has to rest on its being SVG and not on broken
    // contents.
    QFile drawing(m_dir.filePath(QStringLiteral("drawing.svg")));
    QVERIFY(drawing.open(QIODevice::WriteOnly));
    drawing.write(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>)");
    // A picture whose file goes on past the bound (the rest of it a hole that takes no disk).
    QFile large(m_dir.filePath(QStringLiteral("large.png")));
    QVERIFY(large.open(QIODevice::WriteOnly));
    // The file begins as a valid picture and ends one byte past the bound, so its size is the one
    // thing wrong with it.
    large.write(m_picture);
    QVERIFY(large.resize(MaxSourcePictureBytes + 1));
    // A pipe without a writer: an ordinary blocking open for reading would wait on it, and a
    // reader that opened before checking the file type would hang the test instead of failing it.
    QCOMPARE(::mkfifo(QFile::encodeName(m_dir.filePath(QStringLiteral("pipe.png"))).constData(), 0600), 0);
}

// Compiles json into a fresh model and returns null when the source is refused, so callers need to
// test only the pointer.
std::unique_ptr<TestModel> QuizmarkSourceTest::compile(const QByteArray &json, SourceError *error) const
{
    auto model = std::make_unique<TestModel>();
    ResetTestModel(*model);
    // A refused model is dropped here, however much of it was filled in. The move is needed
    // because the conditional expression would otherwise try to copy the unique_ptr.
    return CompileTestSource(json, m_dir.path(), *model, error) ? std::move(model) : nullptr;
}

// field must match the reported place exactly, while reason is only a part of the message. An
// empty field goes with errors of the JSON text as a whole, such as bad syntax or a repeated key.
// Places count from 1, so questions[1] is the first question.
void QuizmarkSourceTest::invalidSourcesNameTheField_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("reason");

    QTest::newRow("not JSON") << QByteArray(R"({"questions": [)") << ""
                              << "offset";
    QTest::newRow("not an object") << QByteArray("[1]") << ""
                                   << "JSON object";
    QTest::newRow("unknown header key") << QByteArray(R"({"titel": "x"})") << "titel"
                                        << "unknown key";
    QTest::newRow("fractional number") << QByteArray(R"({"testTag": 1.5})") << "testTag"
                                       << "integer";
    // 2147483648 is 2 to the 31st, one more than a signed 32-bit number holds.
    QTest::newRow("timing beyond 32 bits") << QByteArray(R"({"timingValue": 2147483648})") << "timingValue"
                                           << "-2147483648 to 2147483647";
    QTest::newRow("201 questions") << manyTrueFalse(201) << "questions"
                                   << "201 questions";
    QTest::newRow("question not an object") << QByteArray(R"({"questions": [3]})") << "questions[1]"
                                            << "object";
    QTest::newRow("missing type") << oneQuestion("") << "questions[1].type"
                                  << "missing";
    QTest::newRow("unknown type") << oneQuestion(R"("type": "essay")") << "questions[1].type"
                                  << "unknown question type \"essay\"";
    QTest::newRow("unknown question key")
        << oneQuestion(R"("type": "truefalse", "correct": 1, "picture": "x")") << "questions[1].picture"
        << "unknown key";
    QTest::newRow("text not a string")
        << oneQuestion(R"("type": "truefalse", "correct": 1, "text": 5)") << "questions[1].text"
        << "string";
    // 256 is the first value that no longer fits a byte.
    QTest::newRow("time units above a byte")
        << oneQuestion(R"("type": "truefalse", "correct": 1, "timeUnits": 256)") << "questions[1].timeUnits"
        << "from 0 to 255";
    QTest::newRow("true/false without answer")
        << oneQuestion(R"("type": "truefalse")") << "questions[1].correct"
        << "missing";
    QTest::newRow("no choice") << oneQuestion(R"("type": "multiple", "choices": [])")
                               << "questions[1].choices"
                               << "0 choices";
    // The error is expected against the list and not against one of its elements.
    QTest::newRow("six choices") << oneQuestion(R"("type": "multiple", "choices": [1, 2, 3, 4, 5, 6])")
                                 << "questions[1].choices"
                                 << "6 choices, from 1 to 5";
    // A choice may be a plain string or an object. The first one here is accepted, so the place
    // named is the second.
    QTest::newRow("unknown choice key")
        << oneQuestion(R"("type": "multiple", "choices": ["a", {"text": "b", "right": 1}])")
        << "questions[1].choices[2].right"
        << "unknown key";
    // One choice is marked with 1 and the other with true. The message says 2 only if both forms
    // count as correct.
    QTest::newRow("single with two correct")
        << oneQuestion(R"("type": "single", "choices": [{"correct": 1}, {"correct": true}])")
        << "questions[1].choices"
        << "exactly one correct choice, not 2";
    QTest::newRow("single with none correct")
        << oneQuestion(R"("type": "single", "choices": ["a", "b"])") << "questions[1].choices"
        << "not 0";
    QTest::newRow("display order too short")
        << oneQuestion(R"("type": "multiple", "choices": ["a", "b", "c"], "displayOrder": [1, 2])")
        << "questions[1].displayOrder"
        << "2 positions where 3 are expected";
    // The length is right and each number is in range, so only the repeated 1, which leaves 3
    // without a place, can give the order away.
    QTest::newRow("display order repeating a choice")
        << oneQuestion(R"("type": "multiple", "choices": ["a", "b", "c"], "displayOrder": [1, 1, 2])")
        << "questions[1].displayOrder"
        << "from 1 to 3 must stand once";
    // Again the length is right and nothing repeats; 3 is wrong because there are two items.
    QTest::newRow("display order beyond the items")
        << oneQuestion(R"("type": "ordering", "items": ["a", "b"], "displayOrder": [3, 1])")
        << "questions[1].displayOrder"
        << "from 1 to 2 must stand once";
    QTest::newRow("eleven items")
        << oneQuestion(R"("type": "ordering", "items": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11])")
        << "questions[1].items"
        << "11 items";
    QTest::newRow("item not an object")
        << oneQuestion(R"("type": "matching", "items": [7])") << "questions[1].items[1]"
        << "object";
    QTest::newRow("completion without passage")
        << oneQuestion(R"("type": "completion", "keywords": ["a"])") << "questions[1].completionText"
        << "missing";
    QTest::newRow("six keywords")
        << oneQuestion(
               R"("type": "completion", "completionText": "x", "keywords": ["a", "b", "c", "d", "e", "f"])")
        << "questions[1].keywords"
        << "6 keywords";
    // Both letters stand in the passage, but only a is between HI tags. The keyword has to be
    // found together with its tags, so the second one is refused.
    QTest::newRow("keyword not highlighted")
        << oneQuestion(R"("type": "completion", "completionText": "<HI>a</HI> b", "keywords": ["a", "b"])")
        << "questions[1].keywords[2]"
        << "\"<HI>b</HI>\" does not stand in completionText";
    // 65536 is one more than 16 bits hold.
    QTest::newRow("keyword word above 16 bits")
        << oneQuestion(R"("type": "completion", "completionText": "<HI>a</HI>",
                          "keywords": [{"text": "a", "unusedWord": 65536}])")
        << "questions[1].keywords[1].unusedWord"
        << "from 0 to 65535";
    QTest::newRow("missing picture") << oneQuestion(
                                            R"("type": "truefalse", "correct": 1, "image": "missing.png")")
                                     << "questions[1].image"
                                     << "cannot read picture missing.png";
    QTest::newRow("picture that is not one")
        << oneQuestion(R"("type": "truefalse", "correct": 1, "image": "notes.txt")") << "questions[1].image"
        << "notes.txt is not a picture";
    // /dev/zero has no end, so reading it whole would never finish. The refusal has to come from
    // the kind of file, before its contents matter.
    QTest::newRow("picture that is a device")
        << oneQuestion(R"("type": "truefalse", "correct": 1, "image": "/dev/zero")") << "questions[1].image"
        << "not a regular file";
    QTest::newRow("picture that is a named pipe")
        << oneQuestion(R"("type": "truefalse", "correct": 1, "image": "pipe.png")") << "questions[1].image"
        << "not a regular file";
    QTest::newRow("picture beyond the bound")
        << oneQuestion(R"("type": "truefalse", "correct": 1, "image": "large.png")") << "questions[1].image"
        << "larger than 8388608 bytes";
    QTest::newRow("SVG picture") << oneQuestion(
                                        R"("type": "truefalse", "correct": 1, "image": "drawing.svg")")
                                 << "questions[1].image"
                                 << "only raster pictures";
    // Pictures named inside a text meet the same refusals as those of the image member, but the
    // error names the text that holds the reference.
    QTest::newRow("formula that is a device")
        << oneQuestion(R"("type": "truefalse", "correct": 1, "text": "x [[FORMULA:/dev/zero]]")")
        << "questions[1].text"
        << "not a regular file";
    QTest::newRow("formula that is an SVG drawing")
        << oneQuestion(R"("type": "truefalse", "correct": 1, "text": "x [[FORMULA:drawing.svg]]")")
        << "questions[1].text"
        << "only raster pictures";
    // Offsets count from 0: the first member takes 1 to 12 and the second 15 to 28, so the opening
    // quote of the second "testTag" stands at 31.
    QTest::newRow("header key twice") << QByteArray(R"({"testTag": 1, "subject": "a", "testTag": 2})") << ""
                                      << "offset 31: key \"testTag\" twice in one object";
    QTest::newRow("key twice, once escaped") << QByteArray(R"({"subject": "a", "subj\u0065ct": "b"})") << ""
                                             << "key \"subject\" twice";
    QTest::newRow("question key twice")
        << oneQuestion(R"("type": "truefalse", "correct": 1, "correct": 0)") << ""
        << "key \"correct\" twice";
    QTest::newRow("formula file missing")
        << oneQuestion(R"("type": "truefalse", "correct": 1, "text": "x [[FORMULA:gone.png]]")")
        << "questions[1].text"
        << "gone.png";
    // dot.png exists, so the missing closing brackets are the only fault the message can name.
    QTest::newRow("formula reference left open")
        << oneQuestion(R"("type": "truefalse", "correct": 1, "text": "x [[FORMULA:dot.png")")
        << "questions[1].text"
        << "closing";
    QTest::newRow("slots of another length") << oneTrueFalseWithSlots(R"([])") << "slots"
                                             << "0 slots where 1 are expected";
    // A slot's number counts within its family: the source has one true/false question, so there
    // is no second one to name.
    QTest::newRow("slot naming a missing record")
        << oneTrueFalseWithSlots(R"([[2, "truefalse"]])") << "slots[1]"
        << "names question 2 of a family of 1";
    // The type itself is known, but the source has no completion question and that family is
    // empty.
    QTest::newRow("slot of another family") << oneTrueFalseWithSlots(R"([[1, "completion"]])") << "slots[1]"
                                            << "names question 1 of a family of 0";
    QTest::newRow("slot not a pair") << oneTrueFalseWithSlots(R"([[1]])") << "slots[1]"
                                     << "[familyIndex, type]";
    // An unknown type name gets the same message as a slot that is not a pair.
    QTest::newRow("slot of an unknown type name") << oneTrueFalseWithSlots(R"([[1, "essay"]])") << "slots[1]"
                                                  << "[familyIndex, type]";
}

void QuizmarkSourceTest::invalidSourcesNameTheField()
{
    QFETCH(QByteArray, source);
    QFETCH(QString, field);
    QFETCH(QString, reason);
    SourceError error;
    // The reason is compared in part only, so a message may be reworded around the words a row
    // quotes; on a failure the whole message is printed.
    QVERIFY(!compile(source, &error));
    QCOMPARE(error.Field, field);
    QVERIFY2(error.Reason.contains(reason), qPrintable(error.Reason));
}

// Single and multiple choice questions share one family and so do matching and ordering ones, each
// counted in the order written. The multiple choice question therefore gets index 2 after the
// first single one, and the last single one gets 3.
void QuizmarkSourceTest::familyIndicesFollowTheOrderOfAppearance()
{
    const auto model = compile(R"({"questions": [
        {"type": "single", "choices": [{"correct": 1}]},
        {"type": "truefalse", "correct": 0},
        {"type": "multiple", "choices": ["a"]},
        {"type": "matching", "items": ["a"]},
        {"type": "single", "choices": [{"correct": 1}]},
        {"type": "ordering", "items": ["a"]},
        {"type": "completion", "completionText": "<HI>a</HI>", "keywords": ["a"]}]})");
    QVERIFY(model);
    const QList<QPair<int, int>> expected = {{1, SingleChoice}, {1, TrueFalse},    {2, MultipleChoice},
                                             {1, Matching},     {3, SingleChoice}, {2, Ordering},
                                             {1, Completion}};
    QCOMPARE(model->Counts.QuestionCount, expected.size());
    for (int i = 1; i <= model->Counts.QuestionCount; ++i)
        QCOMPARE(qMakePair(int(model->slot(i).FamilyIndex), int(model->slot(i).Type)), expected[i - 1]);
    // The three choice questions are counted in the first place and the two sequence questions in
    // the third.
    QCOMPARE(model->Header.FamilyCounts, (std::array<quint8, 4>{3, 1, 2, 1}));
    // Record 2 of the choice family is the question of slot 3, the only multiple one.
    QCOMPARE(model->choiceQuestion(2).Multiple, quint8(1));
}

// The table given turns the two true/false questions round and leaves the first of them without a
// slot. A type may be a name or a number: the 0 of the second slot is read as SingleChoice.
void QuizmarkSourceTest::explicitSlotsReplaceTheDerivedTable()
{
    const auto model = compile(R"({"questions": [
        {"type": "truefalse", "correct": 1},
        {"type": "truefalse", "correct": 0},
        {"type": "single", "choices": [{"correct": 1}]}],
        "slots": [[2, "truefalse"], [1, 0], [200, 9]]})");
    QVERIFY(model);
    QCOMPARE(model->slot(1).FamilyIndex, quint8(2));
    QCOMPARE(model->slot(1).Type, quint8(TrueFalse));
    QCOMPARE(model->slot(2).Type, quint8(SingleChoice));
    // Numeric types are kept as written, even 200 and 9, which match no question of the source.
    // The refusals of missing records in the rows above use type names.
    QCOMPARE(model->slot(3).FamilyIndex, quint8(200));
    QCOMPARE(model->slot(3).Type, quint8(9));
    // The slots change only the table: record 2 is still the second true/false question written,
    // the one with correct 0.
    QCOMPARE(model->trueFalseQuestion(2).CorrectValue, quint8(0));
}

void QuizmarkSourceTest::omittedFieldsTakeTheirDefaults()
{
    const auto model = compile(R"({"questions": [
        {"type": "multiple", "choices": ["a", "b"]},
        {"type": "ordering", "items": ["a", "b", "c"], "displayOrder": [2, 3, 1]}]})");
    QVERIFY(model);
    const TestHeader &h = model->Header;
    QCOMPARE(h.AlternativeTimingMarker, QStringLiteral("000"));
    QCOMPARE(h.TimingValue, 0);
    QCOMPARE(h.ShowResult, quint8(0));
    const ChoiceQuestion &choice = model->choiceQuestion(1);
    QCOMPARE(choice.TimeUnits, quint8(1));
    QCOMPARE(choice.ChoiceCount, quint8(2));
    // The array covers all five places although the question has two choices; without a
    // displayOrder each place holds its own number.
    QCOMPARE(choice.DisplayOrder, (std::array<quint8, MaxChoices>{1, 2, 3, 4, 5}));
    QVERIFY(choice.Image.isEmpty());
    const SequenceQuestion &sequence = model->sequenceQuestion(1);
    // The three positions given replace the first three places, and the unused ones after them
    // keep their own numbers, 4 to 10.
    QCOMPARE(sequence.DisplayOrder, (std::array<quint8, MaxItems>{2, 3, 1, 4, 5, 6, 7, 8, 9, 10}));
    // An item written as a plain string becomes the right-hand text and leaves the left one empty.
    QCOMPARE(sequence.Items[0].LeftText, QString());
    QCOMPARE(sequence.Items[0].RightText, QStringLiteral("a"));
}

void QuizmarkSourceTest::formulaReferencesBecomeFormulaBlocks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Built from the bytes in memory, so a row passes only if the file named in the reference is
    // embedded byte for byte.
    const QString block = FormulaBlock(m_picture);
    const QString absolute = m_dir.filePath(QStringLiteral("dot.png"));

    QTest::newRow("no reference") << "E = mc<SUP>2</SUP>"
                                  << "E = mc<SUP>2</SUP>";
    QTest::newRow("one reference") << "a [[FORMULA:dot.png]] b"
                                   << QStringLiteral("a ") + block + QStringLiteral(" b");
    // Two references with nothing between them show that the search goes on right after the first
    // closing brackets.
    QTest::newRow("two references") << "[[FORMULA:dot.png]][[FORMULA:dot.png]]!"
                                    << block + block + QStringLiteral("!");
    QTest::newRow("absolute path") << QStringLiteral("[[FORMULA:") + absolute + QStringLiteral("]]") << block;
    // The text after the bar loses its outer spaces but keeps the inner ones, and its less-than
    // sign must not disturb the block.
    QTest::newRow("with its text") << "[[FORMULA:dot.png| a < b ]]" << FormulaBlock(m_picture, "a < b");
}

void QuizmarkSourceTest::formulaReferencesBecomeFormulaBlocks()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QString error;
    QCOMPARE(ExpandFormulas(text, m_dir.path(), &error), expected);
    // A successful expansion must leave the error text empty, not only return the right string.
    QCOMPARE(error, QString());
}

void QuizmarkSourceTest::formulaTextIsReadBackAsWritten_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("superscript") << QStringLiteral("E = mc²");
    QTest::newRow("markup characters") << QStringLiteral("a < b && c > \"d\"");
    // Written without escaping, this would end the text element early and bring a second picture
    // element into the block.
    QTest::newRow("looks like a tag") << QStringLiteral("</testo><immagine>00</immagine>");
}

// Takes a text the whole way round: FormulaBlock writes it, NextFormulaBlock finds the block
// again, and the two readers take the text and the picture out of its content.
void QuizmarkSourceTest::formulaTextIsReadBackAsWritten()
{
    QFETCH(QString, text);
    const QString written = FormulaBlock(m_picture, text);
    const std::optional<FoundFormula> found = NextFormulaBlock(written);
    QVERIFY(found);
    const QString content = found->content.toString();
    QCOMPARE(ReadFormulaAlternative(content), text);
    // The picture is checked as well, since a text full of markup could leave itself intact and
    // still spoil the bytes beside it.
    QCOMPARE(QByteArray::fromHex(ReadFormulaPicture(content).toLatin1()), m_picture);
}

void QuizmarkSourceTest::formulaBlockCarriesThePicture()
{
    const QString block = FormulaBlock(m_picture);
    // Without a text the picture element follows the formula tag directly, with no empty text
    // element before it.
    const QString start = QStringLiteral("[[START FORMULA]]<formula><immagine>");
    const QString end = QStringLiteral("</immagine></formula>[[END FORMULA]]");
    QVERIFY(block.startsWith(start));
    QVERIFY(block.endsWith(end));
    // What remains between the fixed start and end is the picture in hexadecimal; decoding it as
    // an image proves more than comparing digits would.
    const QString hex = block.mid(start.size(), block.size() - start.size() - end.size());
    const QImage picture = QImage::fromData(QByteArray::fromHex(hex.toLatin1()));
    QCOMPARE(picture.size(), QSize(5, 2));
}

void QuizmarkSourceTest::jsonStringsAreEscaped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("literal");
    QTest::newRow("plain") << "abc" << QByteArray("\"abc\"");
    QTest::newRow("quote and backslash") << "a\"b\\c" << QByteArray(R"("a\"b\\c")");
    QTest::newRow("line breaks and tab") << "a\r\nb\tc" << QByteArray(R"("a\r\nb\tc")");
    QTest::newRow("other control character") << QString(QChar(1)) << QByteArray(R"("\u0001")");
    // Characters beyond ASCII are written as their UTF-8 bytes and not as escapes: two bytes for
    // the u with dots, three for the euro sign.
    QTest::newRow("accents and euro") << "ü€" << QByteArray("\"\xC3\xBC\xE2\x82\xAC\"");
    // The two UTF-16 halves must be joined into one character of four bytes; encoding each half
    // alone would give invalid UTF-8.
    QTest::newRow("surrogate pair") << QString::fromUcs4(U"\U0001F600") << QByteArray("\"\xF0\x9F\x98\x80\"");
    // Half a pair has no UTF-8 form, so it is written as an escape, and the character after it
    // must not be swallowed as its other half.
    QTest::newRow("lone high surrogate")
        << QString(QChar(0xD800)) + QStringLiteral("x") << QByteArray(R"("\ud800x")");
    QTest::newRow("lone low surrogate") << QString(QChar(0xDC01)) << QByteArray(R"("\udc01")");
}

void QuizmarkSourceTest::jsonStringsAreEscaped()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, literal);
    QCOMPARE(JsonString(text), literal);
}

// zeta is written before alpha on purpose: members must come out in the order of the calls, where
// a QJsonObject would sort its keys.
void QuizmarkSourceTest::jsonWriterKeepsOrderAndLayout()
{
    JsonWriter w;
    w.beginObject();
    w.member(QLatin1String("zeta"), 1);
    w.member(QLatin1String("alpha"), QStringLiteral("a"));
    w.key(QLatin1String("list"));
    w.beginArray();
    // numbers writes a whole array by itself, on one line even inside a list that is spread over
    // several.
    w.numbers(std::array<int, 2>{3, -4});
    // The one-line layout also holds for what is nested in the object, so the inner array adds no
    // line break.
    w.beginObject(JsonWriter::Layout::OneLine);
    w.key(QLatin1String("none"));
    w.null();
    w.key(QLatin1String("nested"));
    w.beginArray();
    w.endArray();
    w.endObject();
    w.endArray();
    // An empty object closes on the same line even in the spread layout.
    w.key(QLatin1String("empty"));
    w.beginObject();
    w.endObject();
    w.endObject();
    QCOMPARE(w.text(), QByteArray("{\n"
                                  "  \"zeta\": 1,\n"
                                  "  \"alpha\": \"a\",\n"
                                  "  \"list\": [\n"
                                  "    [3, -4],\n"
                                  "    {\"none\": null, \"nested\": []}\n"
                                  "  ],\n"
                                  "  \"empty\": {}\n"
                                  "}\n"));
}

// Runs without a display: decoding and saving a QImage needs no GUI application.
QTEST_GUILESS_MAIN(QuizmarkSourceTest)
#include "tst_quizmark_source.moc"
