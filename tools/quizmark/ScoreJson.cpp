/*
 * Prints a score as one flat JSON object. The counters come from the evaluation and the last three
 * members from the Test's own counts, so a reader can set results against their denominators.
 */
#include "DumpJson.h"

#include "JsonWriter.h"

using L = QLatin1String;

QByteArray ScoreJson(const ResultCounters &counters, const TestCounts &counts)
{
    JsonWriter w;
    w.beginObject();
    w.member(L("correctSingle"), counters.CorrectSingle);
    w.member(L("totalMultiple"), counters.TotalMultiple);
    w.member(L("partialMultiple"), counters.PartialMultiple);
    w.member(L("totalCompletion"), counters.TotalCompletion);
    w.member(L("partialCompletion"), counters.PartialCompletion);
    w.member(L("skipped"), counters.SkippedCount);
    w.member(L("singleAndTrueFalseCount"), counts.SingleAndTrueFalseCount);
    w.member(L("multipleAndSequenceCount"), counts.MultipleAndSequenceCount);
    w.member(L("completionCount"), counts.CompletionCount);
    w.endObject();
    return w.text();
}
