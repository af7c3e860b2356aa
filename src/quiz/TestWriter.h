// Writing a TestModel as a Test file: the inverse of ParseTestFile, used by the authoring tool and
// by tests. Completion texts are written as they stand in the model, so an authored model holds them
// with their keywords highlighted ("<HI>keyword</HI>"), not with numbered gaps.
#pragma once

#include "quiz/TestModel.h"

#include <QByteArray>

// The family counts of the header and the first QuestionCount slots decide what is written.
QByteArray WriteTestFile(const TestModel &model);
