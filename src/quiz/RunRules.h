// The decisions of a running Test as plain functions: which question comes next, when time runs
// out, and how the time left is shown.
#pragma once

#include "quiz/AnswerModel.h"
#include "quiz/TestModel.h"

#include <QString>

// The lowest-numbered slot not yet closed; 0 when every question is closed.
int NextOpenSlot(const QuestionStates &states, int questionCount);

// Where a run asked to start at startSlot starts: there when it is a slot of the Test, else at the
// lowest open question; 0 when none is open.
int StartSlot(const QuestionStates &states, int questionCount, int startSlot);

// The closed questions among slots 1 … questionCount.
int ClosedQuestionCount(const QuestionStates &states, int questionCount);

struct TickOutcome {
    bool Expired = false;    // the current question's time (or the whole Test's) is over
    bool LastMinute = false; // whole-Test timing with less than 60,001 ms left
};

// One second of the run: adds 1000 ms to the whole Test (whole-Test timing) or to the current
// question, and tells whether its time is over.
TickOutcome AccountSecond(QuestionStates &states, const Timing &timing, int currentQuestion);

// A time left that the student is told of as it is passed, by the screen and by a screen reader.
enum class TimeNotice {
    None,
    QuestionEnding, // a question's limit entered its warning part (QuestionWarningMs)
    FiveMinutes,    // whole-Test timing: five minutes left
    OneMinute,      // whole-Test timing: one minute left
};

// The time left at which a question's limit turns to its warning: its last fifth, and at least its
// last 10 s, so that a short limit still warns in time.
qint64 QuestionWarningMs(const QuestionState &entry);

// Whether a question's limit is in its warning part.
bool InQuestionWarning(const QuestionState &entry);

// The notice that the second from elapsedBeforeMs to the entry's elapsed time passed, None when it
// passed none. A threshold beyond the limit itself is never passed.
TimeNotice PassedNotice(const QuestionState &entry, qint32 elapsedBeforeMs, bool wholeTest);

// The entry whose time is shown and enforced: 0 for whole-Test timing, else the current question.
int TimedEntry(const Timing &timing, int currentQuestion);

struct HoursMinutesSeconds {
    quint8 Hours = 0;
    quint8 Minutes = 0;
    quint8 Seconds = 0;
};

// Of the absolute value: hours kept to 8 bits, minutes within the hour, seconds within the minute.
HoursMinutesSeconds SplitSeconds(int seconds);

// "H:MM:SS" for the whole Test, "MM:SS" for a question, of the time left in the entry.
QString TimeLeftClock(const QuestionState &entry, bool wholeTest);

// The share of the time used as a bar value from 0 to maximum, halves rounded to even.
int TimeBarValue(const QuestionState &entry, int maximum);

// The closed questions as a whole percentage of the Test.
int ProgressPercent(int closedCount, int questionCount);
