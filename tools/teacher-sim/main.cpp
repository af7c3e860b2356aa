// teacher-sim: a teacher's server for demos and tests; hands out one Test to many clients at once, prints
// every line it receives and keeps every answers file it is sent.
#include "HttpResponder.h"
#include "LookupService.h"
#include "QuitOnSignal.h"
#include "SimOptions.h"
#include "TeacherServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <memory>

namespace {

// A bad command line ends with 2, so a calling script can tell it from a failure at run time,
// which ends with 1.
enum ExitCode { ExitSuccess = 0, ExitFailure = 1, ExitUsage = 2 };

void printLine(FILE *stream, const QString &line)
{
    // The temporary byte array lives until the end of this statement, so the pointer stays valid
    // while fputs reads it.
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stream);
    // Output that goes to a pipe or a file is buffered in blocks; flushing after each line lets a
    // reader follow the run as it happens.
    std::fflush(stream);
}

// Hands the code back so that main can report a problem and leave in one return statement.
int fail(const QString &message, int code = ExitFailure)
{
    printLine(stderr, QStringLiteral("teacher-sim: ") + message);
    return code;
}

// Returns an empty string on success and the reason otherwise. The caller may use bytes only after
// an empty result, since a failed read can leave part of the file in it.
QString readTest(const QString &path, QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read the Test file %1: %2").arg(path, file.errorString());
    // Checked before readAll so that an oversized file is not loaded into memory; a file of
    // exactly MaxTestBytes still passes.
    if (file.size() > TeacherSession::MaxTestBytes)
        return QStringLiteral("the Test file %1 is larger than %2 bytes")
            .arg(path)
            .arg(TeacherSession::MaxTestBytes);
    bytes = file.readAll();
    // readAll has no error result of its own, so a read that broke off shows only in the file's
    // error state.
    if (file.error() != QFileDevice::NoError)
        return QStringLiteral("cannot read the Test file %1: %2").arg(path, file.errorString());
    return {};
}

// The lookup service, when asked for, leading the teacher code to the server's own address and port;
// empty with the reason in error when it cannot listen.
std::unique_ptr<HttpResponder> startLookupService(const SimOptions &options, quint16 serverPort,
                                                  QString &error)
{
    const LookupServiceConfig config{options.teacherCode, options.listenAddress.toString(), serverPort};
    // The handler outlives this function, so it keeps its own copy of config instead of a
    // reference to the local.
    auto responder = std::make_unique<HttpResponder>([config](const HttpRequest &request) {
        const HttpResponse response = LookupServiceReply(config, request);
        printLine(stdout, QStringLiteral("LOOKUP %1 %2 -> %3")
                              .arg(QString::fromLatin1(request.target), QString::fromUtf8(request.body))
                              .arg(response.status));
        return response;
    });
    if (responder->listen(options.listenAddress, options.lookupPort))
        return responder;
    // The reason is copied out here because the responder is destroyed when the function returns.
    error = QStringLiteral("cannot serve the lookup on %1: %2")
                .arg(EndpointText(options.listenAddress, options.lookupPort), responder->errorString());
    return nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    SimOptions options;
    const ParseResult parsed = ParseSimOptions(QCoreApplication::arguments(), options);
    if (parsed.outcome == ParseOutcome::Help) {
        printLine(stdout, parsed.text);
        return ExitSuccess;
    }
    if (parsed.outcome == ParseOutcome::Error)
        return fail(parsed.text + QStringLiteral(" (see --help)"), ExitUsage);

    QByteArray testBytes;
    // The Test is read and the answers folder is created before the server listens, so a bad path
    // ends the program before a client can connect.
    if (const QString error = readTest(options.testPath, testBytes); !error.isEmpty())
        return fail(error);
    if (!QDir().mkpath(options.answersFolder))
        return fail(QStringLiteral("cannot create the answers folder %1").arg(options.answersFolder));

    // The countdown starts here, and the copy in the lambda below keeps the same deadline. With
    // 5000 the lambda returns false for about five seconds and true from then on; with 0 it
    // returns true from the first call.
    const QDeadlineTimer available(options.testdispAfterMs);
    TeacherContext context{{testBytes, options.testCode},
                           AnswerStore(options.answersFolder),
                           options.denyStop,
                           options.denyClear,
                           [available] { return available.hasExpired(); },
                           options.faults};
    TeacherServer server(context, [](const QString &line) { printLine(stdout, line); });
    if (!server.listen(options.listenAddress, options.port)) {
        return fail(QStringLiteral("cannot listen on %1: %2")
                        .arg(EndpointText(options.listenAddress, options.port), server.errorString()));
    }
    std::unique_ptr<HttpResponder> lookup;
    if (options.lookupService) {
        QString error;
        // Started only after the server listens, because the reply carries the port taken from
        // server.port().
        if (!(lookup = startLookupService(options, server.port(), error)))
            return fail(error);
    }
    // Handlers are in place before the listening line is printed, so a script that waits for that
    // line can send SIGINT or SIGTERM at once.
    if (!QuitOnSignals())
        return fail(QStringLiteral("cannot catch SIGINT and SIGTERM"));
    printLine(stdout, QStringLiteral("teacher-sim: Test %1 (%2 bytes) as %3, answers into %4")
                          .arg(options.testPath)
                          .arg(testBytes.size())
                          .arg(options.testCode, QDir(options.answersFolder).absolutePath()));
    printLine(stdout, QStringLiteral("teacher-sim: listening on ") + server.endpoint());
    if (lookup)
        printLine(stdout, QStringLiteral("teacher-sim: lookup service on http://%1 for teacher code %2")
                              .arg(EndpointText(options.listenAddress, lookup->port()), options.teacherCode));
    // Blocks until the application quits; lookup and then server are destroyed after the last
    // message, in reverse order of declaration.
    const int code = app.exec();
    printLine(stdout, QStringLiteral("teacher-sim: stopped"));
    return code;
}
