/*
 * Turns a typed code into a file name, loads the files found under it and sorts the result into a
 * RecoveryBranch. LoadForRecovery fills the model, answers and run records that the two prepare
 * functions work on. PrepareFreshRun clears answers and records and sets the timing again, while
 * PrepareFinish keeps the records and looks for the first open slot in them.
 */
#include "quiz/RecoveryRules.h"

#include "quiz/AnswerFiles.h"
#include "quiz/RunRules.h"
#include "quiz/TestLoader.h"

#include <QFile>

#include <memory>

bool TestCodeLeftEmpty(const QString &typed)
{
    return typed.trimmed().isEmpty() || typed == TestCodePlaceholder;
}

QString TestCodeFromTyped(const QString &typed)
{
    // Upper-casing first lets the test below accept only A to F: " 1a2b3c4d " gives "1A2B3C4D",
    // while seven characters or a "G" give the empty string.
    const QString code = typed.trimmed().toUpper();
    const bool hex = std::all_of(code.begin(), code.end(), [](QChar ch) {
        return (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) ||
               (ch >= QLatin1Char('A') && ch <= QLatin1Char('F'));
    });
    return code.size() == 8 && hex ? code : QString();
}

RecoveryBranch LoadForRecovery(const QString &testFilePath, const QString &answersFilePath, TestModel &model,
                               AnswerFileHeader &header, AnswerModel &answers, QuestionStates &states)
{
    // The student is not known yet, so this load runs with an empty name.
    if (!LoadTest(testFilePath, QString(), model, answers, states))
        return RecoveryBranch::NotAvailable;
    if (!QFile::exists(answersFilePath))
        return RecoveryBranch::NeverStarted;
    // Read once to learn the student, then the Test loaded for them and the file read into it.
    const bool readable = ReadAnswers(answersFilePath, model, header, answers, states) &&
                          LoadTest(testFilePath, header.StudentName, model, answers, states) &&
                          ReadAnswers(answersFilePath, model, header, answers, states);
    if (!readable)
        return RecoveryBranch::AnswersUnreadable;
    return header.TestClosed ? RecoveryBranch::Completed : RecoveryBranch::Partial;
}

void PrepareFreshRun(const QString &studentName, const QString &timesFilePath, TestModel &model,
                     AnswerModel &answers, QuestionStates &states)
{
    ResetAnswerModel(answers, states);
    model.AlternativeTimingApplies =
        AlternativeTimingMatches(studentName, model.Header.AlternativeTimingMarker);
    model.Effective =
        model.AlternativeTimingApplies ? model.Alternative : TimingFromValue(model.Header.TimingValue);
    // Needs Effective from the lines above, and has to run before ReadTimes because it sets the
    // elapsed time of each question to 0.
    AssegnaTempiMax(model, states);
    if (model.Effective.TimeLimited && QFile::exists(timesFilePath))
        ReadTimes(timesFilePath, model, states);
}

FinishPoint PrepareFinish(const QString &timesFilePath, const TestModel &model, QuestionStates &states)
{
    if (model.Effective.TimeLimited && QFile::exists(timesFilePath))
        ReadTimes(timesFilePath, model, states);
    // ReadTimes comes first, so the records are complete before the open slot is looked up.
    const int n = model.Counts.QuestionCount;
    return {NextOpenSlot(states, n), ClosedQuestionCount(states, n)};
}

QString CandidateName(const QString &studentName, const QString &marker)
{
    QString shown = studentName;
    if (!marker.isEmpty())
        shown.remove(marker, Qt::CaseSensitive);
    return shown;
}
