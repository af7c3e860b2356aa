// A TestRun on simulated time over a small Test of its own, with what it saves and reports recorded,
// and the window's part played as the window plays it: a question the run asks for is shown at once.
#pragma once

#include "quiz/AnswerModel.h"
#include "quiz/RunRules.h"
#include "quiz/TestLoader.h"
#include "quiz/TestState.h"
#include "run/SimRunTimers.h"
#include "run/TestRun.h"
#include "shell/ClientState.h"

#include <QList>

#include <memory>
#include <vector>

// What one save of the answers file held.
struct SavedAnswers {
    quint8 TestClosed = 0;
    QuestionStates States{};
    std::array<quint8, MaxFamilyRecords> TrueFalse{};
    std::array<QString, MaxFamilyRecords> FirstKeyword{};
};

// A Test of the given slot types (TrueFalse, or Completion with one keyword); timing is a Test's
// TimingValue: seconds a time unit per question (> 0), minus the whole Test's seconds (< 0), 0 none.
inline void BuildRunTest(TestState &s, const QList<int> &types, qint32 timing, bool freeNavigation)
{
    TestModel &m = s.Model;
    ResetTestModel(m);
    m.Header.TimingValue = timing;
    m.Header.FreeNavigation = freeNavigation ? 1 : 0;
    m.Header.AlternativeTimingMarker = QStringLiteral("000");
    for (int i = 0; i < types.size(); ++i) {
        if (types[i] == Completion) {
            const int q = ++m.Header.FamilyCounts[3];
            m.CompletionQuestions[q - 1].KeywordCount = 1;
            m.CompletionQuestions[q - 1].Keywords[0].Text = QStringLiteral("sun");
            m.CompletionQuestions[q - 1].TimeUnits = 1;
            m.QuestionSlots[i] = {quint8(q), Completion};
        } else {
            const int q = ++m.Header.FamilyCounts[1];
            m.TrueFalseQuestions[q - 1].CorrectValue = 1;
            m.TrueFalseQuestions[q - 1].TimeUnits = 1;
            m.QuestionSlots[i] = {quint8(q), TrueFalse};
        }
    }
    m.Counts.QuestionCount = int(types.size());
    m.Effective = TimingFromValue(timing);
    ResetAnswerModel(s.Answers, s.States);
    AssegnaTempiMax(m, s.States);
    ComputeDenominators(m);
}

class RunHarness
{
public:
    explicit RunHarness(RunIntervals intervals = {}) : time(intervals), run(client, *test, time, recorder())
    {
        QObject::connect(&run, &TestRun::questionDue, [this](int slot) {
            dueSlots << slot;
            run.enter(slot);
        });
        QObject::connect(&run, &TestRun::progressReported, [this](int p) { progress << p; });
        QObject::connect(&run, &TestRun::deliveryRequested, [this] { ++deliveries; });
        QObject::connect(&run, &TestRun::finished, [this] { ++finishes; });
        QObject::connect(&run, &TestRun::questionExpired, [this] { ++expiries; });
        QObject::connect(&run, &TestRun::lastMinuteReached, [this] { ++warnings; });
        QObject::connect(&run, &TestRun::timeNoticeDue, [this](TimeNotice notice) {
            const int entry = TimedEntry(test->Model.Effective, client.CurrentQuestion);
            notices.push_back({notice, test->States[entry].ElapsedMs / 1000});
        });
        QObject::connect(&run, &TestRun::answersNotSaved, [this] { ++notSaved; });
        QObject::connect(&run, &TestRun::keepAliveDue, [this] { ++keepAlives; });
        QObject::connect(&run, &TestRun::answerDelayOver, [this] { ++answerDelays; });
    }

    // The answer a question holds in the Test: its true/false value, or 1 when its keyword is in.
    int answerOf(int slot) const
    {
        const QuestionSlot s = test->Model.slot(slot);
        return s.Type == Completion ? int(!test->Answers.KeywordAnswers[s.FamilyIndex - 1][0].isEmpty())
                                    : int(test->Answers.TrueFalseAnswers[s.FamilyIndex - 1]);
    }
    void setAnswer(int slot, int value)
    {
        const QuestionSlot s = test->Model.slot(slot);
        if (s.Type == Completion)
            test->Answers.KeywordAnswers[s.FamilyIndex - 1][0] = value ? QStringLiteral("sun") : QString();
        else
            test->Answers.TrueFalseAnswers[s.FamilyIndex - 1] = quint8(value);
    }
    static int savedAnswerOf(const TestModel &m, const SavedAnswers &saved, int slot)
    {
        const QuestionSlot s = m.slot(slot);
        return s.Type == Completion ? int(!saved.FirstKeyword[s.FamilyIndex - 1].isEmpty())
                                    : int(saved.TrueFalse[s.FamilyIndex - 1]);
    }
    int current() const { return client.CurrentQuestion; }
    void seconds(int n) { time.advance(qint64(n) * 1000); }

    ClientState client;
    std::unique_ptr<TestState> test = std::make_unique<TestState>();
    SimRunTimers time;
    bool savesFail = false;
    std::vector<SavedAnswers> saves;
    std::vector<QuestionStates> timesSaves;
    QList<int> dueSlots;
    QList<int> progress;
    int deliveries = 0;
    int finishes = 0;
    int expiries = 0;
    int warnings = 0;
    std::vector<std::pair<TimeNotice, int>> notices; // each with the seconds used when it came
    int notSaved = 0;
    int keepAlives = 0;
    int answerDelays = 0;
    TestRun run;

private:
    RunSaving recorder()
    {
        return {[this] {
                    if (savesFail)
                        return false;
                    SavedAnswers saved{client.TestClosed, test->States, {}, {}};
                    for (int q = 0; q < MaxFamilyRecords; ++q) {
                        saved.TrueFalse[q] = test->Answers.TrueFalseAnswers[q];
                        saved.FirstKeyword[q] = test->Answers.KeywordAnswers[q][0];
                    }
                    saves.push_back(saved);
                    return true;
                },
                [this] { timesSaves.push_back(test->States); }};
    }
};
