/*
 * Builds the noise and the real line as one Outgoing, so they leave in a fixed order: garbage
 * lines, the overlong line, then the line itself. Events are added in the same order as the bytes
 * they describe.
 */
#include "NoiseLines.h"

namespace {

constexpr int GarbageLetters = 12;
constexpr qsizetype ShownOverlongBytes = 24;

const QString Fault = QStringLiteral("FAULT");
const QString Send = QStringLiteral("SEND");

} // namespace

QByteArray GarbageLine(int number)
{
    QByteArray line = "GARBAGE#" + QByteArray::number(number) + '#';
    // A linear congruential sequence seeded by the number: varied letters, the same on every run.
    quint32 state = quint32(number) * 2654435761u;
    for (int i = 0; i < GarbageLetters; ++i) {
        state = state * 1664525u + 1013904223u;
        // The top eight bits pick the letter, because the low bits of such a sequence repeat after
        // a short period. A top byte of 200 gives 200 % 26 = 18, the letter s.
        line += char('a' + (state >> 24) % 26);
    }
    return line;
}

QByteArray OverlongLine()
{
    const QByteArray head = "OVERLONG#";
    // The head counts towards the total: 9 bytes of it and 19991 of filler make 20000.
    return head + QByteArray(OverlongLineBytes - head.size(), 'x');
}

Outgoing LineWithNoise(const FaultPlan &plan, int &garbageSent, const QByteArray &line, const QString &shown)
{
    Outgoing out;
    if (plan.garbageLines > 0)
        out.events.append({Fault, QStringLiteral("%1 garbage line(s) first").arg(plan.garbageLines)});
    for (int i = 0; i < plan.garbageLines; ++i) {
        // The caller's counter is raised before use, so numbering starts at 1 and runs on across
        // calls.
        const QByteArray garbage = GarbageLine(++garbageSent);
        out.bytes += garbage + "\r\n";
        out.events.append({Send, QString::fromLatin1(garbage)});
    }
    if (plan.overlongLine) {
        const QByteArray overlong = OverlongLine();
        out.bytes += overlong + "\r\n";
        out.events.append({Fault, QStringLiteral("a line of %1 bytes first").arg(overlong.size())});
        out.events.append({Send, QString::fromLatin1(overlong.left(ShownOverlongBytes)) +
                                     QStringLiteral("… (%1 bytes)").arg(overlong.size())});
    }
    out.bytes += line + "\r\n";
    out.events.append({Send, shown});
    return out;
}
