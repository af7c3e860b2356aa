// Lines a faulty server sends before each of its lines: printable garbage, and a line too long for the
// client.
#pragma once

#include "FaultPlan.h"
#include "SessionOutput.h"

// Longer than any line the client accepts (16384 bytes).
constexpr qsizetype OverlongLineBytes = 20000;

// "GARBAGE#<number>#" and lower-case letters that follow from the number, so a run repeats exactly. It is
// none of the protocol's words.
QByteArray GarbageLine(int number);

// OverlongLineBytes printable bytes, without a line end.
QByteArray OverlongLine();

// The line (CR LF added) preceded by the noise the plan asks for, printed as shown. garbageSent counts the
// connection's garbage lines, which are numbered from 1.
Outgoing LineWithNoise(const FaultPlan &plan, int &garbageSent, const QByteArray &line, const QString &shown);
