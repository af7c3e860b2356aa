// The JSON that quizmark prints for a Test file, an answers file and a score.
#pragma once

#include "quiz/AnswerModel.h"
#include "quiz/Scoring.h"
#include "quiz/TestModel.h"

#include <QByteArray>

// A loaded Test: header, slot table and the records of the four families, completion texts as
// prepared at load.
QByteArray TestJson(const TestModel &model);

// Every field of an answers file, all 200 entries of every array.
QByteArray AnswersJson(const AnswerFileHeader &header, const AnswerModel &answers,
                       const QuestionStates &states);

// The six counters and their denominators.
QByteArray ScoreJson(const ResultCounters &counters, const TestCounts &counts);
