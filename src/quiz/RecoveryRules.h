// The decisions of recovering a Test by its code: which typed codes name a Test, how far the Test's
// files say it got, and where a finished Test resumes.
#pragma once

#include "quiz/AnswerModel.h"
#include "quiz/TestModel.h"

#include <QString>

// What the code dialog shows before the student types.
inline const QString TestCodePlaceholder = QStringLiteral("********");

// The dialog was closed with nothing typed, or with the placeholder as it was: nothing to do.
bool TestCodeLeftEmpty(const QString &typed);

// The typed code as the name of the Test's files: blanks around it dropped, upper-cased. Empty unless
// exactly 8 hexadecimal characters remain, so a typed text never reaches a path it does not name.
QString TestCodeFromTyped(const QString &typed);

enum class RecoveryBranch {
    NotAvailable,      // no readable Test file under the code
    NeverStarted,      // the Test is there, no question was ever closed
    AnswersUnreadable, // its answers file cannot be read back
    Completed,         // every question closed: the answers can go to the server again
    Partial,           // some questions closed: it can be finished
};

// Loads the Test of the code's files and tells how far it got. For a started Test, the Test is loaded
// again for the student of its answers file (the timing as it applied to them) with the answers and
// run records of that file. For unreadable answers, what was read before the damage stays in the
// answers and records: PrepareFreshRun starts over from clean ones.
RecoveryBranch LoadForRecovery(const QString &testFilePath, const QString &answersFilePath, TestModel &model,
                               AnswerFileHeader &header, AnswerModel &answers, QuestionStates &states);

// A run from the first question for this student: clean answers and records, the timing the name
// selects, and the elapsed times of the times file when it exists and time limits apply.
void PrepareFreshRun(const QString &studentName, const QString &timesFilePath, TestModel &model,
                     AnswerModel &answers, QuestionStates &states);

struct FinishPoint {
    int CurrentQuestion = 0; // the lowest open slot, 0 when every question is closed
    int ClosedCount = 0;
};

// Where a partly performed Test resumes, after the times file (when it exists and time limits apply)
// has given back the elapsed times.
FinishPoint PrepareFinish(const QString &timesFilePath, const TestModel &model, QuestionStates &states);

// The student's name as the recovery messages show it: without the alternative-timing marker.
QString CandidateName(const QString &studentName, const QString &marker);
