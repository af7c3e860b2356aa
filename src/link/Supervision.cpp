#include "Supervision.h"

quint8 ProgressPercent(int closedCount, int questionCount)
{
    if (questionCount <= 0 || closedCount <= 0)
        return 0;
    const int scaled = qMin(closedCount, questionCount) * 100;
    int percent = scaled / questionCount;
    const int twiceRest = 2 * (scaled % questionCount);
    if (twiceRest > questionCount || (twiceRest == questionCount && percent % 2 == 1))
        ++percent;
    return quint8(percent);
}

bool KeepAliveDue(bool noServerSession, bool serverTestReceived)
{
    return !noServerSession && serverTestReceived;
}
