// Reading a Test file into the TestModel.
#pragma once

#include "quiz/AnswerModel.h"
#include "quiz/BinaryReader.h"
#include "quiz/TestModel.h"

// Bounds of a Test file, beyond which it is refused as unreadable: its size, and the characters of any
// one text. A question's text carries its formula pictures as hexadecimal digits, so the bound on a text
// leaves room for pictures far larger than a formula's. What a question shows of a text is bounded
// again where it is displayed.
inline constexpr qint64 MaxTestFileBytes = qint64(64) * 1024 * 1024;
inline constexpr qint32 MaxTestTextChars = 4 * 1024 * 1024;

// Parses the bytes of a Test file into a model that was reset before. False, with the place in error,
// for a file that ends early, asks for more than the model holds or has a text beyond MaxTestTextChars.
// Completion texts come out with their numbered keyword gaps; timing, limits and denominators are left to
// LoadTest.
bool ParseTestFile(const QByteArray &bytes, TestModel &model, ReadError *error = nullptr);

// The whole load of a received or stored Test: resets the model, the answers and the run records,
// reads the file, applies the alternative timing for the student and sets every time limit.
// A missing file returns false and changes nothing; a file that is no regular file or is larger than
// MaxTestFileBytes is refused unread.
bool LoadTest(const QString &testFilePath, const QString &studentName, TestModel &model, AnswerModel &answers,
              QuestionStates &states, ReadError *error = nullptr);

// Sets the limits of entry 0 and of every slot from the effective timing, and the elapsed time of
// every slot to 0.
void AssegnaTempiMax(const TestModel &model, QuestionStates &states);

// The three result denominators from the family counts and MultipleChoiceCount.
void ComputeDenominators(TestModel &model);
