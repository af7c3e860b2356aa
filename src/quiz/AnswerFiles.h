// The answers file (a binary snapshot of the run) and the times file (time used, one number a line).
#pragma once

#include "quiz/AnswerModel.h"
#include "quiz/BinaryReader.h"
#include "quiz/TestModel.h"

// Fixed part of every answers file: 5,603 bytes of fields plus the counts of its 1,003 texts.
inline constexpr int MinAnswersFileSize = 9615;

QByteArray SerializeAnswers(const AnswerFileHeader &header, const AnswerModel &answers,
                            const QuestionStates &states);

// Reads an answers file's bytes field by field into the given values; what was read before a
// failure stays replaced.
bool ParseAnswersFile(const QByteArray &bytes, AnswerFileHeader &header, AnswerModel &answers,
                      QuestionStates &states, ReadError *error = nullptr);

// Replaces the answers file atomically: a failed write leaves the previous file whole.
bool SaveAnswers(const QString &path, const AnswerFileHeader &header, const AnswerModel &answers,
                 const QuestionStates &states);

// Reads the answers file back. The student name of the file selects the alternative per-question
// timing of the model as it did when the Test was taken.
bool ReadAnswers(const QString &path, TestModel &model, AnswerFileHeader &header, AnswerModel &answers,
                 QuestionStates &states, ReadError *error = nullptr);

// One line with the whole-Test elapsed time, or one line per slot.
bool SaveTimes(const QString &path, const TestModel &model, const QuestionStates &states);

// Reads the elapsed times back; lines beyond the slots are ignored and a line that is not a number
// stops reading with false, keeping what was read before it.
bool ReadTimes(const QString &path, const TestModel &model, QuestionStates &states);
