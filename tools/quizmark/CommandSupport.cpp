/*
 * The commands read their input and report through these functions. ReadTestFile and
 * ReadAnswersFile both load the bytes with ReadWholeFile, reset the model, then parse. Each
 * failure is reported where it is found, so a caller that gets false only has to return its exit
 * status.
 */
#include "CommandSupport.h"

#include "quiz/TestLoader.h"
#include "shell/RegularFile.h"

#include "quiz/AnswerFiles.h"
#include "quiz/TestLoader.h"

#include <QFile>

#include <cstdio>

int ReportFailure(const QString &subject, const QString &message)
{
    // The parts are joined with + rather than arg(), so a percent sign in a path stays as it is.
    const QString line = QStringLiteral("quizmark: ") + subject + QStringLiteral(": ") + message;
    std::fputs((line + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    return ExitUnreadable;
}

int ReportUsage(const QString &usage)
{
    std::fputs((QStringLiteral("usage: ") + usage + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    return ExitUsage;
}

void WriteStandardOutput(const QByteArray &bytes)
{
    // The length is passed explicitly, so a zero byte would not cut the output short.
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

bool ReadWholeFile(const QString &path, QByteArray &bytes)
{
    QFile file(path);
    if (const QString failure = OpenRegularFile(file); !failure.isEmpty()) {
        ReportFailure(path, failure);
        return false;
    }
    // One byte more than allowed is read, so that a file that grows meanwhile is still refused.
    bytes = file.read(MaxTestFileBytes + 1);
    // A file of exactly MaxTestFileBytes passes; the one extra byte requested above is what
    // reveals a longer one.
    if (bytes.size() > MaxTestFileBytes) {
        ReportFailure(path, QStringLiteral("more than %1 bytes").arg(MaxTestFileBytes));
        return false;
    }
    return true;
}

bool ReadTestFile(const QString &path, TestModel &model)
{
    QByteArray bytes;
    if (!ReadWholeFile(path, bytes))
        return false;
    ResetTestModel(model);
    ReadError error;
    if (!ParseTestFile(bytes, model, &error)) {
        ReportFailure(path, error.describe());
        return false;
    }
    // This needs the parsed questions, so it runs only after parsing has succeeded.
    ComputeDenominators(model);
    return true;
}

bool ReadAnswersFile(const QString &path, AnswerFileHeader &header, AnswerModel &answers,
                     QuestionStates &states)
{
    QByteArray bytes;
    if (!ReadWholeFile(path, bytes))
        return false;
    ResetAnswerModel(answers, states);
    ReadError error;
    if (!ParseAnswersFile(bytes, header, answers, states, &error)) {
        ReportFailure(path, error.describe());
        return false;
    }
    return true;
}
