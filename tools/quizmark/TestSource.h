// Compiling a readable Test source (JSON, described in README.md) into a TestModel.
#pragma once

#include "SourceNode.h"
#include "quiz/TestModel.h"

#include <QByteArray>
#include <QString>

// Fills a model that was reset before; picture paths are relative to baseDir. False, with the field
// in error, for a source that is not valid JSON, breaks the format or exceeds the model's capacities.
bool CompileTestSource(const QByteArray &json, const QString &baseDir, TestModel &model, SourceError *error);
