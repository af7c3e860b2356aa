// Drives the window through a Test as a student would: answers the question on screen with the
// controls of its page, presses Answer, then a button of the confirm/skip panel. With the mouse it
// clicks (and uses keys for the ordering grid); from the keyboard it only presses keys on the focused
// control: Tab to reach a control, the arrows to choose in a radio group, Space for switches, Enter for
// buttons.
#pragma once

#include "TestScreenControls.h"

#include "quiz/TestState.h"
#include "screen/TFormDom.h"
#include "shell/ClientState.h"
#include "widgets/OrderingGrid.h"
#include "widgets/ProgramFocus.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QtTest>

class RunDriver
{
public:
    enum class Input { Mouse, Keyboard };

    explicit RunDriver(TFormDom &window, Input input = Input::Mouse) : w(window), m_input(input) {}

    // A control of the window by its object name.
    template <typename T> T *control(const char *name) const { return Control<T>(w, name); }

    // Presses a button or an option box.
    void press(QAbstractButton *button)
    {
        if (m_input == Input::Mouse) {
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            return;
        }
        if (focused() == button) // where the program put the focus: a key at once would be dropped
            waitPastFocusGuard();
        tabTo(button);
        QTest::keyClick(focused(), qobject_cast<QCheckBox *>(button) ? Qt::Key_Space : Qt::Key_Return);
    }

    // Chooses an option of a radio group (single choice, TRUE/FALSE): from the keyboard Tab reaches
    // the group at its chosen option, and Down moves the choice on until it is the one wanted.
    void choose(QCheckBox *option, QCheckBox *chosen)
    {
        if (m_input == Input::Mouse) {
            press(option);
            return;
        }
        tabTo(chosen);
        for (int i = 0; i < 5 && !option->isChecked(); ++i)
            QTest::keyClick(focused(), Qt::Key_Down);
        QVERIFY2(option->isChecked(), qPrintable(option->objectName() + " is not chosen by Down"));
        QCOMPARE(focused(), option);
    }

    // As a student reads a panel before answering it: a key within the guard after the program moved
    // the focus is dropped.
    static void waitPastFocusGuard()
    {
        QElapsedTimer since;
        since.start();
        QTRY_VERIFY(since.elapsed() >= ProgramFocus::GuardMs);
    }

    // Moves the keyboard focus forward with Tab until it reaches target.
    void tabTo(QWidget *target)
    {
        QStringList passed;
        for (int i = 0; i < 120 && QApplication::focusWidget() != target; ++i) {
            QTest::keyClick(focused(), Qt::Key_Tab);
            passed << focused()->objectName();
        }
        QVERIFY2(QApplication::focusWidget() == target,
                 qPrintable(target->objectName() + " is not reached by Tab; it went " + passed.join(',')));
    }

    QWidget *focused() const
    {
        QWidget *f = QApplication::focusWidget();
        return f ? f : &w;
    }

    QuestionSlot current() const { return CurrentTest().Model.slot(Client().CurrentQuestion); }

    // Puts the correct answer of the question on screen on its controls.
    void answerCorrectly()
    {
        const TestModel &m = CurrentTest().Model;
        const QuestionSlot s = current();
        switch (s.Type) {
        case SingleChoice:
        case MultipleChoice: {
            const ChoiceQuestion &q = m.choiceQuestion(s.FamilyIndex);
            QList<bool> correct;
            for (int j = 1; j <= q.ChoiceCount; ++j)
                correct << bool(q.Choices[q.DisplayOrder[j - 1] - 1].Correct);
            markChoices(correct);
            break;
        }
        case TrueFalse: {
            auto *v = control<QCheckBox>("RadioButtonV");
            auto *f = control<QCheckBox>("RadioButtonF");
            choose(m.trueFalseQuestion(s.FamilyIndex).CorrectValue ? v : f, v->isChecked() ? v : f);
            break;
        }
        case Ordering:
        case Matching:
            orderRows(m.sequenceQuestion(s.FamilyIndex));
            break;
        default:
            typeKeywords(m.completionQuestion(s.FamilyIndex), -1);
        }
    }

    // Marks the options of the choice question on screen: the one at display position k (from 1)
    // exactly when marks[k - 1].
    void markChoices(const QList<bool> &marks)
    {
        const QuestionSlot s = current();
        const int count = CurrentTest().Model.choiceQuestion(s.FamilyIndex).ChoiceCount;
        if (s.Type == SingleChoice) {
            const int wanted = int(marks.indexOf(true)) + 1;
            QCheckBox *chosen = ChoiceRadio(w, 1);
            for (int j = 1; j <= count; ++j)
                chosen = ChoiceRadio(w, j)->isChecked() ? ChoiceRadio(w, j) : chosen;
            if (wanted >= 1)
                choose(ChoiceRadio(w, wanted), chosen);
            return;
        }
        for (int j = 1; j <= count; ++j) {
            QCheckBox *box = s.Type == SingleChoice ? ChoiceRadio(w, j) : ChoiceSwitch(w, j);
            if (marks.value(j - 1) != box->isChecked())
                press(box);
        }
    }

    // Answers and confirms every question before the first of the type.
    void answerUpTo(int type)
    {
        for (int i = CurrentTest().Model.Counts.QuestionCount; i > 0 && current().Type != type; --i) {
            answerCorrectly();
            close(0);
        }
    }

    // Types the keywords into their fields and presses Insert; skipKeyword (from 1) is left out.
    void typeKeywords(const CompletionQuestion &q, int skipKeyword)
    {
        QStringList words;
        for (int k = 1; k <= q.KeywordCount; ++k)
            words << (k == skipKeyword ? QString() : q.Keywords[k - 1].Text);
        typeWords(words);
    }

    // Types the words into the keyword fields, one a field (an empty one left empty), and presses Insert.
    void typeWords(const QStringList &words)
    {
        for (int k = 1; k <= words.size(); ++k) {
            QLineEdit *edit = KeywordEdit(w, k);
            if (m_input == Input::Keyboard)
                tabTo(edit);
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_Delete);
            const QString &word = words[k - 1];
            if (word.isEmpty())
                continue;
            // QTest types only what a US keyboard has; other letters are entered as an input method would.
            if (std::all_of(word.begin(), word.end(), [](QChar ch) { return ch.unicode() < 128; }))
                QTest::keyClicks(edit, word);
            else
                edit->insert(word);
            if (m_input == Input::Keyboard)
                QTest::keyClick(edit, Qt::Key_Return); // moves on to the next field
        }
        press(control<QAbstractButton>("BitBtnInserisci"));
    }

    // Puts every item back in its own row.
    void orderRows(const SequenceQuestion &q)
    {
        QList<int> wanted(q.ItemCount);
        for (int k = 1; k <= q.ItemCount; ++k)
            wanted[q.DisplayOrder[k - 1] - 1] = k;
        orderRowsAs(wanted);
    }

    // Moves the rows with Alt+Up, as a keyboard user would, until row r holds the pair wanted[r].
    void orderRowsAs(const QList<int> &wanted)
    {
        auto *grid = control<OrderingGrid>("TMSFMXGridAO");
        for (int target = 0; target < wanted.size(); ++target) {
            int from = int(grid->pairOrder().indexOf(wanted[target]));
            selectRow(grid, from);
            for (; from > target; --from)
                QTest::keyClick(grid, Qt::Key_Up, Qt::AltModifier);
        }
        QCOMPARE(grid->pairOrder(), wanted);
    }

    // Answer, then the panel's button: 0 Validate, 1 Skip, -1 Cancel.
    void close(int tag)
    {
        w.TimerRispondiTimer(); // the Answer button is usable 2 s after the question appears
        press(control<QAbstractButton>("BitBtnRispondi"));
        QVERIFY(control<QWidget>("PanelConferma")->isVisible());
        if (m_input == Input::Keyboard)
            waitPastFocusGuard();
        press(tag == 0   ? control<QAbstractButton>("ButtonConferma")
              : tag == 1 ? control<QAbstractButton>("ButtonSalta")
                         : control<QAbstractButton>("ButtonAnnulla"));
    }

private:
    // Makes a row of the grid the selected one: a click by mouse, Up and Down from the keyboard.
    void selectRow(OrderingGrid *grid, int row)
    {
        if (m_input == Input::Mouse) {
            grid->setFocus();
            grid->selectRow(row);
            return;
        }
        tabTo(grid);
        if (grid->currentRow() < 0)
            QTest::keyClick(grid, Qt::Key_Down);
        while (grid->currentRow() < row)
            QTest::keyClick(grid, Qt::Key_Down);
        while (grid->currentRow() > row)
            QTest::keyClick(grid, Qt::Key_Up);
    }

    TFormDom &w;
    Input m_input;
};

Q_DECLARE_METATYPE(RunDriver::Input)
