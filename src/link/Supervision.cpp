/*
 * Decides from two flags alone whether a keep-alive is due.
 */
#include "link/Supervision.h"

bool KeepAliveDue(bool noServerSession, bool serverTestReceived)
{
    return !noServerSession && serverTestReceived;
}
