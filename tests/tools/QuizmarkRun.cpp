/*
 * Runs the executable to its end and captures its exit code and output, then offers two ways to
 * look into JSON: a scan of the raw text, which keeps the written key order, and a path lookup in
 * parsed values.
 */
#include "QuizmarkRun.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>

#include <optional>

QuizmarkRun RunQuizmark(const QStringList &args, const QString &workingDir)
{
    QProcess process;
    process.setWorkingDirectory(workingDir);
    process.start(QStringLiteral(QUIZMARK_PATH), args);
    QuizmarkRun run;
    // A failed start, a timeout after 30 seconds or a crash gives the default result: exit code -1
    // and empty output.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.ExitCode = process.exitCode();
    run.Out = process.readAllStandardOutput();
    run.Err = process.readAllStandardError();
    return run;
}

QSet<QString> ObjectKeyOrders(const QByteArray &json)
{
    QSet<QString> orders;
    QList<std::optional<QStringList>> open; // an object's keys so far, or nothing for an array
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '"') {
            const qsizetype start = ++i;
            // An escape is skipped as a pair, so \" does not end the string.
            while (json[i] != '"')
                i += json[i] == '\\' ? 2 : 1;
            qsizetype next = i + 1;
            while (json[next] == ' ')
                ++next;
            // Only a string followed by a colon is a key; string values are passed over.
            if (json[next] == ':' && !open.isEmpty() && open.last())
                open.last()->append(QString::fromUtf8(json.mid(start, i - start)));
        } else if (c == '{' || c == '[') {
            open.append(c == '{' ? std::optional<QStringList>(QStringList()) : std::nullopt);
        } else if ((c == '}' || c == ']') && !open.isEmpty()) {
            // Inner objects close first: {"a":1,"b":{"c":2}} inserts "c", then "a,b".
            if (const std::optional<QStringList> keys = open.takeLast())
                orders.insert(keys->join(QLatin1Char(',')));
        }
    }
    return orders;
}

QJsonValue ValueAt(const QJsonValue &root, const QString &path)
{
    QJsonValue v = root;
    for (const QString &step : path.split(QLatin1Char('/'))) {
        bool isIndex = false;
        const int index = step.toInt(&isIndex);
        // A numeric step always indexes an array. A missing step gives Undefined, which the
        // remaining steps carry through.
        v = isIndex ? v.toArray().at(index) : v.toObject().value(step);
    }
    return v;
}
