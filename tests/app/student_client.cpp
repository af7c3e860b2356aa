// A student at a workstation (the data folder of XDG_DATA_HOME) taking a timed Test from the teacher's
// server on 127.0.0.1, port VQ_STUDENT_PORT, until the test that started it kills it. It receives the
// Test as "rossi mario", or, with VQ_STUDENT_RECOVER set to a Test code, recovers that Test by its code
// through the window and goes on with it. It answers at a pace drawn from VQ_STUDENT_SEED: some
// questions confirmed, some skipped, some left until their time runs out, and reports on its standard
// output each question closed once its save has returned (KilledClientReport.h). Left alone it ends
// after a minute.
#include "ClientInProcess.h"
#include "KilledClientReport.h"
#include "LocalRoad.h"
#include "RunDriver.h"

#include <QRandomGenerator>
#include <QtTest>

#include <memory>

namespace {

// The window's clocks sped up, so that a few seconds hold many closings and saves for a kill to fall
// among: a second of the Test lasts 200 ms, the Answer button is usable 100 ms after a question shows
// and the times file is saved every second.
void quickenClocks(TFormDom &w)
{
    RunIntervals quick;
    quick.SecondMs = 200;
    quick.AnswerDelayMs = 100;
    quick.TimesSaveMs = 1000;
    w.useRunTimers(std::make_unique<QtRunTimers>(quick));
}

bool testOver()
{
    return Client().TestClosed != 0;
}

bool questionShown(TFormDom &w)
{
    return !testOver() && Client().CurrentQuestion > 0 && QuestionPageShown(w);
}

class Student
{
public:
    Student(TFormDom &w, ScriptedDialogs &dialogs, quint32 seed)
        : m_dialogs(dialogs), m_drive(w), m_random(seed)
    {
        QObject::connect(&w, &TFormDom::progressReportRequested, [this] { ++m_savedClosings; });
    }

    // Answers the question on screen, takes time over it, and confirms or skips it, or first lets its
    // time run out. The closing is reported once the window has saved it.
    void takeQuestion()
    {
        const int slot = Client().CurrentQuestion;
        const int pace = int(m_random.bounded(10)); // 0–4 confirm, 5–6 skip, 7–9 let the time run out
        const Answer answer = putAnswer(slot);
        const int patience = pace >= 7 ? 1500 : int(m_random.bounded(400));
        (void)QTest::qWaitFor([this] { return confirmPanelShown() || testOver(); }, patience);
        if (m_drive.control<QWidget>("PanelWarningGlo")->isVisible())
            m_drive.press(m_drive.control<QAbstractButton>("ButtonOKWarn"));
        if (!confirmPanelShown() && !pressAnswer())
            return;
        if (Client().CurrentQuestion != slot)
            return;
        const bool confirm = pace < 5 || (pace >= 7 && m_random.bounded(2) == 0);
        if (confirm && answer.keywordLeftOut)
            m_dialogs.answerMessage(Dialogs::Ok); // yes, go on without every keyword
        const int savedBefore = m_savedClosings;
        m_drive.press(confirm ? m_drive.control<QAbstractButton>("ButtonConferma")
                              : m_drive.control<QAbstractButton>("ButtonSalta"));
        if (m_savedClosings > savedBefore)
            printReport("closed " + QByteArray::number(slot) +
                        (confirm ? " 1 " + answer.word : QByteArray(" 0 -")));
    }

private:
    struct Answer {
        QByteArray word;
        bool keywordLeftOut = false;
    };

    bool confirmPanelShown() const { return m_drive.control<QWidget>("PanelConferma")->isVisible(); }

    // Presses Answer once it is usable; false when the Test moved on or ended first.
    bool pressAnswer()
    {
        const int slot = Client().CurrentQuestion;
        (void)QTest::qWaitFor(
            [&] {
                return m_drive.control<QWidget>("BitBtnRispondi")->isEnabled() || confirmPanelShown() ||
                       testOver();
            },
            3000);
        if (testOver() || Client().CurrentQuestion != slot)
            return false;
        if (!confirmPanelShown() && m_drive.control<QWidget>("BitBtnRispondi")->isEnabled())
            m_drive.press(m_drive.control<QAbstractButton>("BitBtnRispondi"));
        return confirmPanelShown();
    }

    // Puts a random answer on the controls of the question in the slot; its word is what the answers
    // file is to hold once the answer is confirmed. No event is handled meanwhile: no timer can take
    // the question away halfway.
    Answer putAnswer(int slot)
    {
        const TestModel &m = CurrentTest().Model;
        const QuestionSlot s = m.slot(slot);
        const int q = s.FamilyIndex;
        switch (s.Type) {
        case SingleChoice:
        case MultipleChoice: {
            const int count = m.choiceQuestion(q).ChoiceCount;
            const int single = int(m_random.bounded(count));
            QList<bool> marks;
            for (int k = 0; k < count; ++k) {
                marks << (s.Type == SingleChoice ? k == single : m_random.bounded(2) == 1);
                m_given->ChoiceMarks[q - 1][k] = marks.last() ? 1 : 0;
            }
            m_drive.markChoices(marks);
            break;
        }
        case TrueFalse: {
            const bool value = m_random.bounded(2) == 1;
            m_drive.press(value ? m_drive.control<QCheckBox>("RadioButtonV")
                                : m_drive.control<QCheckBox>("RadioButtonF"));
            m_given->TrueFalseAnswers[q - 1] = value ? 1 : 0;
            break;
        }
        case Ordering:
        case Matching: {
            QList<int> rows;
            for (int k = 1; k <= m.sequenceQuestion(q).ItemCount; ++k)
                rows << k;
            std::shuffle(rows.begin(), rows.end(), m_random);
            m_drive.orderRowsAs(rows);
            for (int r = 0; r < rows.size(); ++r)
                m_given->SequenceAnswers[q - 1][r] = quint8(rows[r]);
            break;
        }
        case Completion: {
            static const QStringList pool{QString(), QStringLiteral("sun"), QStringLiteral("moon"),
                                          QStringLiteral("mars")};
            QStringList words;
            for (int k = 0; k < m.completionQuestion(q).KeywordCount; ++k) {
                words << pool[int(m_random.bounded(qsizetype(pool.size())))];
                m_given->KeywordAnswers[q - 1][k] = words.last();
            }
            m_drive.typeWords(words);
            return {answerWord(m, *m_given, slot), words.contains(QString())};
        }
        default:
            break;
        }
        return {answerWord(m, *m_given, slot)};
    }

    ScriptedDialogs &m_dialogs;
    RunDriver m_drive;
    QRandomGenerator m_random;
    std::unique_ptr<AnswerModel> m_given = std::make_unique<AnswerModel>();
    int m_savedClosings = 0;
};

} // namespace

class StudentClient : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void takeTheTestUntilKilled()
    {
        ClientInProcess client;
        TFormDom &w = client.window;
        ScriptedDialogs &dialogs = client.dialogs;
        quickenClocks(w);
        accessServerOnPort(w, quint16(qEnvironmentVariableIntValue("VQ_STUDENT_PORT")));
        QVERIFY(!QTest::currentTestFailed());
        const QString recovered = qEnvironmentVariable("VQ_STUDENT_RECOVER");
        if (recovered.isEmpty())
            requestTestAs(w, dialogs, QStringLiteral("rossi mario"));
        else
            recoverByCode(w, dialogs, recovered);
        QTRY_VERIFY_WITH_TIMEOUT(questionShown(w) || testOver(), 15000);
        printReport("running " + QByteArray::number(Client().CurrentQuestion));

        Student student(w, dialogs, qEnvironmentVariable("VQ_STUDENT_SEED").toUInt());
        for (int i = 0; i < 400 && !testOver(); ++i) // bounded: at most 200 questions, each closed once
            student.takeQuestion();
        if (testOver())
            printReport("over");
        QVERIFY(!QTest::qWaitFor([] { return false; }, 60000));
    }
};

QTEST_MAIN(StudentClient)
#include "student_client.moc"
