/*
 * Compares the stored answers with the correct values in the model and counts the results by
 * question type. EvaluateTest walks the slots; a slot's type selects the scorer in ScoreQuestion,
 * and its 1-based family index selects both the question and the answer row at [q - 1]. The
 * scorers report only right positions out of a total, and EvaluateTest alone decides what is full
 * or partial.
 */
#include "quiz/Scoring.h"

#include <QLocale>

namespace {

QuestionScore scoreChoices(const TestModel &model, const AnswerModel &answers, int q)
{
    const ChoiceQuestion &r = model.choiceQuestion(q);
    const auto &marks = answers.ChoiceMarks[q - 1];
    QuestionScore s{0, r.ChoiceCount};
    // Marks are stored by display position, so DisplayOrder leads back to the choice: with {3, 1,
    // 2}, marks[0] is compared with Choices[2]. A wrong choice left unmarked counts as a right
    // position too.
    for (int k = 0; k < r.ChoiceCount; ++k)
        s.Good += marks[k] == r.Choices[r.DisplayOrder[k] - 1].Correct ? 1 : 0;
    return s;
}

// Row DisplayOrder[k] shows item k + 1 when it holds pair k + 1: the item back in its own place.
QuestionScore scoreSequence(const TestModel &model, const AnswerModel &answers, int q)
{
    const SequenceQuestion &r = model.sequenceQuestion(q);
    const auto &rows = answers.SequenceAnswers[q - 1];
    QuestionScore s{0, r.ItemCount};
    // Pair k + 1 carries the right text of item DisplayOrder[k], so that is the row it belongs in.
    // With {2, 3, 1}, rows[1] must hold 1, rows[2] must hold 2 and rows[0] must hold 3.
    for (int k = 0; k < r.ItemCount; ++k)
        s.Good += rows[r.DisplayOrder[k] - 1] == k + 1 ? 1 : 0;
    return s;
}

QuestionScore scoreKeywords(const TestModel &model, const AnswerModel &answers, int q)
{
    const CompletionQuestion &r = model.completionQuestion(q);
    const auto &given = answers.KeywordAnswers[q - 1];
    const bool caseSensitive = model.Header.KeywordsCaseSensitive != 0;
    const QLocale locale;
    QuestionScore s{0, r.KeywordCount};
    // Inserted keywords carry "_" for every blank: keywords of several words are compared in that form.
    const auto joined = [](const QString &words) {
        return QString(words).replace(QLatin1Char(' '), QLatin1Char('_'));
    };
    for (int k = 0; k < r.KeywordCount; ++k) {
        const QString expected = joined(r.Keywords[k].Text);
        const QString answer = joined(given[k]);
        const bool same =
            caseSensitive ? answer == expected : locale.toLower(answer) == locale.toLower(expected);
        s.Good += same ? 1 : 0;
    }
    return s;
}

} // namespace

QuestionScore ScoreQuestion(const TestModel &model, const AnswerModel &answers, const QuestionSlot &slot)
{
    const int q = slot.FamilyIndex;
    switch (slot.Type) {
    case SingleChoice:
    case MultipleChoice:
        return scoreChoices(model, answers, q);
    case TrueFalse:
        // An untouched answer is 0 and reads as FALSE, so a caller has to leave out unconfirmed
        // questions first, as EvaluateTest does.
        return {answers.TrueFalseAnswers[q - 1] == model.trueFalseQuestion(q).CorrectValue ? 1 : 0, 1};
    case Ordering:
    case Matching:
        return scoreSequence(model, answers, q);
    case Completion:
        return scoreKeywords(model, answers, q);
    default:
        return {};
    }
}

ResultCounters EvaluateTest(const TestModel &model, const QuestionStates &states, const AnswerModel &answers)
{
    ResultCounters c;
    for (int i = 1; i <= model.Counts.QuestionCount; ++i) {
        const QuestionSlot &slot = model.slot(i);
        if (states[i].Outcome != 1) {
            ++c.SkippedCount;
            continue;
        }
        const QuestionScore s = ScoreQuestion(model, answers, slot);
        const bool full = s.Good == s.Count;
        // Adding 1 before halving rounds up: 5 positions need 3 right, 4 need 2. Excluding full
        // keeps a question out of both counters.
        const bool partial = !full && s.Good >= (s.Count + 1) / 2;
        switch (slot.Type) {
        case SingleChoice:
        case TrueFalse:
            c.CorrectSingle += full ? 1 : 0;
            break;
        case MultipleChoice:
        case Ordering:
        case Matching:
            c.TotalMultiple += full ? 1 : 0;
            c.PartialMultiple += partial ? 1 : 0;
            break;
        case Completion:
            c.TotalCompletion += full ? 1 : 0;
            c.PartialCompletion += partial ? 1 : 0;
            break;
        // A type that ScoreQuestion does not know comes back as 0 of 0 and adds to no counter.
        default:
            break;
        }
    }
    return c;
}
