// The one instance of each piece of the Test in hand: the loaded Test, the answers, the run records
// and the last result.
#pragma once

#include "quiz/AnswerModel.h"
#include "quiz/Scoring.h"
#include "quiz/TestModel.h"

struct TestState {
    TestModel Model;
    AnswerModel Answers;
    QuestionStates States{};
    ResultCounters Result;
};

TestState &CurrentTest();
