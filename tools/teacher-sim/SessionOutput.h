// What a connection's session hands to the connection: events to print, and bytes to send in order, each
// possibly held back or trickled.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <variant>

// One thing worth printing: a kind ("RECV", "SEND", "STORED", "REFUSED", "CLOSE", "FAULT") and its text.
struct SessionEvent {
    QString kind;
    QString text;
};

// Bytes to send once every earlier write of the connection has gone out.
struct Outgoing {
    QByteArray bytes;
    QList<SessionEvent> events; // printed as the bytes start to go out
    qint64 delayMs = 0;         // held back this long, counted from when the session decided to send them
    qint64 byteIntervalMs = 0;  // 0: all at once; otherwise one byte each time this much has passed
};

// In order: an event to print at once, or bytes to send.
using SessionItem = std::variant<SessionEvent, Outgoing>;

struct SessionOutput {
    QList<SessionItem> items;
    bool close = false; // close the connection once every write has gone out

    QByteArray bytes() const; // everything to send, in order
};
