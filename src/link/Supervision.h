// Rules of the link that need no connection: the progress figure and when the keep-alive is due.
#pragma once

#include <QtGlobal>

// ClosedCount / QuestionCount × 100 rounded to the nearest integer, halves to even; 0 without questions.
quint8 ProgressPercent(int closedCount, int questionCount);

// The keep-alive goes out only once a Test came from the server, and never while the example Test
// (no server session) runs.
bool KeepAliveDue(bool noServerSession, bool serverTestReceived);
