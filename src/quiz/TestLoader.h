// Reading a Test file into the TestModel.
#pragma once

#include "AnswerModel.h"
#include "BinaryReader.h"
#include "TestModel.h"

// Parses the bytes of a Test file into a model that was reset before. False, with the place in error,
// for a file that ends early or asks for more than the model holds. Completion texts come out with
// their numbered keyword gaps; timing, limits and denominators are left to LoadTest.
bool ParseTestFile(const QByteArray &bytes, TestModel &model, ReadError *error = nullptr);

// The whole load of a received or stored Test: resets the model, the answers and the run records,
// reads the file, applies the alternative timing for the student and sets every time limit.
// A missing file returns false and changes nothing.
bool LoadTest(const QString &testFilePath, const QString &studentName, TestModel &model, AnswerModel &answers,
              QuestionStates &states, ReadError *error = nullptr);

// Sets the limits of entry 0 and of every slot from the effective timing, and the elapsed time of
// every slot to 0.
void AssegnaTempiMax(const TestModel &model, QuestionStates &states);

// The three result denominators from the family counts and MultipleChoiceCount.
void ComputeDenominators(TestModel &model);
