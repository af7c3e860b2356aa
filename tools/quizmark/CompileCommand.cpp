/*
 * Compiles a JSON Test source into a binary Test file. The source is read and compiled into a
 * model in memory, and the output is opened only once that has succeeded, so a faulty source
 * leaves an existing output file alone.
 */
#include "Commands.h"

#include "CommandSupport.h"
#include "TestSource.h"
#include "quiz/TestWriter.h"

#include <QFileInfo>
#include <QSaveFile>

#include <memory>

namespace {

// SOURCE -o FILE, the option before or after the source.
bool parseArguments(const QStringList &args, QString &source, QString &output)
{
    if (args.size() != 3)
        return false;
    // With "-o out src" the option is at 0 and the source at 2; with "src -o out" it is at 1 and
    // the source at 0. At 2 no file name would follow it, so that is refused.
    const qsizetype option = args.indexOf(QStringLiteral("-o"));
    if (option != 0 && option != 1)
        return false;
    output = args[option + 1];
    source = args[option == 0 ? 2 : 0];
    return true;
}

int writeTestFile(const QString &path, const QByteArray &bytes)
{
    // QSaveFile replaces the target only at commit(), so a failed write keeps the old file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return ReportFailure(path, file.errorString());
    return ExitSuccess;
}

} // namespace

int CompileCommand(const QStringList &args)
{
    QString source;
    QString output;
    if (!parseArguments(args, source, output))
        return ReportUsage(QLatin1String(CompileUsage));
    QByteArray json;
    if (!ReadWholeFile(source, json))
        return ExitUnreadable;
    auto model = std::make_unique<TestModel>();
    ResetTestModel(*model);
    SourceError error;
    if (!CompileTestSource(json, QFileInfo(source).absolutePath(), *model, &error))
        return ReportFailure(source, error.describe());
    return writeTestFile(output, WriteTestFile(*model));
}
