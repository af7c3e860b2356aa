/*
 * Puts the answers and question states back to their starting values.
 */
#include "quiz/AnswerModel.h"

void ResetAnswerModel(AnswerModel &answers, QuestionStates &states)
{
    for (auto &marks : answers.ChoiceMarks)
        marks.fill(0);
    answers.TrueFalseAnswers.fill(1);
    // Rows start in the order 1, 2, 3 and so on; MaxItems must stay within 255 to fit a byte.
    for (auto &rows : answers.SequenceAnswers)
        for (int r = 0; r < MaxItems; ++r)
            rows[r] = static_cast<quint8>(r + 1);
    for (auto &words : answers.KeywordAnswers)
        words.fill(QString());
    states.fill(QuestionState{});
}
