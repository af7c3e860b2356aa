/*
 * Joins the bytes of all outgoing items in order, ignoring events and timing.
 */
#include "SessionOutput.h"

QByteArray SessionOutput::bytes() const
{
    QByteArray all;
    for (const SessionItem &item : items) {
        if (const auto *outgoing = std::get_if<Outgoing>(&item))
            all += outgoing->bytes;
    }
    return all;
}
