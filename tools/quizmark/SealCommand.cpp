/*
 * Seals or unseals the single text given as argument, both with DefaultCipherKey, so what one
 * command prints can be given to the other. Results go to standard output with a line feed added,
 * failures to standard error.
 */
#include "Commands.h"

#include "CommandSupport.h"
#include "codec/Seal.h"

int SealCommand(const QStringList &args)
{
    if (args.size() != 1)
        return ReportUsage(QLatin1String(SealUsage));
    const QString sealed = SealText(args.first(), DefaultCipherKey());
    if (sealed.isEmpty())
        return ReportFailure(QStringLiteral("seal"), QStringLiteral("the cipher is not available"));
    WriteStandardOutput(sealed.toUtf8() + '\n');
    return ExitSuccess;
}

int UnsealCommand(const QStringList &args)
{
    if (args.size() != 1)
        return ReportUsage(QLatin1String(UnsealUsage));
    QString text;
    QString error;
    if (!UnsealText(args.first(), DefaultCipherKey(), text, &error))
        return ReportFailure(QStringLiteral("unseal"), error);
    WriteStandardOutput(text.toUtf8() + '\n');
    return ExitSuccess;
}
