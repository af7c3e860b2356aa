#include "CommandSupport.h"

#include "AnswerFiles.h"
#include "TestLoader.h"

#include <QFile>

#include <cstdio>

int ReportFailure(const QString &subject, const QString &message)
{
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
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

bool ReadWholeFile(const QString &path, QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ReportFailure(path, file.errorString());
        return false;
    }
    bytes = file.readAll();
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
