/*
 * Fills a FaultPlan from the parsed command line and stops at the first option that is wrong. The
 * switches are copied first, then the numbers are read through a table of options, ranges and
 * targets, and last come the two texts. An empty string means success at each step, and the next
 * step runs only after it. When an error comes back, the plan may already be filled in part.
 */
#include "FaultOptions.h"

#include "AnswerStore.h"
#include "TeacherSession.h"

#include <QCommandLineParser>

namespace {

// One minute at most between two bytes; a held-back reply may wait ten.
constexpr qint64 MaxTrickleMs = 60 * 1000;
constexpr qint64 MaxDelayMs = 10 * 60 * 1000;
constexpr qint64 MaxGarbageLines = 1000;

// Empty when the option is absent, or a whole number from min to max (then in value); otherwise what is
// wrong with it.
QString readWhole(const QCommandLineParser &parser, const QCommandLineOption &option, qint64 min, qint64 max,
                  std::optional<qint64> &value)
{
    if (!parser.isSet(option))
        return {};
    bool ok = false;
    const qint64 number = parser.value(option).toLongLong(&ok);
    // An empty value, a text such as 5x and a number too large for 64 bits all clear ok, so they
    // get the same message as a number out of range.
    if (!ok || number < min || number > max)
        return QStringLiteral("--%1 needs a whole number from %2 to %3, not \"%4\"")
            .arg(option.names().constFirst(), QString::number(min), QString::number(max),
                 parser.value(option));
    value = number;
    return {};
}

} // namespace

// A new option has to be listed here as well as read below, or the parser does not know it.
QList<QCommandLineOption> FaultOptions::options() const
{
    return {m_silent,       m_refuse,       m_closeInTest, m_closeInAnswers, m_trickleTest,
            m_garbageLines, m_overlongLine, m_lateStop,    m_lateClear,      m_lateRecansw,
            m_earlyRecansw, m_badTestSize,  m_secondTest};
}

QString FaultOptions::read(const QCommandLineParser &parser, FaultPlan &plan) const
{
    plan.silent = parser.isSet(m_silent);
    plan.refuseConnections = parser.isSet(m_refuse);
    plan.overlongLine = parser.isSet(m_overlongLine);
    plan.earlyRecansw = parser.isSet(m_earlyRecansw);
    if (const QString error = readWholes(parser, plan); !error.isEmpty())
        return error;
    return readTexts(parser, plan);
}

QString FaultOptions::readWholes(const QCommandLineParser &parser, FaultPlan &plan) const
{
    std::optional<qint64> trickle, garbage, lateStop, lateClear, lateRecansw;
    // The rows hold references, so each value lands directly in its target. The two byte counts go
    // straight into the plan, where 0 must stay distinct from absent; the others pass through
    // locals, as their plan fields are plain numbers. The first bad row is the one reported.
    const struct {
        const QCommandLineOption &option;
        qint64 min, max;
        std::optional<qint64> &value;
    } wholes[] = {{m_closeInTest, 0, TeacherSession::MaxTestBytes, plan.closeInTestBytes},
                  {m_closeInAnswers, 0, TeacherSession::MaxAnswersBytes, plan.closeInAnswersBytes},
                  {m_trickleTest, 1, MaxTrickleMs, trickle},
                  {m_garbageLines, 1, MaxGarbageLines, garbage},
                  {m_lateStop, 0, MaxDelayMs, lateStop},
                  {m_lateClear, 0, MaxDelayMs, lateClear},
                  {m_lateRecansw, 0, MaxDelayMs, lateRecansw}};
    for (const auto &whole : wholes) {
        if (const QString error = readWhole(parser, whole.option, whole.min, whole.max, whole.value);
            !error.isEmpty())
            return error;
    }
    plan.trickleTestMs = trickle.value_or(0);
    // The limit of 1000 lines keeps this within an int.
    plan.garbageLines = int(garbage.value_or(0));
    plan.lateStopMs = lateStop.value_or(0);
    plan.lateClearMs = lateClear.value_or(0);
    plan.lateRecanswMs = lateRecansw.value_or(0);
    return {};
}

QString FaultOptions::readTexts(const QCommandLineParser &parser, FaultPlan &plan) const
{
    if (parser.isSet(m_badTestSize)) {
        plan.badTestSize = parser.value(m_badTestSize);
        // The text becomes part of a reply line, which a line break would cut in two.
        if (plan.badTestSize->contains(QLatin1Char('\n')) || plan.badTestSize->contains(QLatin1Char('\r')))
            return QStringLiteral("--bad-test-size needs a text on one line");
    }
    // Empty when the option is absent, which is no error; an empty value given explicitly fails
    // the check below.
    plan.secondTestCode = parser.value(m_secondTest);
    if (parser.isSet(m_secondTest) && !IsTestCode(plan.secondTestCode))
        return QStringLiteral("--second-test needs eight hexadecimal digits, not \"%1\"")
            .arg(plan.secondTestCode);
    return {};
}
