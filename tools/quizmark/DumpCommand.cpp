/*
 * Prints a Test file or an answers file as JSON, choosing the reader by extension. Standard output
 * is written only after the whole file has been read, so a failed read prints no partial JSON.
 */
#include "Commands.h"

#include "CommandSupport.h"
#include "DumpJson.h"

#include <memory>

namespace {

int dumpTest(const QString &path)
{
    // The model is allocated on the heap, which keeps its size off the stack.
    auto model = std::make_unique<TestModel>();
    if (!ReadTestFile(path, *model))
        return ExitUnreadable;
    WriteStandardOutput(TestJson(*model));
    return ExitSuccess;
}

int dumpAnswers(const QString &path)
{
    AnswerFileHeader header;
    auto answers = std::make_unique<AnswerModel>();
    auto states = std::make_unique<QuestionStates>();
    if (!ReadAnswersFile(path, header, *answers, *states))
        return ExitUnreadable;
    WriteStandardOutput(AnswersJson(header, *answers, *states));
    return ExitSuccess;
}

} // namespace

// The kind of file is told by its extension.
int DumpCommand(const QStringList &args)
{
    if (args.size() != 1)
        return ReportUsage(QLatin1String(DumpUsage));
    const QString &path = args.first();
    // Case is ignored, so "A.VQTY" is taken as a Test file; any other extension gets the usage
    // line.
    if (path.endsWith(QLatin1String(".vqty"), Qt::CaseInsensitive))
        return dumpTest(path);
    if (path.endsWith(QLatin1String(".vqry"), Qt::CaseInsensitive))
        return dumpAnswers(path);
    return ReportUsage(QLatin1String(DumpUsage));
}
