// Seeded random runs of a student over a few small Tests: answers changed, Answer, Validate, Skip,
// Cancel, other questions chosen, messages answered late, and the time moved on between them. After
// every step a plain reference model of what the student did is held against the run: the clock never
// stops while a question is open nor runs ahead of the time, nothing changes once the Test is over or
// a question's time has run out, one delivery per Test, the closed count is the records', and what is
// saved is what was confirmed. VQ_RUN_MODEL_SEED replays the seed printed; VQ_RUN_MODEL_RUNS sets the
// number of runs.
#include "RunHarness.h"

#include "quiz/RunRules.h"

#include <QRandomGenerator>
#include <QTest>

#include <deque>

namespace {

// Slots count from 1, so StartSlot and ClosedBefore are one more than the index in Types.
// StartSlot must not be among the closed ones. Server false stands for an example, for which no
// progress and no delivery are expected.
struct Shape {
    const char *Name;
    QList<int> Types;
    qint32 Timing;
    bool FreeNavigation;
    bool Server;
    int StartSlot;
    QList<int> ClosedBefore; // a recovered Test: these were confirmed before, a second each
};

// Limits are a few seconds, so that random moves reach them within a run. In the last shape slots
// 1 and 4 are closed and the run starts at 3: closing 3 first has to lead back to 2, the lowest
// open slot, not on to 5.
const std::vector<Shape> Shapes{
    {"untimed example, free navigation", {TrueFalse, Completion, TrueFalse}, 0, true, false, 1, {}},
    {"3 s a question, free navigation", {TrueFalse, Completion, TrueFalse, TrueFalse}, 3, true, true, 1, {}},
    {"2 s a question, in order", {Completion, TrueFalse, TrueFalse}, 2, false, true, 1, {}},
    {"whole Test of 12 s, free navigation",
     {TrueFalse, Completion, TrueFalse, TrueFalse},
     -12,
     true,
     true,
     1,
     {}},
    {"whole-Test example of 8 s, in order", {TrueFalse, Completion}, -8, false, false, 1, {}},
    {"resumed at slot 3, 4 s a question",
     {TrueFalse, TrueFalse, Completion, TrueFalse, Completion},
     4,
     true,
     true,
     3,
     {1, 4}},
};

constexpr int StepsPerRun = 80;
// 300 and 2500 leave parts of a second over; 6000 passes a whole limit of 2, 3 or 4 s in a single
// move, so expiry is also met in the middle of an advance.
const qint64 Moves[] = {300, 1000, 2500, 6000};

quint32 seedToUse()
{
    // The flag decides, not the value, so 0 can be replayed as a seed; an unset or unreadable
    // variable gives a random one.
    bool ok = false;
    const quint32 given = qEnvironmentVariable("VQ_RUN_MODEL_SEED").toUInt(&ok);
    return ok ? given : QRandomGenerator::global()->generate();
}

int runsToMake()
{
    bool ok = false;
    // Unset, unreadable, zero and negative values all fall back to 2000.
    const int given = qEnvironmentVariableIntValue("VQ_RUN_MODEL_RUNS", &ok);
    return ok && given > 0 ? given : 2000;
}

// A message about a question, opened after Validate with a keyword not inserted.
struct OpenMessage {
    TestRun::Ticket Ticket;
    int Slot = 0;
    // Number of the visit on which the message was opened; the same slot shown again has a higher
    // one, so the slot alone does not prove that the message still applies.
    int Visit = 0;
    // If the count of expiries has grown since, the question's time ran out behind the message.
    int ExpiriesBefore = 0;
    bool TimeUp = false; // opened on an expired question: its OK closes it all the same
};

// Each step does one thing to the run and the same to the fields here, then compares the two.
// Signals of the run update the model in the middle of a call, so fields may change during
// h.run.close() and h.time.advance(). The lambdas hold this, so an object must stay where it was
// built.
class ModelRun
{
public:
    ModelRun(const Shape &shape, quint32 seed) : m_shape(shape), m_random(seed)
    {
        // The Test has to be built before anything is read from it or written to it: the limits
        // kept for the recovered slots are set in here.
        BuildRunTest(*h.test, shape.Types, shape.Timing, shape.FreeNavigation);
        n = int(shape.Types.size());
        for (int slot : shape.ClosedBefore) {
            // Closed, outcome 1 and one second used; the limit is carried over unchanged.
            h.test->States[slot] = {1, 1, 1000, h.test->States[slot].LimitMs};
            h.setAnswer(slot, 1);
            closed[slot] = true;
            outcome[slot] = 1;
            confirmed[slot] = 1;
        }
        for (int slot = 1; slot <= n; ++slot)
            stored[slot] = h.answerOf(slot);
        h.client.NoServerSession = shape.Server ? 0 : 1;
        timed = h.test->Model.Effective.TimeLimited;
        // The harness connected to questionDue first, and Qt calls receivers in the order of
        // connection: the run has entered the question by the time visitStarts looks at it.
        QObject::connect(&h.run, &TestRun::questionDue, [this](int slot) { visitStarts(slot); });
        QObject::connect(&h.run, &TestRun::answerDelayOver, [this] { answerReady = true; });
        QObject::connect(&h.run, &TestRun::questionExpired, [this] { clockStops(); });
        QObject::connect(&h.run, &TestRun::finished, [this] { testEnds(); });
        // A recovered Test already holds time, 2000 ms for two closed slots, so the baseline is
        // the sum before the start and not zero.
        countedAtStop = counted();
        h.run.start(shape.StartSlot, shape.Server);
    }

    // One step; false once a check failed.
    bool step()
    {
        act();
        return check();
    }
    bool over() const { return m_over; }
    QString trace() const { return m_trace.join(QLatin1Char(' ')); }

private:
    // Entry 0 belongs to no slot but is summed too, so the total holds whichever entry the timing
    // counts in.
    qint64 counted() const
    {
        qint64 sum = 0;
        for (int i = 0; i <= n; ++i)
            sum += h.test->States[i].ElapsedMs;
        return sum;
    }
    // Returns 0 when no slot is open, which is free for this because slots start at 1.
    int lowestOpen() const
    {
        for (int slot = 1; slot <= n; ++slot)
            if (!closed[slot])
                return slot;
        return 0;
    }
    int closedCount() const { return int(std::count(closed.begin() + 1, closed.begin() + 1 + n, true)); }
    int pick(int count) { return int(m_random.bounded(count)); }

    void visitStarts(int slot)
    {
        ++visit;
        current = slot;
        // The screen starts from the answer kept for the slot; a change not stored on an earlier
        // visit is gone.
        screen = stored[slot];
        answerReady = false;
        expired = false;
        // A segment is a stretch in which the clock should run without a break. Going from one
        // question to another does not end it, so a new one begins only after an expiry or at the
        // start.
        if (timed && !m_over && segmentStart < 0) {
            segmentStart = h.time.now();
            countedAtSegmentStart = counted();
        }
    }
    void clockStops()
    {
        expired = true;
        ++expiries;
        endSegment();
    }
    void endSegment()
    {
        if (segmentStart < 0)
            return;
        const qint64 ran = h.time.now() - segmentStart;
        const qint64 ticked = counted() - countedAtSegmentStart;
        // The count may lag the time by less than a second but not lead it. After 300 and 2500 ms,
        // 2000 counted is 800 behind and passes; 1800 is 1000 behind and fails, and so does 3000.
        if (ticked > ran || ran - ticked >= 1000)
            fail(QStringLiteral("the clock counted %1 ms in %2 ms of running").arg(ticked).arg(ran));
        segmentStart = -1;
        // From here until the next segment the sum must stay at this value, which checkClock holds
        // it to.
        countedAtStop = counted();
    }
    void testEnds()
    {
        ++finishes;
        m_over = true;
        endSegment();
        // closeCurrent marks its slot before it calls the run, so an end by the last answer finds
        // nothing open here; an open slot therefore means that time ended the Test.
        wholeExpiry = lowestOpen() != 0;        // the Test's time ran out before its questions
        if (wholeExpiry && h.client.TestClosed) // from a server: every question closed as it stands
            for (int slot = 1; slot <= n; ++slot)
                if (!closed[slot]) {
                    // What is confirmed is the stored answer, not the one on screen, and the
                    // outcome stays 0, which check() then expects of the run.
                    closed[slot] = true;
                    confirmed[slot] = stored[slot];
                }
    }

    void act()
    {
        // An open message is answered in two steps of three and otherwise left while time moves
        // on; that is how late answers arise. Nothing else is done while one is open, so at most
        // one waits at a time.
        if (!messages.empty() && pick(3) > 0)
            return answerMessage();
        // After the end time alone moves on, which gives checkNothingChangesOnceOver something to
        // watch.
        if (!messages.empty() || m_over || pick(4) == 0)
            return moveTime();
        if (h.run.panelUp())
            return answerPanel();
        switch (pick(4)) {
        case 0:
            note(QStringLiteral("change"));
            // Answers are 0 or 1, so this flips between them. Only the screen changes; the Test
            // learns of it in store().
            screen = 1 - screen;
            return;
        case 1:
            // Answer is not tried until the run has reported the end of its delay; the step is
            // spent on time instead, which brings that end nearer.
            if (!answerReady)
                return moveTime();
            note(QStringLiteral("answer"));
            if (!h.run.answerPressed())
                fail(QStringLiteral("Answer refused on an open question"));
            return;
        default:
            return chooseAnother();
        }
    }

    void moveTime()
    {
        const qint64 ms = Moves[pick(4)];
        note(QStringLiteral("+%1").arg(ms));
        h.time.advance(ms);
    }

    void chooseAnother()
    {
        // The pick may be closed, already on screen or barred by the navigation. Such a step does
        // nothing and leaves no word in the trace, but is still checked.
        const int slot = 1 + pick(n);
        const bool allowed = m_shape.FreeNavigation && !closed[slot] && slot != current;
        if (!allowed || !h.run.stripFree())
            return;
        note(QStringLiteral("choose%1").arg(slot));
        store(); // the window keeps what is on screen when the student leaves a question
        h.run.enter(slot);
        // Called by hand because the student chose the question: questionDue is the run's own
        // request, and the harness answers it with enter().
        visitStarts(slot);
    }

    void store()
    {
        // Model and Test are written together; checkSaves later compares what was saved with the
        // model's value.
        stored[current] = screen;
        h.setAnswer(current, screen);
    }

    void answerPanel()
    {
        // The tag is -1 for Cancel, 0 for Validate and 1 for Skip.
        const int tag = pick(3) - 1;
        note(QStringLiteral("panel%1").arg(tag));
        const bool completion = h.test->Model.slot(current).Type == Completion;
        // Validate alone takes over the screen, and does so before the run is told, since closing
        // saves what the Test holds. After Skip the slot closes with its earlier answer.
        if (tag == 0)
            store();
        const bool missing = tag == 0 && completion && screen == 0;
        const TestRun::PanelStep step = h.run.panelAnswered(tag, missing);
        using Step = TestRun::PanelStep;
        // Worked out from the model alone. Validate with an empty keyword asks about it while
        // there is time, but tells that the time is up on an expired question; Cancel on an
        // expired question leaves the panel open, as there is no going back to answering.
        const Step wanted = tag == -1  ? (expired ? Step::StaysOpen : Step::Nothing)
                            : tag == 1 ? Step::Skip
                            : !missing ? Step::Confirm
                            : expired  ? Step::TellTimeUp
                                       : Step::AskMissingKeywords;
        if (step != wanted)
            return fail(QStringLiteral("the panel's step is %1, not %2").arg(int(step)).arg(int(wanted)));
        if (step == Step::Confirm || step == Step::Skip)
            closeCurrent(step == Step::Confirm ? 1 : 0);
        else if (step == Step::TellTimeUp || step == Step::AskMissingKeywords)
            messages.push_back({h.run.messageOpened(), current, visit, expiries, step == Step::TellTimeUp});
    }

    void answerMessage()
    {
        const OpenMessage m = messages.front();
        messages.pop_front();
        // The time-up message has no Cancel, so it counts as OK without a draw.
        const bool ok = m.TimeUp || pick(2) == 0;
        note(QStringLiteral("message%1").arg(ok ? "OK" : "Cancel"));
        // An example: the missing keyword is asked about with 0 expiries, a move of 6000 ms runs
        // out a 3 s question, and the count is 1. The answer must then count for nothing. A
        // time-up message was opened after the expiry, so the count is not asked of it.
        const bool stillOn = !m_over && m.Slot == current && m.Visit == visit && !closed[m.Slot] &&
                             (m.TimeUp || expiries == m.ExpiriesBefore);
        // The ticket is handed back even when the message is out of date: the run has to recognise
        // that by itself and return false.
        if (h.run.messageAnswered(m.Ticket) != stillOn)
            return fail(QStringLiteral("a message answered late counted wrongly"));
        if (stillOn && ok)
            closeCurrent(1);
    }

    // The question on screen closes: the run saves it and shows the lowest open one, or ends.
    void closeCurrent(quint8 result)
    {
        const int slot = current;
        // All of the model's changes come before h.run.close(), because the run saves, shows the
        // next question or ends inside that call, and testEnds and visitStarts then read these
        // fields.
        closed[slot] = true;
        outcome[slot] = result;
        confirmed[slot] = stored[slot];
        if (m_shape.Server)
            expectedProgress << ProgressPercent(closedCount(), n);
        // Taken before the call as well; afterwards current has been moved by visitStarts and the
        // two can be compared.
        const int next = lowestOpen();
        h.run.close(result);
        if (next != 0 && current != next)
            fail(QStringLiteral("the run went to %1, not to the lowest open %2").arg(current).arg(next));
        if (next == 0 && !m_over)
            fail(QStringLiteral("the last question closed but the Test did not end"));
    }

    bool check()
    {
        const QuestionStates &states = h.test->States;
        // When the Test's time ran out with questions open, the count is left out of the
        // comparison; the slots themselves are still compared below.
        if (!wholeExpiry && h.client.ClosedCount != closedCount())
            fail(QStringLiteral("closed count %1, records %2").arg(h.client.ClosedCount).arg(closedCount()));
        for (int slot = 1; slot <= n; ++slot)
            if (bool(states[slot].Closed) != closed[slot] ||
                (closed[slot] && states[slot].Outcome != outcome[slot]))
                fail(QStringLiteral("slot %1 closed or its outcome differs from the student's").arg(slot));
        if (!m_over && h.current() != current)
            fail(QStringLiteral("question %1 on screen, not %2").arg(h.current()).arg(current));
        checkClock();
        checkSaves();
        // Exactly one delivery once a Test with a server is over, and none before that or for an
        // example.
        if (h.deliveries != (m_over && m_shape.Server ? 1 : 0) || finishes > 1)
            fail(QStringLiteral("%1 deliveries, %2 ends").arg(h.deliveries).arg(finishes));
        if (h.progress != expectedProgress)
            fail(QStringLiteral("progress reported wrongly"));
        // Other questions can be chosen only with free navigation, no panel up and no message
        // waiting.
        const bool free = m_shape.FreeNavigation && !h.run.panelUp() && messages.empty();
        if (!m_over && h.run.stripFree() != free)
            fail(QStringLiteral("the strip is %1 while %2").arg(h.run.stripFree()).arg(free));
        checkNothingChangesOnceOver();
        return m_failure.isEmpty();
    }

    void checkClock()
    {
        const qint64 now = counted();
        // No segment means an untimed Test, an expired question or the end: the sum must not have
        // moved at all since the last stop.
        if (segmentStart < 0) {
            if (now != countedAtStop)
                fail(QStringLiteral("time was counted while no question's clock should run"));
            return;
        }
        if (!h.run.clockRunning())
            fail(QStringLiteral("the clock stopped while a question is open"));
        const qint64 ran = h.time.now() - segmentStart;
        const qint64 ticked = now - countedAtSegmentStart;
        if (ticked > ran)
            fail(QStringLiteral("the clock ran ahead: %1 ms counted in %2 ms").arg(ticked).arg(ran));
        if (ran - ticked >= 1000)
            fail(QStringLiteral("the clock fell behind: %1 ms counted in %2 ms").arg(ticked).arg(ran));
    }

    // Every save holds, for each closed question, the answer it had when it was closed.
    void checkSaves()
    {
        // The index is kept between steps, so a save is checked once, in the step that made it.
        // Open slots are passed over, since their answers may still change.
        for (; savesChecked < h.saves.size(); ++savesChecked) {
            const SavedAnswers &saved = h.saves[savesChecked];
            for (int slot = 1; slot <= n; ++slot)
                if (saved.States[slot].Closed &&
                    RunHarness::savedAnswerOf(h.test->Model, saved, slot) != confirmed[slot])
                    fail(QStringLiteral("save %1 holds another answer for slot %2 than was closed")
                             .arg(savesChecked)
                             .arg(slot));
        }
    }

    void checkNothingChangesOnceOver()
    {
        if (!m_over)
            return;
        // The first check after the end takes the copy; the steps that follow compare with it, so
        // a change made by a late timer shows up.
        if (!atEnd) {
            atEnd = std::make_unique<TestState>(*h.test);
            savesAtEnd = h.saves.size();
            return;
        }
        const bool same = std::equal(atEnd->States.begin(), atEnd->States.end(), h.test->States.begin(),
                                     [](const QuestionState &a, const QuestionState &b) {
                                         return a.Closed == b.Closed && a.Outcome == b.Outcome &&
                                                a.ElapsedMs == b.ElapsedMs;
                                     });
        // The press is a probe: on a Test that is over it must be refused.
        if (!same || h.saves.size() != savesAtEnd || h.run.answerPressed())
            fail(QStringLiteral("the Test changed after its end"));
    }

    void note(const QString &what) { m_trace << what; }
    void fail(const QString &why)
    {
        // The first failure is kept, as those after it are often its consequences.
        if (m_failure.isEmpty())
            m_failure = why;
    }

public:
    QString failure() const { return m_failure; }
    RunHarness h;

private:
    const Shape &m_shape;
    QRandomGenerator m_random;
    int n = 0;
    bool timed = false;
    // These arrays are indexed by slot, hence the extra entry; index 0 stays unused.
    std::array<bool, MaxQuestions + 1> closed{};
    std::array<quint8, MaxQuestions + 1> outcome{};
    std::array<int, MaxQuestions + 1> stored{};
    std::array<int, MaxQuestions + 1> confirmed{};
    int current = 0;
    int visit = 0;
    int screen = 0;
    bool answerReady = false;
    bool expired = false;
    int expiries = 0;
    int finishes = 0;
    bool m_over = false;
    bool wholeExpiry = false;
    std::deque<OpenMessage> messages;
    QList<int> expectedProgress;
    // Negative means that no segment is open; 0 could not say so, being a possible time to start
    // at.
    qint64 segmentStart = -1;
    qint64 countedAtSegmentStart = 0;
    qint64 countedAtStop = 0;
    size_t savesChecked = 0;
    std::unique_ptr<TestState> atEnd;
    size_t savesAtEnd = 0;
    QStringList m_trace;
    QString m_failure;
};

} // namespace

class TestRunModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void randomRunsKeepTheRules()
    {
        const quint32 seed = seedToUse();
        const int runs = runsToMake();
        // Printed before the first run, so the seed is in the log even if a run crashes.
        qInfo("VQ_RUN_MODEL_SEED=%u, %d runs", seed, runs);
        QRandomGenerator seeds(seed);
        std::vector<int> ended(Shapes.size());
        for (int r = 0; r < runs; ++r) {
            const size_t shape = seeds.bounded(quint32(Shapes.size()));
            // Each run gets a seed of its own from the main sequence: how many numbers one run
            // draws does not shift the next, and run r is the same whatever the number of runs.
            ModelRun run(Shapes[shape], seeds.generate());
            for (int s = 0; s < StepsPerRun; ++s)
                QVERIFY2(run.step(), qPrintable(QStringLiteral("run %1 (%2), step %3: %4\n  steps: %5")
                                                    .arg(r)
                                                    .arg(QLatin1String(Shapes[shape].Name))
                                                    .arg(s)
                                                    .arg(run.failure(), run.trace())));
            // Counted per shape, to show below that the checks made at a Test's end were reached
            // for each of them; under 200 runs that is left to chance and not required.
            ended[shape] += run.over() ? 1 : 0;
        }
        // Every shape of Test reached its end in some runs: the checks saw ends as well as runs.
        if (runs >= 200)
            for (size_t shape = 0; shape < Shapes.size(); ++shape)
                QVERIFY2(ended[shape] > 0, Shapes[shape].Name);
    }
};

QTEST_GUILESS_MAIN(TestRunModelTest)
#include "tst_testrun_model.moc"
