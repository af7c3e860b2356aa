// The network faults teacher-sim can play on purpose, so a client's handling of each can be tried against
// it; every one is off by default and any may be combined.
#pragma once

#include <QString>

#include <optional>

struct FaultPlan {
    bool silent = false;                       // every line is read and printed, none is answered
    bool refuseConnections = false;            // every connection is closed as soon as it is accepted
    std::optional<qint64> closeInTestBytes;    // a Test goes out only this far, then the connection closes
    std::optional<qint64> closeInAnswersBytes; // the connection closes once this much of an answers file came
    qint64 trickleTestMs = 0;                  // the Test's bytes one at a time, this far apart; 0: at once
    int garbageLines = 0;                      // lines of garbage before every line sent
    bool overlongLine = false;                 // a line too long for the client before every line sent
    qint64 lateStopMs = 0;                     // the replies to STOP, CLEAR and an answers file held back
    qint64 lateClearMs = 0;
    qint64 lateRecanswMs = 0;
    bool earlyRecansw = false; // RECANSW right after every greeting reply; every answers file refused
    std::optional<QString> badTestSize; // the size field of the first Test reply of the whole server
    QString secondTestCode; // after READYTEST: TESTDISP every second, the Test again under this code
};
