// What the quizmark commands share: their exit statuses, the one-line error reports and the reading
// of the two binary files.
#pragma once

#include "quiz/AnswerModel.h"
#include "quiz/TestModel.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

enum ExitStatus { ExitSuccess = 0, ExitUnreadable = 1, ExitUsage = 2 };

// "quizmark: SUBJECT: message" on standard error, one line; returns ExitUnreadable.
int ReportFailure(const QString &subject, const QString &message);

// The usage line of a command (or all of them) on standard error; returns ExitUsage.
int ReportUsage(const QString &usage);

void WriteStandardOutput(const QByteArray &bytes);

// The whole content of a regular file of at most MaxTestFileBytes; false after reporting the failure.
bool ReadWholeFile(const QString &path, QByteArray &bytes);

// A Test file read as the client loads it, completion texts with their numbered gaps and the result
// denominators computed; false after reporting the offset and field in error.
bool ReadTestFile(const QString &path, TestModel &model);

// An answers file read field by field; false after reporting the offset and field in error.
bool ReadAnswersFile(const QString &path, AnswerFileHeader &header, AnswerModel &answers,
                     QuestionStates &states);
