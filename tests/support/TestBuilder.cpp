/*
 * Builds Tests in memory for the tests to load, show or write. Each adding function first claims a
 * slot, which raises the count of the question's family, then fills the entry that count points to
 * and returns a reference to it for further changes. The order of the calls is therefore the order
 * of the questions. The ready-made Tests at the end are put together from these same functions.
 */
#include "support/TestBuilder.h"

namespace builder {

namespace {

// The next slot holds the next question of the type's family.
void addSlot(TestModel &m, quint8 type)
{
    // Numbers within a family start at 1, while the slots and the question arrays start at 0. The
    // first question of a family gets index 1 and lives in entry 0.
    const int index = ++m.Header.FamilyCounts[FamilyOfType(type)];
    m.QuestionSlots[m.Counts.QuestionCount++] = {quint8(index), type};
}

} // namespace

std::unique_ptr<TestModel> blankModel()
{
    auto m = std::make_unique<TestModel>();
    ResetTestModel(*m);
    return m;
}

ChoiceQuestion &addChoice(TestModel &m, bool multiple, int count, QList<int> correct, QList<quint8> order)
{
    addSlot(m, multiple ? MultipleChoice : SingleChoice);
    // Single and multiple choice share family 0. addSlot has already raised the count, hence the
    // minus one: after a single choice, a multiple one has count 2 and fills entry 1.
    ChoiceQuestion &q = m.ChoiceQuestions[m.Header.FamilyCounts[0] - 1];
    q.Multiple = multiple ? 1 : 0;
    q.ChoiceCount = quint8(count);
    q.Text = QStringLiteral("Choice question %1").arg(m.Header.FamilyCounts[0]);
    for (int k = 1; k <= count; ++k) {
        // With correct {2}, k = 2 marks Choices[1] and the others get 0.
        q.Choices[k - 1] = {QStringLiteral("choice %1").arg(k), quint8(correct.contains(k) ? 1 : 0)};
        // An order that is given needs at least count entries; an empty one stands for 1, 2, 3 and
        // so on.
        q.DisplayOrder[k - 1] = order.isEmpty() ? quint8(k) : order[k - 1];
    }
    return q;
}

TrueFalseQuestion &addTrueFalse(TestModel &m, bool correct)
{
    addSlot(m, TrueFalse);
    TrueFalseQuestion &q = m.TrueFalseQuestions[m.Header.FamilyCounts[1] - 1];
    q.CorrectValue = correct ? 1 : 0;
    q.Text = QStringLiteral("Statement");
    return q;
}

SequenceQuestion &addSequence(TestModel &m, bool matching, int count, QList<quint8> order)
{
    // Both types count in family 2, so an ordering question followed by a matching one fill
    // entries 0 and 1.
    addSlot(m, matching ? Matching : Ordering);
    SequenceQuestion &q = m.SequenceQuestions[m.Header.FamilyCounts[2] - 1];
    q.ItemCount = quint8(count);
    for (int k = 1; k <= count; ++k) {
        q.Items[k - 1] = {QStringLiteral("L%1").arg(k), QStringLiteral("R%1").arg(k)};
        q.DisplayOrder[k - 1] = order.isEmpty() ? quint8(k) : order[k - 1];
    }
    return q;
}

CompletionQuestion &addCompletion(TestModel &m, const QStringList &keywords, const QString &passage)
{
    addSlot(m, Completion);
    CompletionQuestion &q = m.CompletionQuestions[m.Header.FamilyCounts[3] - 1];
    q.KeywordCount = quint8(keywords.size());
    // The passage is stored as given; its gaps are not compared with the keywords, so the caller
    // keeps the two in step.
    q.CompletionText = passage;
    for (int k = 0; k < keywords.size(); ++k)
        q.Keywords[k].Text = keywords[k];
    return q;
}

std::unique_ptr<TestModel> everyType()
{
    auto m = blankModel();
    m->Header.HeaderText = QStringLiteral("header");
    m->Header.TestTag = 7;
    m->Header.TimingValue = 30;
    m->Header.AlternativeTimingValue = 45;
    m->Header.AlternativeTimingMarker = QStringLiteral("dsa");
    m->Header.FreeNavigation = 1;
    m->Header.ShowResult = 1;
    m->Header.TestClassName = QStringLiteral("3B");
    m->Header.TestSubject = QStringLiteral("Physics");
    m->Header.TestTeacherName = QStringLiteral("Rossi");
    // The length 12 covers the byte 0x89 and the eleven characters after it. These bytes only
    // begin like a PNG and cannot be decoded as a picture.
    addChoice(*m, false, 4, {2}, {3, 1, 4, 2}).Image = QByteArray("\x89PNG picture", 12);
    addChoice(*m, true, 5, {1, 3});
    addTrueFalse(*m, true).TimeUnits = 2;
    addSequence(*m, false, 3, {3, 1, 2});
    addSequence(*m, true, 4, {2, 1, 4, 3});
    // Two keywords but three marked places, since "sun" comes twice.
    addCompletion(*m, {QStringLiteral("sun"), QStringLiteral("moon")},
                  QStringLiteral("The <HI>sun</HI> and the <HI>moon</HI>, the <HI>sun</HI> again."));
    return m;
}

QByteArray smallTestBytes()
{
    // Built and written at the first call; later calls return the same bytes.
    static const QByteArray bytes = [] {
        auto m = blankModel();
        addTrueFalse(*m, true);
        addChoice(*m, false, 3, {2});
        addTrueFalse(*m, false);
        return WriteTestFile(*m);
    }();
    return bytes;
}

} // namespace builder
