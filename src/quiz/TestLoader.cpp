/*
 * Reads a Test file into the model and derives the timing, limits and counts that a run needs.
 * LoadTest checks and maps the file, and ParseTestFile passes one BinaryReader through the header
 * and the four question families. The fields carry no positions of their own, so the order of the
 * reads is the file format and must not change. Counts and display orders are checked before later
 * code uses them as array bounds or indexes. After a good parse the timing is chosen first,
 * because AssegnaTempiMax computes the limits from it.
 */
#include "quiz/TestLoader.h"

#include "quiz/KeywordGaps.h"
#include "shell/RegularFile.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <limits>

namespace {

// Header fields 1 to 15.
void readHeader(BinaryReader &in, TestModel &model)
{
    TestHeader &h = model.Header;
    in.setField(QStringLiteral("headerText"));
    h.HeaderText = in.text();
    in.setField(QStringLiteral("testTag"));
    in.value(&h.TestTag, 1);
    in.setField(QStringLiteral("timingValue"));
    // The zeroed buffer lets a value shorter than four bytes decode correctly, its missing high
    // bytes being 0: the two bytes 2C 01 give 300.
    char timing[4] = {};
    in.value(timing, 4);
    h.TimingValue = qFromLittleEndian<qint32>(timing);
    in.setField(QStringLiteral("alternativeTimingValue"));
    char alternative[4] = {};
    in.value(alternative, 4);
    h.AlternativeTimingValue = qFromLittleEndian<qint32>(alternative);
    in.setField(QStringLiteral("alternativeTimingMarker"));
    h.AlternativeTimingMarker = in.text();
    in.setField(QStringLiteral("freeNavigation"));
    in.value(&h.FreeNavigation, 1);
    in.setField(QStringLiteral("showResult"));
    in.value(&h.ShowResult, 1);
    in.setField(QStringLiteral("keywordsCaseSensitive"));
    in.value(&h.KeywordsCaseSensitive, 1);
    in.setField(QStringLiteral("className"));
    h.TestClassName = in.text();
    in.setField(QStringLiteral("subject"));
    h.TestSubject = in.text();
    in.setField(QStringLiteral("teacherName"));
    h.TestTeacherName = in.text();
    in.setField(QStringLiteral("familyCounts"));
    in.value(h.FamilyCounts.data(), 4);
    // Adds to the count already in the model, as readChoiceQuestions does for MultipleChoiceCount,
    // so both must start at zero; LoadTest resets the model before parsing.
    for (quint8 c : h.FamilyCounts)
        model.Counts.QuestionCount += c;
    // The family readers use these counts to index fixed arrays, so an excess has to fail here,
    // before the first record is read. Their loops test in.ok() and then do not start.
    if (in.ok() && *std::max_element(h.FamilyCounts.begin(), h.FamilyCounts.end()) > MaxFamilyRecords)
        in.fail(QStringLiteral("a family holds more than %1 questions").arg(MaxFamilyRecords));
    if (in.ok() && model.Counts.QuestionCount > MaxQuestions)
        in.fail(
            QStringLiteral("%1 questions, more than %2").arg(model.Counts.QuestionCount).arg(MaxQuestions));

    // Two bytes per slot: entry i comes from bytes 2i and 2i + 1.
    quint8 slots[2 * MaxQuestions] = {};
    in.setField(QStringLiteral("slots"));
    in.value(slots, sizeof slots);
    for (int i = 0; i < MaxQuestions; ++i)
        model.QuestionSlots[i] = {slots[2 * i], slots[2 * i + 1]};

    // One row of MaxChoices bytes per question. A shorter table leaves zeros at its end, and
    // checkDisplayOrder refuses a zero at a position in use.
    quint8 choiceOrder[MaxChoices * MaxFamilyRecords] = {};
    in.setField(QStringLiteral("choiceDisplayOrder"));
    in.value(choiceOrder, sizeof choiceOrder);
    for (int q = 0; q < MaxFamilyRecords; ++q)
        std::copy_n(choiceOrder + q * MaxChoices, MaxChoices, model.ChoiceQuestions[q].DisplayOrder.begin());

    quint8 sequenceOrder[MaxItems * MaxFamilyRecords] = {};
    in.setField(QStringLiteral("sequenceDisplayOrder"));
    in.value(sequenceOrder, sizeof sequenceOrder);
    for (int q = 0; q < MaxFamilyRecords; ++q)
        std::copy_n(sequenceOrder + q * MaxItems, MaxItems, model.SequenceQuestions[q].DisplayOrder.begin());
}

// A count byte of a record: above the capacity the file is refused.
quint8 countByte(BinaryReader &in, int capacity)
{
    // The count is returned even when it is refused, so a caller must not index by it before
    // asking in.ok() again; checkDisplayOrder and the loops over the records do so.
    const quint8 n = in.byte();
    if (in.ok() && n > capacity)
        in.fail(QStringLiteral("count %1 above the capacity %2").arg(n).arg(capacity));
    return n;
}

// Display positions in use must name an existing choice or item.
void checkDisplayOrder(BinaryReader &in, const quint8 *order, int used)
{
    // Later code subtracts 1 from these entries and uses them as indexes, so both 0 and a number
    // above the count in use have to be refused.
    for (int k = 0; k < used && in.ok(); ++k)
        if (order[k] < 1 || order[k] > used)
            in.fail(QStringLiteral("display position %1 names entry %2 of %3")
                        .arg(k + 1)
                        .arg(order[k])
                        .arg(used));
}

QString recordField(const char *family, int q, const char *what = nullptr)
{
    // Builds names such as "choiceQuestions[3].choices"; callers pass q + 1, so the numbers count
    // from 1.
    QString name = QLatin1String(family) + QLatin1Char('[') + QString::number(q) + QLatin1Char(']');
    return what ? name + QLatin1Char('.') + QLatin1String(what) : name;
}

void readChoiceQuestions(BinaryReader &in, TestModel &model)
{
    const int count = model.Header.FamilyCounts[0];
    for (int q = 0; q < count && in.ok(); ++q) {
        ChoiceQuestion &r = model.ChoiceQuestions[q];
        in.setField(recordField("choiceQuestions", q + 1));
        r.Reference = in.text();
        r.Multiple = in.byte();
        r.ChoiceCount = countByte(in, MaxChoices);
        r.TimeUnits = in.byte();
        r.Text = in.optionalText();
        r.Image = in.image();
        // The order table was read with the header, but it can be checked only now that the
        // question's count is known.
        checkDisplayOrder(in, r.DisplayOrder.data(), r.ChoiceCount);
        model.Counts.MultipleChoiceCount += r.Multiple != 0 ? 1 : 0;
    }
    // A second pass, because the file holds all question records of the family first and the
    // choices of all of them after that.
    for (int q = 0; q < count && in.ok(); ++q) {
        ChoiceQuestion &r = model.ChoiceQuestions[q];
        in.setField(recordField("choiceQuestions", q + 1, "choices"));
        // Needs no in.ok() of its own: ChoiceCount is within capacity here, and reads after a
        // failure give only 0 and empty texts.
        for (int k = 0; k < r.ChoiceCount; ++k) {
            r.Choices[k].Correct = in.byte();
            r.Choices[k].Text = in.optionalText();
        }
    }
}

void readTrueFalseQuestions(BinaryReader &in, TestModel &model)
{
    for (int q = 0; q < model.Header.FamilyCounts[1] && in.ok(); ++q) {
        TrueFalseQuestion &r = model.TrueFalseQuestions[q];
        in.setField(recordField("trueFalseQuestions", q + 1));
        r.Reference = in.text();
        r.CorrectValue = in.byte();
        r.TimeUnits = in.byte();
        r.Text = in.optionalText();
        r.Image = in.image();
    }
}

void readSequenceQuestions(BinaryReader &in, TestModel &model)
{
    const int count = model.Header.FamilyCounts[2];
    for (int q = 0; q < count && in.ok(); ++q) {
        SequenceQuestion &r = model.SequenceQuestions[q];
        in.setField(recordField("sequenceQuestions", q + 1));
        r.Reference = in.text();
        // Has to be read although it is unused, since the item count is the byte after it.
        r.UnusedByte = in.byte();
        r.ItemCount = countByte(in, MaxItems);
        r.TimeUnits = in.byte();
        r.Text = in.optionalText();
        r.Image = in.image();
        checkDisplayOrder(in, r.DisplayOrder.data(), r.ItemCount);
    }
    for (int q = 0; q < count && in.ok(); ++q) {
        SequenceQuestion &r = model.SequenceQuestions[q];
        in.setField(recordField("sequenceQuestions", q + 1, "items"));
        for (int k = 0; k < r.ItemCount; ++k) {
            r.Items[k].LeftText = in.optionalText();
            r.Items[k].RightText = in.optionalText();
        }
        // Runs after all items of the question are read, because a row may take its right text
        // from a later item. With DisplayOrder {2, 3, 1}, row 0 joins the left text of item 1 to
        // the right text of item 2. The first pass has checked these indexes.
        for (int row = 0; row < r.ItemCount; ++row)
            r.Pairs[row] = {r.Items[row].LeftText, r.Items[r.DisplayOrder[row] - 1].RightText};
    }
}

void readCompletionQuestions(BinaryReader &in, TestModel &model)
{
    const int count = model.Header.FamilyCounts[3];
    for (int q = 0; q < count && in.ok(); ++q) {
        CompletionQuestion &r = model.CompletionQuestions[q];
        in.setField(recordField("completionQuestions", q + 1));
        r.Reference = in.text();
        r.TimeUnits = in.byte();
        r.KeywordCount = countByte(in, MaxKeywords);
        r.Text = in.optionalText();
        r.CompletionText = in.optionalText();
        r.Image = in.image();
    }
    for (int q = 0; q < count && in.ok(); ++q) {
        CompletionQuestion &r = model.CompletionQuestions[q];
        in.setField(recordField("completionQuestions", q + 1, "keywords"));
        QStringList words;
        for (int k = 0; k < r.KeywordCount && in.ok(); ++k) {
            r.Keywords[k].Text = in.text();
            // Read to move past its two bytes; the next keyword starts after them.
            r.Keywords[k].UnusedWord = in.word();
            words << r.Keywords[k].Text;
        }
        // Waits for the full keyword list, whose order numbers the gaps: a highlighted "Rome" that
        // is keyword 1 becomes gap 1. If "Rome" is also keyword 2, its next highlighted occurrence
        // becomes gap 2, since the first is already replaced.
        if (in.ok())
            r.CompletionText = FillKeywordGaps(r.CompletionText, words, false);
    }
}

// Every slot in use must name an existing record of its type's family.
void checkSlots(BinaryReader &in, const TestModel &model)
{
    in.setField(QStringLiteral("slots"));
    for (int i = 1; i <= model.Counts.QuestionCount && in.ok(); ++i) {
        const QuestionSlot &s = model.slot(i);
        // A type without a family gives a negative number and is passed over here; AssegnaTempiMax
        // likewise sets no limit for it.
        const int family = FamilyOfType(s.Type);
        if (family >= 0 && (s.FamilyIndex < 1 || s.FamilyIndex > model.Header.FamilyCounts[family]))
            in.fail(QStringLiteral("slot %1 names question %2 of a family of %3")
                        .arg(i)
                        .arg(s.FamilyIndex)
                        .arg(model.Header.FamilyCounts[family]));
    }
}

quint8 timeUnitsOf(const TestModel &model, const QuestionSlot &s)
{
    // The default branch also catches a negative family, so callers must ask FamilyOfType first,
    // as AssegnaTempiMax does.
    switch (FamilyOfType(s.Type)) {
    case 0:
        return model.choiceQuestion(s.FamilyIndex).TimeUnits;
    case 1:
        return model.trueFalseQuestion(s.FamilyIndex).TimeUnits;
    case 2:
        return model.sequenceQuestion(s.FamilyIndex).TimeUnits;
    default:
        return model.completionQuestion(s.FamilyIndex).TimeUnits;
    }
}

qint32 millisecondsOf(qint64 seconds)
{
    // Multiplied in 64 bits and then capped: 3,000,000 seconds would be 3,000,000,000 ms and
    // become 2,147,483,647.
    return static_cast<qint32>(std::min<qint64>(seconds * 1000, std::numeric_limits<qint32>::max()));
}

} // namespace

bool ParseTestFile(const QByteArray &bytes, TestModel &model, ReadError *error)
{
    BinaryReader in(bytes);
    in.setMaxTextChars(MaxTestTextChars);
    readHeader(in, model);
    readChoiceQuestions(in, model);
    readTrueFalseQuestions(in, model);
    readSequenceQuestions(in, model);
    readCompletionQuestions(in, model);
    // Slots are checked only in a file that was read to its end, so the error keeps the place of
    // any earlier damage.
    if (in.ok())
        checkSlots(in, model);
    if (!in.ok() && error)
        *error = in.error();
    return in.ok();
}

void AssegnaTempiMax(const TestModel &model, QuestionStates &states)
{
    // Uses model.Effective, which must be set before the call. Entry 0 gets only its limit here;
    // its elapsed time is left as it is, unlike those of the questions below.
    states[0].LimitMs = millisecondsOf(model.Effective.WholeTestSeconds);
    for (int i = 1; i <= model.Counts.QuestionCount; ++i) {
        const QuestionSlot &s = model.slot(i);
        // The limit is the question's units times the seconds per unit: 3 units of 30 seconds give
        // 90,000 ms.
        if (FamilyOfType(s.Type) >= 0)
            states[i].LimitMs =
                millisecondsOf(qint64(timeUnitsOf(model, s)) * model.Effective.SecondsPerTimeUnit);
        states[i].ElapsedMs = 0;
    }
}

void ComputeDenominators(TestModel &model)
{
    const auto &c = model.Header.FamilyCounts;
    TestCounts &n = model.Counts;
    // Groups the types as EvaluateTest does. With family counts 10, 5, 4 and 2 and 3
    // multiple-choice questions among the 10, the results are 12, 7 and 2. MultipleChoiceCount is
    // gathered while parsing, so this has to follow it.
    n.SingleAndTrueFalseCount = c[0] - n.MultipleChoiceCount + c[1];
    n.MultipleAndSequenceCount = n.MultipleChoiceCount + c[2];
    n.CompletionCount = c[3];
}

bool LoadTest(const QString &testFilePath, const QString &studentName, TestModel &model, AnswerModel &answers,
              QuestionStates &states, ReadError *error)
{
    QFile file(testFilePath);
    if (!file.exists()) {
        if (error)
            *error = {0, QString(), QStringLiteral("no such file")};
        return false;
    }
    // A missing file has returned by now with the caller's data untouched. From here on the old
    // contents are gone, and a failed parse leaves the model partly filled.
    ResetTestModel(model);
    ResetAnswerModel(answers, states);
    QString failure = OpenRegularFile(file);
    // The size is checked before any byte is mapped or read, so an oversized file costs no memory.
    if (failure.isEmpty() && file.size() > MaxTestFileBytes)
        failure = QStringLiteral("%1 bytes, more than %2").arg(file.size()).arg(MaxTestFileBytes);
    if (!failure.isEmpty()) {
        if (error)
            *error = {0, QString(), failure};
        return false;
    }
    // Mapped rather than read: the parser copies every field out anyway, so the file's bytes are
    // touched once instead of twice.
    const qint64 size = file.size();
    // An empty file cannot be mapped; it takes the readAll() path, as does a file whose mapping
    // fails.
    uchar *mapped = size > 0 ? file.map(0, size) : nullptr;
    const QByteArray bytes =
        mapped ? QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), size) : file.readAll();
    const bool parsed = ParseTestFile(bytes, model, error);
    // Must stay after the parse: fromRawData() makes no copy, so bytes points into the mapping and
    // may not be read once it is gone.
    file.close(); // unmaps too
    if (!parsed)
        return false;

    // Both timings are decoded whoever the student is, since PrepareFreshRun later chooses between
    // them for a name of its own.
    model.Effective = TimingFromValue(model.Header.TimingValue);
    model.Alternative = TimingFromValue(model.Header.AlternativeTimingValue);
    model.AlternativeTimingApplies =
        AlternativeTimingMatches(studentName, model.Header.AlternativeTimingMarker);
    if (model.AlternativeTimingApplies)
        model.Effective = model.Alternative;
    AssegnaTempiMax(model, states);
    ComputeDenominators(model);
    return true;
}
