/*
 * Serialises a test model into one byte array: first the header with its three tables, then the
 * records of each question family. Header values and tables go out as a 32-bit length followed by
 * that many bytes, while single-byte record fields go out bare, so their order alone tells them
 * apart. The family counts in the header steer every later loop, and the order of the writes is
 * the file format itself. Counts are written as they stand, but loops stop at the capacity of the
 * arrays.
 */
#include "quiz/TestWriter.h"

#include "quiz/BinaryWriter.h"

#include <algorithm>

namespace {

// The header may claim more than the model holds (tests write such files); records stop at the capacity.
int held(int count, int capacity)
{
    // A family count of 255, the most a quint8 holds, is still written as 255, yet only 200
    // records follow it and no index passes the end of the array.
    return std::min(count, capacity);
}

void valueField(BinaryWriter &out, const void *data, qint32 n)
{
    out.int32(n);
    out.raw(data, n);
}

void optionalText(BinaryWriter &out, const QString &s)
{
    out.text(s); // an empty text is a count of 0 with nothing after it
}

// The timing values are put into little-endian bytes first, because valueField copies memory as it
// lies and would otherwise depend on the host's byte order.
void writeHeader(BinaryWriter &out, const TestModel &model)
{
    const TestHeader &h = model.Header;
    out.text(h.HeaderText);
    valueField(out, &h.TestTag, 1);
    char timing[4];
    qToLittleEndian(h.TimingValue, timing);
    valueField(out, timing, 4);
    qToLittleEndian(h.AlternativeTimingValue, timing);
    valueField(out, timing, 4);
    out.text(h.AlternativeTimingMarker);
    valueField(out, &h.FreeNavigation, 1);
    valueField(out, &h.ShowResult, 1);
    valueField(out, &h.KeywordsCaseSensitive, 1);
    out.text(h.TestClassName);
    out.text(h.TestSubject);
    out.text(h.TestTeacherName);
    valueField(out, h.FamilyCounts.data(), 4);

    // The sum is made in int, so four quint8 counts cannot wrap. Counts of 2, 1, 0 and 0 give 3
    // questions and a slot table of 6 bytes, two per slot.
    const int questions = h.FamilyCounts[0] + h.FamilyCounts[1] + h.FamilyCounts[2] + h.FamilyCounts[3];
    QByteArray slots;
    for (int i = 0; i < held(questions, MaxQuestions); ++i)
        slots.append(char(model.QuestionSlots[i].FamilyIndex)).append(char(model.QuestionSlots[i].Type));
    valueField(out, slots.constData(), qint32(slots.size()));

    // Each choice question takes all MaxChoices bytes, even when its ChoiceCount is lower, so the
    // rows keep a fixed width: 2 questions give 10 bytes. With no questions the field is still
    // written, as a length of 0.
    QByteArray choiceOrder;
    for (int q = 0; q < held(h.FamilyCounts[0], MaxFamilyRecords); ++q)
        choiceOrder.append(reinterpret_cast<const char *>(model.ChoiceQuestions[q].DisplayOrder.data()),
                           MaxChoices);
    valueField(out, choiceOrder.constData(), qint32(choiceOrder.size()));

    QByteArray sequenceOrder;
    for (int q = 0; q < held(h.FamilyCounts[2], MaxFamilyRecords); ++q)
        sequenceOrder.append(reinterpret_cast<const char *>(model.SequenceQuestions[q].DisplayOrder.data()),
                             MaxItems);
    valueField(out, sequenceOrder.constData(), qint32(sequenceOrder.size()));
}

// Three of the families are written in two passes: all the question records first, then the
// choices, items or keywords of all those questions in the same order. Merging the two loops of a
// family would change the file layout.
void writeRecords(BinaryWriter &out, const TestModel &model)
{
    const auto &counts = model.Header.FamilyCounts;
    for (int q = 0; q < held(counts[0], MaxFamilyRecords); ++q) {
        const ChoiceQuestion &r = model.ChoiceQuestions[q];
        out.text(r.Reference);
        out.byte(r.Multiple);
        // The stored count goes out uncut, while the second pass writes at most MaxChoices choices
        // for it.
        out.byte(r.ChoiceCount);
        out.byte(r.TimeUnits);
        optionalText(out, r.Text);
        out.block(r.Image);
    }
    for (int q = 0; q < held(counts[0], MaxFamilyRecords); ++q)
        for (int k = 0; k < held(model.ChoiceQuestions[q].ChoiceCount, MaxChoices); ++k) {
            out.byte(model.ChoiceQuestions[q].Choices[k].Correct);
            optionalText(out, model.ChoiceQuestions[q].Choices[k].Text);
        }
    for (int q = 0; q < held(counts[1], MaxFamilyRecords); ++q) {
        const TrueFalseQuestion &r = model.TrueFalseQuestions[q];
        out.text(r.Reference);
        out.byte(r.CorrectValue);
        out.byte(r.TimeUnits);
        optionalText(out, r.Text);
        out.block(r.Image);
    }
    for (int q = 0; q < held(counts[2], MaxFamilyRecords); ++q) {
        const SequenceQuestion &r = model.SequenceQuestions[q];
        out.text(r.Reference);
        out.byte(r.UnusedByte);
        out.byte(r.ItemCount);
        out.byte(r.TimeUnits);
        optionalText(out, r.Text);
        out.block(r.Image);
    }
    for (int q = 0; q < held(counts[2], MaxFamilyRecords); ++q)
        for (int k = 0; k < held(model.SequenceQuestions[q].ItemCount, MaxItems); ++k) {
            optionalText(out, model.SequenceQuestions[q].Items[k].LeftText);
            optionalText(out, model.SequenceQuestions[q].Items[k].RightText);
        }
    for (int q = 0; q < held(counts[3], MaxFamilyRecords); ++q) {
        const CompletionQuestion &r = model.CompletionQuestions[q];
        out.text(r.Reference);
        // Here the time units come before the count, the reverse of the choice and sequence
        // records.
        out.byte(r.TimeUnits);
        out.byte(r.KeywordCount);
        optionalText(out, r.Text);
        optionalText(out, r.CompletionText);
        out.block(r.Image);
    }
    for (int q = 0; q < held(counts[3], MaxFamilyRecords); ++q)
        for (int k = 0; k < held(model.CompletionQuestions[q].KeywordCount, MaxKeywords); ++k) {
            out.text(model.CompletionQuestions[q].Keywords[k].Text);
            out.word(model.CompletionQuestions[q].Keywords[k].UnusedWord);
        }
}

} // namespace

QByteArray WriteTestFile(const TestModel &model)
{
    BinaryWriter out;
    writeHeader(out, model);
    writeRecords(out, model);
    return out.bytes();
}
