/*
 * Works out a run's next question, time used and displayed figures from the records and timing
 * passed in, keeping no state of its own. TimedEntry picks the record that a second is charged to,
 * and AccountSecond is the one function here that changes a record. PassedNotice compares the time
 * left before and after that change, so its caller has to keep the earlier elapsed value.
 */
#include "quiz/RunRules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

int NextOpenSlot(const QuestionStates &states, int questionCount)
{
    for (int i = 1; i <= questionCount; ++i)
        if (!states[i].Closed)
            return i;
    return 0;
}

int StartSlot(const QuestionStates &states, int questionCount, int startSlot)
{
    // A slot within the range is taken even when it is already closed; only a number outside it
    // falls back to the search.
    return startSlot >= 1 && startSlot <= questionCount ? startSlot : NextOpenSlot(states, questionCount);
}

int ClosedQuestionCount(const QuestionStates &states, int questionCount)
{
    // Entry 0 is the whole Test, so at most size - 1 entries can be counted; the clamp keeps the
    // range inside the array.
    const int n = std::clamp(questionCount, 0, int(states.size()) - 1);
    return int(std::count_if(states.begin() + 1, states.begin() + 1 + n,
                             [](const QuestionState &entry) { return entry.Closed != 0; }));
}

int TimedEntry(const Timing &timing, int currentQuestion)
{
    return timing.WholeTestTiming ? 0 : currentQuestion;
}

TickOutcome AccountSecond(QuestionStates &states, const Timing &timing, int currentQuestion)
{
    QuestionState &entry = states[TimedEntry(timing, currentQuestion)];
    // Stops adding where another second would overflow the 32-bit counter.
    if (entry.ElapsedMs <= std::numeric_limits<qint32>::max() - 1000)
        entry.ElapsedMs += 1000;
    TickOutcome outcome;
    // Reaching the limit is not yet over: with 30,000 ms, the tick to 30,000 leaves Expired false
    // and the tick to 31,000 sets it.
    outcome.Expired = entry.ElapsedMs > entry.LimitMs;
    outcome.LastMinute = timing.WholeTestTiming && qint64(entry.LimitMs) - entry.ElapsedMs < 60001;
    return outcome;
}

qint64 QuestionWarningMs(const QuestionState &entry)
{
    // A limit of 120,000 ms warns at 24,000 left; one of 30,000 would give 6,000 and is raised to
    // 10,000.
    return std::max<qint64>(entry.LimitMs / 5, 10000);
}

bool InQuestionWarning(const QuestionState &entry)
{
    return qint64(entry.LimitMs) - entry.ElapsedMs <= QuestionWarningMs(entry);
}

TimeNotice PassedNotice(const QuestionState &entry, qint32 elapsedBeforeMs, bool wholeTest)
{
    const qint64 leftBefore = qint64(entry.LimitMs) - elapsedBeforeMs;
    const qint64 leftAfter = qint64(entry.LimitMs) - entry.ElapsedMs;
    const auto passes = [&](qint64 threshold) {
        // True for the one step that crosses the threshold: with a limit of 600,000, going from
        // 299,000 to 300,000 elapsed takes the time left from 301,000 to 300,000.
        return threshold < entry.LimitMs && leftBefore > threshold && leftAfter <= threshold;
    };
    if (!wholeTest)
        return passes(QuestionWarningMs(entry)) ? TimeNotice::QuestionEnding : TimeNotice::None;
    if (passes(60000))
        return TimeNotice::OneMinute;
    return passes(300000) ? TimeNotice::FiveMinutes : TimeNotice::None;
}

HoursMinutesSeconds SplitSeconds(int seconds)
{
    // Widened before taking the absolute value, since the lowest int has no positive counterpart
    // in 32 bits. 3725 gives 1, 2 and 5.
    const qint64 s = std::llabs(qint64(seconds));
    return {quint8(s / 3600), quint8((s % 3600) / 60), quint8(s % 60)};
}

QString TimeLeftClock(const QuestionState &entry, bool wholeTest)
{
    const int left = int((qint64(entry.LimitMs) - entry.ElapsedMs) / 1000);
    const HoursMinutesSeconds t = SplitSeconds(left);
    const auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    if (wholeTest)
        return QString::number(t.Hours) + QLatin1Char(':') + two(t.Minutes) + QLatin1Char(':') +
               two(t.Seconds);
    return two(t.Minutes) + QLatin1Char(':') + two(t.Seconds);
}

int TimeBarValue(const QuestionState &entry, int maximum)
{
    if (entry.LimitMs <= 0)
        return maximum; // no time at all: the bar is full
    const double share = double(entry.ElapsedMs) / entry.LimitMs * maximum;
    return int(std::nearbyint(std::min(share, double(maximum)))); // the default rounding mode: halves to even
}

int ProgressPercent(int closedCount, int questionCount)
{
    if (questionCount <= 0)
        return 0;
    // In whole numbers: in floating point 23 / 40 × 100 comes out just below 57.5 and would round down.
    const int scaled = closedCount * 100;
    // 23 of 40 gives 57 with rest 20, an exact half, and odd 57 goes up to 58; 1 of 8 gives 12
    // with rest 4, and even 12 stays.
    const int percent = scaled / questionCount;
    const int twiceRest = 2 * (scaled % questionCount);
    const bool up = twiceRest > questionCount || (twiceRest == questionCount && percent % 2 == 1);
    return up ? percent + 1 : percent;
}
