// The command line of teacher-sim.
#pragma once

#include "FaultPlan.h"

#include <QHostAddress>
#include <QString>
#include <QStringList>

struct SimOptions {
    QString testPath;
    QString testCode;
    QHostAddress listenAddress{QHostAddress::LocalHost};
    quint16 port = 6573;
    QString answersFolder = QStringLiteral("answers");
    bool denyStop = false;
    bool denyClear = false;
    qint64 testdispAfterMs = 0;
    // The remote access lookup service, when asked for: its port (0 takes a free one) and the one
    // teacher code it knows.
    bool lookupService = false;
    quint16 lookupPort = 0;
    QString teacherCode;
    FaultPlan faults;
};

enum class ParseOutcome { Run, Help, Error };

struct ParseResult {
    ParseOutcome outcome = ParseOutcome::Run;
    QString text; // the help text, or what is wrong
};

// arguments as QCoreApplication::arguments() gives them, program name first.
ParseResult ParseSimOptions(const QStringList &arguments, SimOptions &options);
