// The student's answers and the run record of every question.
#pragma once

#include "quiz/TestModel.h"

#include <QString>

#include <array>

// One run record; entry 0 of QuestionStates stands for the whole Test, entry i for slot i.
struct QuestionState {
    quint8 Closed = 0;
    quint8 Outcome = 0; // 1 confirmed, 0 skipped or never closed
    qint32 ElapsedMs = 0;
    qint32 LimitMs = 0;
};

using QuestionStates = std::array<QuestionState, MaxQuestions + 1>;

// Arrays indexed by the question's 1-based index within its family, stored at [index - 1].
struct AnswerModel {
    std::array<std::array<quint8, MaxChoices>, MaxFamilyRecords> ChoiceMarks{};   // by display position
    std::array<quint8, MaxFamilyRecords> TrueFalseAnswers{};                      // 1 TRUE, 0 FALSE
    std::array<std::array<quint8, MaxItems>, MaxFamilyRecords> SequenceAnswers{}; // pair number per row
    std::array<std::array<QString, MaxKeywords>, MaxFamilyRecords> KeywordAnswers{};
};

// Run values that the answers file carries besides the answers.
struct AnswerFileHeader {
    quint8 TestClosed = 0;
    quint8 CurrentQuestion = 0;
    QString SessionStartText;
    quint8 TestTag = 0;
    QString StudentName;
    QString ClientId;
};

// Every answer and every run record (entries 0 to 200) back to its default.
void ResetAnswerModel(AnswerModel &answers, QuestionStates &states);
