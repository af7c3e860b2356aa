// Drives the window through a Test as a student would: answers the question on screen with the
// controls of its page (mouse clicks, or keys for the ordering grid), presses Answer, then a button of
// the confirm/skip panel.
#pragma once

#include "ClientState.h"
#include "OrderingGrid.h"
#include "TFormDom.h"
#include "TestSession.h"
#include "ui_TFormDom.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QtTest>

class RunDriver
{
public:
    explicit RunDriver(TFormDom &window) : w(window), ui(window.controls()) {}

    QuestionSlot current() const { return Session().Model.slot(Client().CurrentQuestion); }

    // Puts the correct answer of the question on screen on its controls.
    void answerCorrectly()
    {
        const TestModel &m = Session().Model;
        const QuestionSlot s = current();
        switch (s.Type) {
        case SingleChoice:
        case MultipleChoice: {
            const ChoiceQuestion &q = m.choiceQuestion(s.FamilyIndex);
            for (int j = 1; j <= q.ChoiceCount; ++j) {
                const bool correct = q.Choices[q.DisplayOrder[j - 1] - 1].Correct;
                QCheckBox *box = s.Type == SingleChoice ? w.ChoiceRadios[j - 1] : w.ChoiceSwitches[j - 1];
                if (correct != box->isChecked())
                    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
            }
            break;
        }
        case TrueFalse: {
            QCheckBox *box = m.trueFalseQuestion(s.FamilyIndex).CorrectValue ? ui.RadioButtonV : ui.RadioButtonF;
            QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
            break;
        }
        case Ordering:
        case Matching: orderRows(m.sequenceQuestion(s.FamilyIndex)); break;
        default: typeKeywords(m.completionQuestion(s.FamilyIndex), -1);
        }
    }

    // Answers and confirms every question before the first of the type.
    void answerUpTo(int type)
    {
        for (int i = Session().Model.Counts.QuestionCount; i > 0 && current().Type != type; --i) {
            answerCorrectly();
            close(0);
        }
    }

    // Types the keywords into their fields and presses Insert; skipKeyword (from 1) is left out.
    void typeKeywords(const CompletionQuestion &q, int skipKeyword)
    {
        for (int k = 1; k <= q.KeywordCount; ++k) {
            w.KeywordEdits[k - 1]->clear();
            if (k == skipKeyword)
                continue;
            const QString &word = q.Keywords[k - 1].Text;
            // QTest types only what a US keyboard has; other letters are entered as an input method would.
            if (std::all_of(word.begin(), word.end(), [](QChar ch) { return ch.unicode() < 128; }))
                QTest::keyClicks(w.KeywordEdits[k - 1], word);
            else
                w.KeywordEdits[k - 1]->insert(word);
        }
        QTest::mouseClick(ui.BitBtnInserisci, Qt::LeftButton);
    }

    // Puts every item back in its own row with Alt+Up, as a keyboard user would.
    void orderRows(const SequenceQuestion &q)
    {
        auto *grid = static_cast<OrderingGrid *>(ui.TMSFMXGridAO);
        QList<int> wanted(q.ItemCount);
        for (int k = 1; k <= q.ItemCount; ++k)
            wanted[q.DisplayOrder[k - 1] - 1] = k;
        for (int target = 0; target < q.ItemCount; ++target) {
            int from = int(grid->pairOrder().indexOf(wanted[target]));
            grid->setFocus();
            grid->selectRow(from);
            for (; from > target; --from)
                QTest::keyClick(grid, Qt::Key_Up, Qt::AltModifier);
        }
        QCOMPARE(grid->pairOrder(), wanted);
    }

    // Answer, then the panel's button: 0 Validate, 1 Skip, -1 Cancel.
    void close(int tag)
    {
        w.TimerRispondiTimer();  // the Answer button is usable 2 s after the question appears
        QTest::mouseClick(ui.BitBtnRispondi, Qt::LeftButton);
        QVERIFY(ui.PanelConferma->isVisible());
        QAbstractButton *button = tag == 0 ? ui.ButtonConferma : tag == 1 ? ui.ButtonSalta : ui.ButtonAnnulla;
        QTest::mouseClick(button, Qt::LeftButton);
    }

private:
    TFormDom &w;
    Ui::TFormDom &ui;
};
