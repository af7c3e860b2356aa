/*
 * Writes a TestModel as JSON text: the header, the slot table, the four question families and the
 * totals. TestJson opens the object and calls the helpers in output order, all sharing one
 * JsonWriter. The per-family functions write the members of a single record; family() wraps them
 * into a list and stops at the count the header holds. Pictures appear as size and hash rather
 * than as bytes, which keeps the text short but still shows a changed picture.
 */
#include "DumpJson.h"

#include "JsonWriter.h"

#include <QCryptographicHash>

namespace {

using L = QLatin1String;
// Small elements such as choices and keywords go on one line; whole question records are spread
// over several.
constexpr auto OneLine = JsonWriter::Layout::OneLine;
constexpr auto Lines = JsonWriter::Layout::Lines;

// Writes the array at its full fixed size, with no count to cut it. A display order therefore
// includes the positions beyond the used ones.
template <typename Array> void numbers(JsonWriter &w, L name, const Array &values)
{
    w.key(name);
    w.numbers(values);
}

// A missing picture gives size 0 and a null hash, so it can't be mistaken for the SHA-256 of empty
// data.
void image(JsonWriter &w, const QByteArray &bytes)
{
    w.member(L("imageBytes"), qint64(bytes.size()));
    w.key(L("imageSha256"));
    if (bytes.isEmpty())
        w.null();
    else
        w.value(QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
}

// The keys are the ones readHeader takes from a source, except familyCounts, which the compiler
// counts itself and a source may not give.
void header(JsonWriter &w, const TestHeader &h)
{
    w.member(L("headerText"), h.HeaderText);
    w.member(L("testTag"), h.TestTag);
    w.member(L("timingValue"), h.TimingValue);
    w.member(L("alternativeTimingValue"), h.AlternativeTimingValue);
    w.member(L("alternativeTimingMarker"), h.AlternativeTimingMarker);
    w.member(L("freeNavigation"), h.FreeNavigation);
    w.member(L("showResult"), h.ShowResult);
    w.member(L("keywordsCaseSensitive"), h.KeywordsCaseSensitive);
    w.member(L("className"), h.TestClassName);
    w.member(L("subject"), h.TestSubject);
    w.member(L("teacherName"), h.TestTeacherName);
    numbers(w, L("familyCounts"), h.FamilyCounts);
}

void slotTable(JsonWriter &w, const TestModel &model)
{
    w.key(L("slots"));
    w.beginArray();
    // slot() numbers from 1, so the loop runs up to and including QuestionCount. A pair has the
    // [familyIndex, type] form that readSlot accepts, with the type as a code: [1, 2] is the first
    // true/false question.
    for (int i = 1; i <= model.Counts.QuestionCount; ++i)
        w.numbers(std::array<quint8, 2>{model.slot(i).FamilyIndex, model.slot(i).Type});
    w.endArray();
}

void leftRightRows(JsonWriter &w, L name, const std::array<SequenceItem, MaxItems> &rows, int count)
{
    w.objects(name, rows, count, OneLine, [&w](const SequenceItem &row) {
        w.member(L("left"), row.LeftText);
        w.member(L("right"), row.RightText);
    });
}

// ChoiceCount limits the choices but not displayOrder: a question with 3 choices lists 3 of them,
// yet the order array in full.
void choiceQuestion(JsonWriter &w, const ChoiceQuestion &q)
{
    w.member(L("reference"), q.Reference);
    w.member(L("multiple"), q.Multiple);
    w.member(L("choiceCount"), q.ChoiceCount);
    w.member(L("timeUnits"), q.TimeUnits);
    w.member(L("text"), q.Text);
    image(w, q.Image);
    numbers(w, L("displayOrder"), q.DisplayOrder);
    w.objects(L("choices"), q.Choices, q.ChoiceCount, OneLine, [&w](const Choice &c) {
        w.member(L("correct"), c.Correct);
        w.member(L("text"), c.Text);
    });
}

void trueFalseQuestion(JsonWriter &w, const TrueFalseQuestion &q)
{
    w.member(L("reference"), q.Reference);
    w.member(L("correctValue"), q.CorrectValue);
    w.member(L("timeUnits"), q.TimeUnits);
    w.member(L("text"), q.Text);
    image(w, q.Image);
}

void sequenceQuestion(JsonWriter &w, const SequenceQuestion &q)
{
    w.member(L("reference"), q.Reference);
    w.member(L("unusedByte"), q.UnusedByte);
    w.member(L("itemCount"), q.ItemCount);
    w.member(L("timeUnits"), q.TimeUnits);
    w.member(L("text"), q.Text);
    image(w, q.Image);
    numbers(w, L("displayOrder"), q.DisplayOrder);
    // Items and pairs share ItemCount; there is no separate count of pairs.
    leftRightRows(w, L("items"), q.Items, q.ItemCount);
    leftRightRows(w, L("pairs"), q.Pairs, q.ItemCount);
}

void completionQuestion(JsonWriter &w, const CompletionQuestion &q)
{
    w.member(L("reference"), q.Reference);
    w.member(L("timeUnits"), q.TimeUnits);
    w.member(L("keywordCount"), q.KeywordCount);
    w.member(L("text"), q.Text);
    w.member(L("completionText"), q.CompletionText);
    image(w, q.Image);
    w.objects(L("keywords"), q.Keywords, q.KeywordCount, OneLine, [&w](const Keyword &k) {
        w.member(L("text"), k.Text);
        w.member(L("unusedWord"), k.UnusedWord);
    });
}

// Record is deduced from both the array and the writer function, so pairing a family with another
// family's writer does not compile.
template <typename Record>
void family(JsonWriter &w, L name, const std::array<Record, MaxFamilyRecords> &records, int count,
            void (*write)(JsonWriter &, const Record &))
{
    w.objects(name, records, count, Lines, [&w, write](const Record &r) { write(w, r); });
}

} // namespace

QByteArray TestJson(const TestModel &model)
{
    // The index is the family number that readQuestion switches on: 0 choice, 1 true/false, 2
    // sequence, 3 completion. Lists and counts must stay in that order.
    const auto &counts = model.Header.FamilyCounts;
    JsonWriter w;
    w.beginObject();
    w.member(L("kind"), QStringLiteral("test"));
    header(w, model.Header);
    slotTable(w, model);
    family(w, L("choiceQuestions"), model.ChoiceQuestions, counts[0], choiceQuestion);
    family(w, L("trueFalseQuestions"), model.TrueFalseQuestions, counts[1], trueFalseQuestion);
    family(w, L("sequenceQuestions"), model.SequenceQuestions, counts[2], sequenceQuestion);
    family(w, L("completionQuestions"), model.CompletionQuestions, counts[3], completionQuestion);
    // Counts the slots, which need not equal the sum of the family counts when a source has its
    // own slot table.
    w.member(L("questionCount"), model.Counts.QuestionCount);
    w.member(L("multipleChoiceCount"), model.Counts.MultipleChoiceCount);
    w.endObject();
    return w.text();
}
