// quizmark: authors and inspects the files of a Test (see README.md).
#include "CommandSupport.h"
#include "Commands.h"

#include <QCoreApplication>

namespace {

// Ties a command-line name to its function. A new command also needs its usage text added to
// allUsages, which does not read this table.
struct Command {
    const char *Name;
    int (*Run)(const QStringList &);
};

constexpr Command Commands[] = {
    {"compile", CompileCommand},
    {"dump", DumpCommand},
    {"score", ScoreCommand},
    {"seal", SealCommand},
    {"unseal", UnsealCommand},
    {"keygen", KeygenCommand},
    {"sign-update", SignUpdateCommand},
};

QString allUsages()
{
    // Seven spaces, the width of "usage: ", line the later usages up under the first.
    const QString indent = QStringLiteral("\n       ");
    return QLatin1String(CompileUsage) + indent + QLatin1String(DumpUsage) + indent +
           QLatin1String(ScoreUsage) + indent + QLatin1String(SealUsage) + indent +
           QLatin1String(UnsealUsage) + indent + QLatin1String(KeygenUsage) + indent +
           QLatin1String(SignUpdateUsage);
}

} // namespace

int main(int argc, char *argv[])
{
    // The application object lets the picture checks find Qt's image format plugins.
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    // Help is recognised just as the sole argument; "compile --help" goes to the compile command.
    if (args.size() == 1 &&
        (args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h"))) {
        WriteStandardOutput((QStringLiteral("usage: ") + allUsages() + QLatin1Char('\n')).toLocal8Bit());
        return ExitSuccess;
    }
    // takeFirst removes the name, so a command sees its own arguments from index 0. With no
    // arguments the name is empty, matches no entry and leads to the usage report.
    const QString name = args.isEmpty() ? QString() : args.takeFirst();
    for (const Command &command : Commands)
        if (name == QLatin1String(command.Name))
            return command.Run(args);
    return ReportUsage(allUsages());
}
