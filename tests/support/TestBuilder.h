// Tests built in code, question by question, as the loader would hold them; written with WriteTestFile.
#pragma once

#include "quiz/TestModel.h"
#include "quiz/TestWriter.h" // WriteTestFile, for the Tests built here

#include <QStringList>

#include <memory>

namespace builder {

// A Test of no questions, as ResetTestModel leaves it. Each question added takes the next slot.
std::unique_ptr<TestModel> blankModel();

// A choice question; correct holds the 1-based numbers of the correct choices.
ChoiceQuestion &addChoice(TestModel &m, bool multiple, int count, QList<int> correct,
                          QList<quint8> order = {});

TrueFalseQuestion &addTrueFalse(TestModel &m, bool correct);

SequenceQuestion &addSequence(TestModel &m, bool matching, int count, QList<quint8> order = {});

CompletionQuestion &addCompletion(TestModel &m, const QStringList &keywords, const QString &passage);

// One question of every type, with a picture and every header text set.
std::unique_ptr<TestModel> everyType();

// The bytes of a small Test of three questions, as a teacher's server sends them.
QByteArray smallTestBytes();

} // namespace builder
