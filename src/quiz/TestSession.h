// The one instance of each piece of Test state: the loaded Test, the answers, the run records and
// the last result.
#pragma once

#include "AnswerModel.h"
#include "Scoring.h"
#include "TestModel.h"

struct TestSession {
    TestModel Model;
    AnswerModel Answers;
    QuestionStates States{};
    ResultCounters Result;
};

TestSession &Session();
