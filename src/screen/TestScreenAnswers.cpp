/*
 * Moves answers between the Test's stored answers and the controls of the question on screen.
 * CaricaScelte picks a loader by question type; the loader sets the controls from the stored
 * answer and has them laid out. ColoraVoce then changes checks and looks without touching the
 * stored answer, and SalvaScelte writes the controls back. Keywords take another path:
 * BitBtnInserisciClick stores them, and SalvaScelte just reports whether one is missing. The
 * methods find their question through Client().CurrentQuestion, and its FamilyIndex counts from 1,
 * so the stored answers are read at [q - 1].
 */
#include "screen/TestScreen.h"

#include "ui_TestScreen.h"

#include "markup/DisplayText.h"
#include "markup/Markup.h"
#include "markup/RichText.h"
#include "quiz/KeywordGaps.h"
#include "quiz/TestState.h"
#include "screen/ScreenLooks.h"
#include "shell/ClientState.h"
#include "shell/Texts.h"
#include "widgets/OrderingGrid.h"
#include "widgets/ProgramFocus.h"
#include "widgets/RadioGroup.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QScrollArea>

namespace {

// The looks of an option: 0 hidden, 1 not chosen, 2 chosen.
const std::array<QColor, 3> LookColours{QColor(0, 0, 0, 0), QColor(Qt::white), QColor(0xF9, 0xC0, 0x47)};
// Indexed by the same look as LookColours, so the three tables must keep the same order and
// length.
const std::array<QLatin1String, 3> FrameStyles{QLatin1String("framedscrollboxInvis"),
                                               QLatin1String("framedscrollboxUnsel"),
                                               QLatin1String("framedscrollboxSel")};
const std::array<QLatin1String, 3> OptionPictures{QLatin1String("ItemBlind"), QLatin1String("ItemOFF"),
                                                  QLatin1String("ItemON")};

void setOptionLook(QCheckBox *box, int look, int pictureLook)
{
    SetTextColour(box, LookColours[look]);
    SetLookProperty(box, "pictureName", OptionPictures[pictureLook]);
}

// A control without the property gives 0, as an invalid QVariant converts to 0, so controls that
// reach ColoraVoce need a tag set beforehand.
int tagOf(const QObject *control)
{
    return control->property("tag").toInt();
}

// The gap list of a completion passage: each acquired keyword, or its numbered gap.
QStringList gapWords(const std::array<QString, MaxKeywords> &words, int n)
{
    // The list has n entries in gap order, whatever is acquired: with n = 3 and the words "sole",
    // "" and "mare" it is "sole", "________(2)", "mare".
    QStringList list;
    for (int k = 1; k <= n; ++k)
        list << (words[k - 1].isEmpty() ? QStringLiteral("________(%1)").arg(k) : words[k - 1]);
    return list;
}

} // namespace

// The options of a single choice and TRUE/FALSE are radio groups for the keys and screen readers;
// their arrow keys click, so ColoraVoce stays the one way a choice changes.
void TestScreen::setUpAnswerKeys()
{
    // The groups are built from the pointers the tables hold at this moment, so ChoiceRadios must
    // be filled first. Until this has run, m_focus and both groups are null, and loading a
    // question would dereference them through focusAnswer.
    m_focus = new ProgramFocus(this);
    m_choiceGroup = new RadioGroup({ChoiceRadios.begin(), ChoiceRadios.end()}, this);
    m_trueFalseGroup = new RadioGroup({ui->RadioButtonV, ui->RadioButtonF}, this);
}

void TestScreen::CaricaScelte()
{
    const TestState &s = CurrentTest();
    const QuestionSlot slot = s.Model.slot(Client().CurrentQuestion);
    const int q = slot.FamilyIndex;
    switch (slot.Type) {
    case SingleChoice:
    case MultipleChoice:
        loadChoices(q, slot.Type == SingleChoice);
        break;
    case TrueFalse:
        loadTrueFalse(q);
        break;
    case Ordering:
    case Matching:
        loadSequence(q, slot.Type == Matching);
        break;
    case Completion:
        loadCompletion(q);
        break;
    default:
        break;
    }
    // The focus moves last, because the loaders enable and show the controls and Qt gives no focus
    // to a disabled widget. For an unknown type there is no first control and the focus stays
    // where it is.
    focusAnswer();
}

// A radio group names its own tab stop, while the other types start at a fixed control. The slot
// is read without a check here, so callers test questionOnScreen first, as focusAnswer does.
QWidget *TestScreen::firstAnswerControl() const
{
    switch (CurrentTest().Model.slot(Client().CurrentQuestion).Type) {
    case SingleChoice:
        return m_choiceGroup->tabStop();
    case MultipleChoice:
        return ChoiceSwitches[0];
    case TrueFalse:
        return m_trueFalseGroup->tabStop();
    case Ordering:
    case Matching:
        return ui->TMSFMXGridAO;
    case Completion:
        return KeywordEdits[0];
    default:
        return nullptr;
    }
}

void TestScreen::focusAnswer()
{
    if (!questionOnScreen())
        return;
    if (QWidget *control = firstAnswerControl())
        m_focus->moveTo(control);
}

void TestScreen::loadChoices(int q, bool single)
{
    const int n = CurrentTest().Model.choiceQuestion(q).ChoiceCount;
    const auto &marks = CurrentTest().Answers.ChoiceMarks[q - 1];
    ui->PanelEscl->setVisible(single);
    ui->PanelIncl->setVisible(!single);
    SetStyleName(ui->PanelDomEI, FrameStyles[2]);
    // Marks beyond the question's own options are not counted, so a leftover mark on an unused
    // position does not suppress the default.
    const bool anyMark = std::any_of(marks.begin(), marks.begin() + n, [](quint8 m) { return m == 1; });
    for (int i = 1; i <= MaxChoices; ++i) {
        const int visible = i <= n ? 1 : 0;
        const int mark = marks[i - 1] == 1 ? 1 : 0;
        // One option always shows as chosen, A by default, and what shows chosen is what Validate
        // stores. Each look is given once, in its final form, since every change re-styles the control.
        const int shownMark = single && i == 1 && !anyMark && visible ? 1 : mark;
        // Combines both facts into one table index: an unused position gives 0 whatever its mark,
        // a visible one 1 or 2. A single choice with three options and no marks gets the looks 2,
        // 1, 1, 0, 0.
        const int look = (shownMark + 1) * visible;
        SetStyleName(ChoicePanels[i - 1], FrameStyles[look]);
        if (single) {
            ChoiceRadios[i - 1]->setChecked(shownMark == 1);
            setOptionLook(ChoiceRadios[i - 1], look, visible ? shownMark + 1 : 0);
        } else {
            // Several options or none may be chosen here, so the stored mark is shown as it is,
            // without the default of a single choice.
            ChoiceSwitches[i - 1]->setChecked(mark == 1);
            SetTextColour(ChoiceSwitchLabels[i - 1], LookColours[look]);
        }
        if (!visible)
            ChoiceTextControls[i - 1]->setHtml(QString());
    }
    layOutChoices(n);
}

void TestScreen::loadTrueFalse(int q)
{
    // Any stored value other than 1 shows as FALSE, so one of the two boxes is checked in every
    // case.
    const int v = CurrentTest().Answers.TrueFalseAnswers[q - 1] == 1 ? 1 : 0;
    ui->RadioButtonV->setChecked(v == 1);
    ui->RadioButtonF->setChecked(v == 0);
    setOptionLook(ui->RadioButtonV, v + 1, v + 1);
    // The two looks are complementary: v = 1 gives TRUE look 2 and FALSE look 1, v = 0 the
    // reverse. The frame set below follows TRUE alone.
    setOptionLook(ui->RadioButtonF, 2 - v, 2 - v);
    SetStyleName(ui->PanelPropVF, FrameStyles[v + 1]);
    layOutTrueFalse();
}

void TestScreen::loadSequence(int q, bool matching)
{
    const SequenceQuestion &r = CurrentTest().Model.sequenceQuestion(q);
    const auto &rows = CurrentTest().Answers.SequenceAnswers[q - 1];
    const int n = r.ItemCount;
    QStringList rightTexts;
    QList<int> pairNumbers;
    for (int row = 1; row <= n; ++row) {
        // A stored row outside the question (a damaged answers file) shows its own pair.
        const int p = rows[row - 1] >= 1 && rows[row - 1] <= n ? rows[row - 1] : row;
        // Left texts stay in the order of the pairs; the stored answer moves just the right ones.
        // With n = 3 and stored rows 3, 7, 1 the right texts come from pairs 3, 2 and 1, since 7
        // falls back to its own row.
        SequenceLeftControls[row - 1]->setHtml(
            matching
                ? MarkupToRichText(BreaksToSlashes(PrepareDisplayText(r.Pairs[row - 1].LeftText, m_formulas)))
                : QString());
        rightTexts << MarkupToRichText(
            BreaksToSlashes(PrepareDisplayText(r.Pairs[p - 1].RightText, m_formulas)));
        // Kept parallel to rightTexts: each text travels with the number of its pair, and
        // SalvaScelte later reads the answer from the grid as such numbers.
        pairNumbers << p;
    }
    OrderingGrid *grid = ui->TMSFMXGridAO;
    // The rows go in before the layout, which ends by fitting the grid's rows to its height.
    grid->setRows(rightTexts, pairNumbers);
    layOutSequence(n, matching);
}

void TestScreen::loadCompletion(int q)
{
    const int n = CurrentTest().Model.completionQuestion(q).KeywordCount;
    const auto &words = CurrentTest().Answers.KeywordAnswers[q - 1];
    showKeywordsInPassage(q, gapWords(words, n));
    // The edits show the keywords acquired so far, so inserting again keeps them.
    for (int k = 1; k <= MaxKeywords; ++k)
        KeywordEdits[k - 1]->setText(k <= n ? words[k - 1] : QString());
    layOutKeywords(n);
}

// The passage is cut to what may be shown before its gaps are filled: filling copies the text once for
// each keyword, and a passage may be millions of characters long.
void TestScreen::showKeywordsInPassage(int q, const QStringList &words)
{
    const QString passage = PrepareMarkupText(CurrentTest().Model.completionQuestion(q).CompletionText);
    ui->HTMLTextTestoCOM->setHtml(MarkupToRichText(FillKeywordGaps(passage, words, true)));
}

void TestScreen::ColoraVoce(QWidget *sender)
{
    if (!questionOnScreen())
        return;
    const QuestionSlot slot = CurrentTest().Model.slot(Client().CurrentQuestion);
    // For a choice this is the option's position from 1, used as an index below, so it must lie
    // within the tables. For TRUE/FALSE, 1 means TRUE and any other value FALSE.
    const int c = tagOf(sender);
    if (slot.Type == SingleChoice) {
        // A click on the chosen option keeps it chosen: the box would otherwise clear the answer.
        const int n = CurrentTest().Model.choiceQuestion(slot.FamilyIndex).ChoiceCount;
        // Every visible option is set again, not just the clicked one, which keeps exactly one
        // chosen: with n = 4 and c = 3 the looks become 1, 1, 2, 1.
        for (int i = 1; i <= n; ++i) {
            const int chosen = i == c ? 1 : 0;
            ChoiceRadios[i - 1]->setChecked(chosen);
            setOptionLook(ChoiceRadios[i - 1], chosen + 1, chosen + 1);
            SetStyleName(ChoicePanels[i - 1], FrameStyles[chosen + 1]);
        }
    } else if (slot.Type == MultipleChoice) {
        // The switch's state is read and not set, unlike the radios: clicking a chosen option here
        // is the way to take it back.
        const int on = ChoiceSwitches[c - 1]->isChecked() ? 1 : 0;
        SetStyleName(ChoicePanels[c - 1], FrameStyles[on + 1]);
        SetTextColour(ChoiceSwitchLabels[c - 1], LookColours[on + 1]);
    } else if (slot.Type == TrueFalse) {
        const int v = c == 1 ? 1 : 0;
        ui->RadioButtonV->setChecked(v == 1);
        ui->RadioButtonF->setChecked(v == 0);
        setOptionLook(ui->RadioButtonV, v + 1, v + 1);
        setOptionLook(ui->RadioButtonF, 2 - v, 2 - v);
        SetStyleName(ui->PanelPropVF, FrameStyles[v + 1]);
    }
}

void TestScreen::BitBtnInserisciClick()
{
    if (!questionOnScreen())
        return;
    const QuestionSlot slot = CurrentTest().Model.slot(Client().CurrentQuestion);
    if (slot.Type != Completion)
        return;
    const int q = slot.FamilyIndex;
    auto &words = CurrentTest().Answers.KeywordAnswers[q - 1];
    const int n = CurrentTest().Model.completionQuestion(q).KeywordCount;
    // Trimming comes first so that outer blanks do not turn into underscores: "  New York " is
    // stored as "New_York". A field of blanks becomes empty and shows its numbered gap again. The
    // edit keeps the text as typed until the question is loaded anew.
    for (int k = 1; k <= n; ++k)
        words[k - 1] = KeywordEdits[k - 1]->text().trimmed().replace(QLatin1Char(' '), QLatin1Char('_'));
    showKeywordsInPassage(q, gapWords(words, n));
}

bool TestScreen::SalvaScelte(int slotNumber)
{
    // The controls hold the answer of the question on screen only.
    if (!questionOnScreen() || slotNumber != Client().CurrentQuestion)
        return false;
    TestState &s = CurrentTest();
    const QuestionSlot slot = s.Model.slot(slotNumber);
    const int q = slot.FamilyIndex;
    switch (slot.Type) {
    case SingleChoice:
    case MultipleChoice:
        // Runs over all positions, not just the question's options, so marks on unused positions
        // are rewritten from their hidden controls too.
        for (int i = 0; i < MaxChoices; ++i)
            s.Answers.ChoiceMarks[q - 1][i] =
                (slot.Type == SingleChoice ? ChoiceRadios[i]->isChecked() : ChoiceSwitches[i]->isChecked())
                    ? 1
                    : 0;
        return false;
    case TrueFalse:
        s.Answers.TrueFalseAnswers[q - 1] = ui->RadioButtonV->isChecked() ? 1 : 0;
        return false;
    case Ordering:
    case Matching: {
        const QList<int> order = ui->TMSFMXGridAO->pairOrder();
        // Bounded by both sizes, so a grid with fewer rows leaves the remaining stored rows as
        // they were. Pair numbers count from 1, as loadSequence expects.
        for (int r = 0; r < order.size() && r < MaxItems; ++r)
            s.Answers.SequenceAnswers[q - 1][r] = quint8(order[r]);
        return false;
    }
    case Completion: {
        // The stored words are checked, not the edits: a keyword typed but not yet inserted with
        // BitBtnInserisciClick still counts as missing.
        const auto &words = s.Answers.KeywordAnswers[q - 1];
        const int n = s.Model.completionQuestion(q).KeywordCount;
        return std::any_of(words.begin(), words.begin() + n, [](const QString &w) { return w.isEmpty(); });
    }
    default:
        return false;
    }
}
