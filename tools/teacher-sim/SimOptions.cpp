/*
 * Turns the command line into SimOptions, or into a help text or an error message.
 * ParseSimOptions() lets Qt split the arguments, handles help, then has readValues() check and
 * store each value; the lookup pair and the fault options are read last. The helpers return an
 * empty string for success, and the first message that is not empty ends the reading. Options may
 * by then be partly filled, so they are to be used only when the outcome is Run.
 */
#include "SimOptions.h"

#include "AnswerStore.h"
#include "FaultOptions.h"

#include <QCommandLineParser>

namespace {

// Keeps the option objects beside the parser, so that the same object both registers an option and
// later reads its value. Members are initialised before the constructor body runs, so the options
// are complete when they are added.
struct Parser {
    QCommandLineParser parser;
    QCommandLineOption test{QStringLiteral("test"), QStringLiteral("Test file to hand out."),
                            QStringLiteral("FILE.vqty")};
    QCommandLineOption code{QStringLiteral("code"),
                            QStringLiteral("Test code, eight hexadecimal digits, sent as given."),
                            QStringLiteral("CODE")};
    QCommandLineOption listen{QStringLiteral("listen"), QStringLiteral("Address to listen on (127.0.0.1)."),
                              QStringLiteral("ADDRESS"), QStringLiteral("127.0.0.1")};
    QCommandLineOption port{QStringLiteral("port"), QStringLiteral("TCP port (6573); 0 takes a free one."),
                            QStringLiteral("PORT"), QStringLiteral("6573")};
    QCommandLineOption answers{QStringLiteral("answers"),
                               QStringLiteral("Folder of the answers files received (answers)."),
                               QStringLiteral("DIR"), QStringLiteral("answers")};
    QCommandLineOption denyStop{QStringLiteral("deny-stop"),
                                QStringLiteral("Refuse leave to close (NOSTOP).")};
    QCommandLineOption denyClear{QStringLiteral("deny-clear"),
                                 QStringLiteral("Refuse leave to delete the Test files (NOCLEAR).")};
    QCommandLineOption testdispAfter{QStringLiteral("testdisp-after"),
                                     QStringLiteral("Seconds after start before the Test is available (0)."),
                                     QStringLiteral("SECONDS"), QStringLiteral("0")};
    QCommandLineOption lookupPort{
        QStringLiteral("lookup-port"),
        QStringLiteral("Also serve the remote access lookup on the listen address at "
                       "this port; 0 takes a free one."),
        QStringLiteral("PORT")};
    QCommandLineOption teacherCode{QStringLiteral("teacher-code"),
                                   QStringLiteral("The teacher code the lookup knows (with --lookup-port)."),
                                   QStringLiteral("CODE")};
    FaultOptions faults;

    Parser()
    {
        parser.setApplicationDescription(QStringLiteral("A teacher's server for demos and tests."));
        parser.addHelpOption();
        parser.addOptions(
            {test, code, listen, port, answers, denyStop, denyClear, testdispAfter, lookupPort, teacherCode});
        parser.addOptions(faults.options());
    }
};

// Empty when the option's value is a port 0–65535, otherwise what is wrong with it.
QString readPort(const QCommandLineParser &parser, const QCommandLineOption &option, quint16 &port)
{
    bool ok = false;
    const uint value = parser.value(option).toUInt(&ok);
    // toUInt fails on an empty text, a sign of minus or letters, and the second test catches
    // numbers such as 70000 that would wrap in 16 bits. The port is written only after both have
    // passed.
    if (!ok || value > 65535)
        return QStringLiteral("--%1 needs a number from 0 to 65535, not \"%2\"")
            .arg(option.names().constFirst(), parser.value(option));
    port = quint16(value);
    return {};
}

// Empty when the lookup options are sound (both or neither), otherwise what is wrong with them.
QString readLookup(const Parser &p, SimOptions &options)
{
    options.lookupService = p.parser.isSet(p.lookupPort);
    // Both flags must be equal: both set turns the lookup on, both absent leaves it off, and one
    // alone is an error.
    if (options.lookupService != p.parser.isSet(p.teacherCode))
        return QStringLiteral("--lookup-port and --teacher-code go together");
    // Trimming comes before the test for an empty code, so a code made only of spaces is refused.
    options.teacherCode = p.parser.value(p.teacherCode).trimmed();
    if (options.lookupService && options.teacherCode.isEmpty())
        return QStringLiteral("--teacher-code needs a code");
    // Without the lookup its port is not parsed and keeps the value it had.
    return options.lookupService ? readPort(p.parser, p.lookupPort, options.lookupPort) : QString();
}

// Empty when the values are sound, otherwise what is wrong with them.
QString readValues(const Parser &p, SimOptions &options)
{
    const QCommandLineParser &parser = p.parser;
    if (!parser.positionalArguments().isEmpty())
        return QStringLiteral("unexpected argument: ") + parser.positionalArguments().first();
    if (!parser.isSet(p.test))
        return QStringLiteral("--test FILE.vqty is required");
    options.testPath = parser.value(p.test);
    options.testCode = parser.value(p.code);
    // Without --code the value is an empty string, which goes through this same check, so the
    // option needs no isSet test of its own.
    if (!IsTestCode(options.testCode))
        return QStringLiteral("--code needs eight hexadecimal digits, not \"%1\"").arg(options.testCode);
    if (!options.listenAddress.setAddress(parser.value(p.listen)))
        return QStringLiteral("--listen needs an IP address, not \"%1\"").arg(parser.value(p.listen));
    if (const QString error = readPort(parser, p.port, options.port); !error.isEmpty())
        return error;
    bool ok = false;
    const double seconds = parser.value(p.testdispAfter).toDouble(&ok);
    // Written as !(seconds >= 0) so that NaN is refused as well: every comparison with NaN is
    // false, and seconds < 0 would let it through to the integer conversion below.
    if (!ok || !(seconds >= 0) || seconds > 86400)
        return QStringLiteral("--testdisp-after needs seconds from 0 to 86400, not \"%1\"")
            .arg(parser.value(p.testdispAfter));
    // Fractions of a second count, and what is finer than a millisecond is cut off: 1.5 becomes
    // 1500, 0.0005 becomes 0.
    options.testdispAfterMs = qint64(seconds * 1000);
    options.answersFolder = parser.value(p.answers);
    options.denyStop = parser.isSet(p.denyStop);
    options.denyClear = parser.isSet(p.denyClear);
    if (const QString error = readLookup(p, options); !error.isEmpty())
        return error;
    return p.faults.read(parser, options.faults);
}

} // namespace

ParseResult ParseSimOptions(const QStringList &arguments, SimOptions &options)
{
    Parser p;
    // parse() only reports an error, where process() would print it and end the program itself;
    // this way the caller decides.
    if (!p.parser.parse(arguments))
        return {ParseOutcome::Error, p.parser.errorText()};
    // Help is looked at before the values are checked, so --help works without --test and --code.
    // An unknown option beside it is still an error, as parse() has failed by then.
    if (p.parser.isSet(QStringLiteral("help")) || p.parser.isSet(QStringLiteral("help-all")))
        return {ParseOutcome::Help, p.parser.helpText()};
    const QString error = readValues(p, options);
    if (!error.isEmpty())
        return {ParseOutcome::Error, error};
    // The default ParseResult is Run with an empty text.
    return {};
}
