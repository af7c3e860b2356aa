// Local scoring of a finished Test.
#pragma once

#include "quiz/AnswerModel.h"
#include "quiz/TestModel.h"

struct ResultCounters {
    quint8 SkippedCount = 0;
    quint8 CorrectSingle = 0;   // single choice and true/false
    quint8 TotalMultiple = 0;   // multiple choice, ordering and matching, every position right
    quint8 PartialMultiple = 0; // at least half (rounded up) but not all positions right
    quint8 TotalCompletion = 0;
    quint8 PartialCompletion = 0;
};

// Scores every slot against the correct answers the Test carries. Only confirmed questions score;
// every question not confirmed counts as skipped.
ResultCounters EvaluateTest(const TestModel &model, const QuestionStates &states, const AnswerModel &answers);

// How many positions of a multiple-choice, ordering, matching or completion question are right,
// out of how many; for the single answers, whether the answer is right.
struct QuestionScore {
    int Good = 0;
    int Count = 0;
};
QuestionScore ScoreQuestion(const TestModel &model, const AnswerModel &answers, const QuestionSlot &slot);
