// What the remote access lookup found for a teacher's code, and the reading of the service's reply.
#pragma once

#include <QByteArray>
#include <QString>

enum class LookupOutcome {
    Found,          // the teacher's server, its address and port checked
    ServiceMessage, // the service answered with a message for the student
    Failed          // no usable answer: no network, an HTTP error, no reply in time, a reply not understood
};

struct LookupResult {
    LookupOutcome Outcome = LookupOutcome::Failed;
    QString TeacherCode; // the code the lookup was for
    QString LookupMsg;   // "OK", or the service's message, cut to MaxLookupMessageLength
    QString LookupServerIP;
    QString LookupServerPort;
    QString LookupTeacherName;
    QString LookupTeacherSurname;
};

// The longest service message shown; a longer one is cut there and ends in an ellipsis, so that it
// fits under the button.
inline constexpr qsizetype MaxLookupMessageLength = 300;

// Reads the reply body. contentType is the HTTP Content-Type value: its charset, when there is one,
// decodes the body; otherwise the XML declaration does (UTF-8 without one). Leaves TeacherCode empty.
LookupResult ParseLookupReply(const QByteArray &body, const QByteArray &contentType);

// Four decimal parts 0–255 joined by dots, nothing else.
bool IsDottedIPv4(const QString &text);
// A decimal TCP port 1–65535, nothing else.
bool IsTcpPort(const QString &text);
