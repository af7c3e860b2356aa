// A hostile lookup service's reply: whatever the body and its Content-Type, the reading ends in one of
// the three outcomes, and only a checked address and port count as found.
//
// Input: the Content-Type value up to the first LF, then the body.
#include "FuzzCheck.h"
#include "remote/LookupReply.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype lf = input.indexOf('\n');
    const QByteArray contentType = lf < 0 ? QByteArray() : input.left(lf);
    const QByteArray body = lf < 0 ? input : input.mid(lf + 1);
    const LookupResult r = ParseLookupReply(body, contentType);
    check(r.TeacherCode.isEmpty());
    check(r.LookupMsg.size() <= MaxLookupMessageLength + 1);
    switch (r.Outcome) {
    case LookupOutcome::Found:
        check(r.LookupMsg == QLatin1String("OK"));
        check(IsDottedIPv4(r.LookupServerIP) && IsTcpPort(r.LookupServerPort));
        break;
    case LookupOutcome::ServiceMessage:
        check(r.LookupMsg != QLatin1String("OK") && !r.LookupMsg.trimmed().isEmpty());
        break;
    case LookupOutcome::Failed:
        break;
    }
    return 0;
}
