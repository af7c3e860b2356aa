/*
 * Scores an answers file against its Test file and prints the counters as JSON.
 */
#include "Commands.h"

#include "CommandSupport.h"
#include "DumpJson.h"
#include "quiz/Scoring.h"

#include <memory>

int ScoreCommand(const QStringList &args)
{
    if (args.size() != 2)
        return ReportUsage(QLatin1String(ScoreUsage));
    auto model = std::make_unique<TestModel>();
    AnswerFileHeader header;
    auto answers = std::make_unique<AnswerModel>();
    auto states = std::make_unique<QuestionStates>();
    // The Test is read first, and if that fails the answers file is not opened, so only one
    // failure is reported.
    if (!ReadTestFile(args[0], *model) || !ReadAnswersFile(args[1], header, *answers, *states))
        return ExitUnreadable;
    WriteStandardOutput(ScoreJson(EvaluateTest(*model, *states, *answers), model->Counts));
    return ExitSuccess;
}
