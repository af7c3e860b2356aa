// The command-line options that choose the faults of a FaultPlan.
#pragma once

#include "FaultPlan.h"

#include <QCommandLineOption>
#include <QList>

class QCommandLineParser;

// Keeps one option object per fault, used both to declare it to the parser and to ask for its
// value, so its name is written once. An option with a third text takes a value; the others are
// switches.
class FaultOptions
{
public:
    // The parser needs these added, and the command line parsed, before read is called.
    QList<QCommandLineOption> options() const;
    // Empty when every fault option given is sound, otherwise what is wrong with it.
    QString read(const QCommandLineParser &parser, FaultPlan &plan) const;

private:
    // An absent byte count leaves its plan field as it was; the other absent numbers are set to 0.
    QString readWholes(const QCommandLineParser &parser, FaultPlan &plan) const;
    // An absent size text leaves its field as it was, while an absent second code makes its field
    // empty.
    QString readTexts(const QCommandLineParser &parser, FaultPlan &plan) const;

    QCommandLineOption m_silent{
        QStringLiteral("silent-after-greeting"),
        QStringLiteral("Fault: read and print every line, answer none (not even CONN).")};
    QCommandLineOption m_refuse{QStringLiteral("refuse-connections"),
                                QStringLiteral("Fault: close every connection as soon as it is accepted.")};
    // 0 is accepted and is not the same as leaving the option out; the upper limit is the
    // session's own for a Test.
    QCommandLineOption m_closeInTest{
        QStringLiteral("close-in-test"),
        QStringLiteral("Fault: send a Test's reply line and its first BYTES bytes, then close."),
        QStringLiteral("BYTES")};
    QCommandLineOption m_closeInAnswers{
        QStringLiteral("close-in-answers"),
        QStringLiteral(
            "Fault: close once BYTES bytes of an answers file came (after its count); store nothing."),
        QStringLiteral("BYTES")};
    // From 1 to 60000, as 0 means off in the plan. At 100 ms, a Test of 600 bytes takes about a
    // minute.
    QCommandLineOption m_trickleTest{
        QStringLiteral("trickle-test"),
        QStringLiteral("Fault: send the Test's bytes one every MS milliseconds (its reply line at once)."),
        QStringLiteral("MS")};
    // From 1 to 1000; 0 is refused rather than taken as off.
    QCommandLineOption m_garbageLines{
        QStringLiteral("garbage-lines"),
        QStringLiteral("Fault: N lines of printable garbage before every line sent."), QStringLiteral("N")};
    QCommandLineOption m_overlongLine{
        QStringLiteral("overlong-line"),
        QStringLiteral("Fault: a line of 20000 bytes before every line sent (the client takes 16384).")};
    // From 0 to 600000; here 0 gives the same plan as leaving the option out, and so it does for
    // the two delays below.
    QCommandLineOption m_lateStop{QStringLiteral("late-stop"),
                                  QStringLiteral("Fault: the reply to STOP goes out MS milliseconds late."),
                                  QStringLiteral("MS")};
    QCommandLineOption m_lateClear{QStringLiteral("late-clear"),
                                   QStringLiteral("Fault: the reply to CLEAR goes out MS milliseconds late."),
                                   QStringLiteral("MS")};
    QCommandLineOption m_lateRecansw{
        QStringLiteral("late-recansw"),
        QStringLiteral("Fault: the reply to an answers file goes out MS milliseconds late."),
        QStringLiteral("MS")};
    QCommandLineOption m_earlyRecansw{
        QStringLiteral("early-recansw"),
        QStringLiteral(
            "Fault: RECANSW right after every greeting reply; every answers file refused (ERROR).")};
    // Need not be a number: even an empty text is taken, and only line breaks are refused.
    QCommandLineOption m_badTestSize{
        QStringLiteral("bad-test-size"),
        QStringLiteral("Fault: the first Test request gets X#TEXT#CODE, then the Test's real bytes."),
        QStringLiteral("TEXT")};
    QCommandLineOption m_secondTest{
        QStringLiteral("second-test"),
        QStringLiteral("Fault: after READYTEST, TESTDISP every second; ASKTEST then gets the Test as CODE."),
        QStringLiteral("CODE")};
};
