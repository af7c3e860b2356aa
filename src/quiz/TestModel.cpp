#include "quiz/TestModel.h"

#include <limits>

int FamilyOfType(int type)
{
    switch (type) {
    case SingleChoice:
    case MultipleChoice:
        return 0;
    case TrueFalse:
        return 1;
    case Ordering:
    case Matching:
        return 2;
    case Completion:
        return 3;
    default:
        return -1;
    }
}

void ResetTestModel(TestModel &model)
{
    // Record by record: the whole model is too large for a temporary on a worker thread's stack.
    model.Header = TestHeader{};
    model.QuestionSlots.fill(QuestionSlot{});
    model.ChoiceQuestions.fill(ChoiceQuestion{});
    model.TrueFalseQuestions.fill(TrueFalseQuestion{});
    model.SequenceQuestions.fill(SequenceQuestion{});
    model.CompletionQuestions.fill(CompletionQuestion{});
    model.Counts = TestCounts{};
    model.Effective = Timing{};
    model.Alternative = Timing{};
    model.AlternativeTimingApplies = false;
}

Timing TimingFromValue(qint32 value)
{
    Timing t;
    t.TimeLimited = value != 0;
    t.WholeTestTiming = value < 0;
    if (value < 0) // minus the lowest value does not fit: the longest limit stands for it
        t.WholeTestSeconds =
            value == std::numeric_limits<qint32>::min() ? std::numeric_limits<qint32>::max() : -value;
    else
        t.SecondsPerTimeUnit = value;
    return t;
}

bool AlternativeTimingMatches(const QString &studentName, const QString &marker)
{
    if (marker.isEmpty() || marker == QStringLiteral("000"))
        return false;
    return studentName.contains(marker, Qt::CaseInsensitive);
}
