#include "screen/TestScreen.h"

#include "ui_TestScreen.h"

#include "markup/DisplayText.h"
#include "markup/Formulas.h"
#include "markup/RichText.h"
#include "quiz/TestState.h"
#include "shell/ClientState.h"
#include "shell/Placeholders.h"
#include "shell/Texts.h"
#include "widgets/HoverZoom.h"

#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QVarLengthArray>

#include <algorithm>

namespace {

QWidget *pageOf(Ui::TestScreen &ui, int type)
{
    switch (type) {
    case SingleChoice:
    case MultipleChoice:
        return ui.TabSheetEI;
    case TrueFalse:
        return ui.TabSheetVF;
    case Ordering:
    case Matching:
        return ui.TabSheetORD;
    default:
        return ui.TabSheetCOM;
    }
}

// The number the instruction of a type names: the choices or the keywords of the question.
QString instructionArgument(const TestModel &m, const QuestionSlot &slot)
{
    if (slot.Type == MultipleChoice)
        return QString::number(m.choiceQuestion(slot.FamilyIndex).ChoiceCount);
    if (slot.Type == Completion)
        return QString::number(m.completionQuestion(slot.FamilyIndex).KeywordCount);
    return {};
}

const QByteArray &imageOf(const TestModel &m, const QuestionSlot &slot)
{
    switch (FamilyOfType(slot.Type)) {
    case 0:
        return m.choiceQuestion(slot.FamilyIndex).Image;
    case 1:
        return m.trueFalseQuestion(slot.FamilyIndex).Image;
    case 2:
        return m.sequenceQuestion(slot.FamilyIndex).Image;
    default:
        return m.completionQuestion(slot.FamilyIndex).Image;
    }
}

// The texts of a question that may hold formula blocks, as the question shows them.
void appendFormulaTexts(const TestModel &m, const QuestionSlot &slot, QStringList &texts)
{
    const int q = slot.FamilyIndex;
    switch (FamilyOfType(slot.Type)) {
    case 0: {
        const ChoiceQuestion &r = m.choiceQuestion(q);
        texts << r.Text;
        for (int k = 0; k < std::min<int>(r.ChoiceCount, MaxChoices); ++k)
            texts << r.Choices[k].Text;
        break;
    }
    case 1:
        texts << m.trueFalseQuestion(q).Text;
        break;
    case 2: {
        const SequenceQuestion &r = m.sequenceQuestion(q);
        texts << r.Text;
        for (int k = 0; k < std::min<int>(r.ItemCount, MaxItems); ++k) {
            if (slot.Type == Matching)
                texts << r.Pairs[k].LeftText;
            texts << r.Pairs[k].RightText;
        }
        break;
    }
    case 3:
        texts << m.completionQuestion(q).Text;
        break;
    default:
        break;
    }
}

// The rich-text controls that show the texts of a question, with those texts, in the order they are
// shown (which numbers the formula pictures).
using ShownTexts = QVarLengthArray<std::pair<HtmlText *, const QString *>, 1 + MaxChoices>;

ShownTexts shownTexts(Ui::TestScreen &ui, const std::array<HtmlText *, MaxChoices> &choiceControls,
                      const TestModel &m, const QuestionSlot &slot)
{
    const int q = slot.FamilyIndex;
    switch (slot.Type) {
    case SingleChoice:
    case MultipleChoice: {
        const ChoiceQuestion &r = m.choiceQuestion(q);
        ShownTexts texts{{ui.HTMLTextDomEI, &r.Text}};
        for (int j = 1; j <= std::min<int>(r.ChoiceCount, MaxChoices); ++j)
            texts.append({choiceControls[j - 1], &r.Choices[r.DisplayOrder[j - 1] - 1].Text});
        return texts;
    }
    case TrueFalse:
        return {{ui.HTMLTextPropVF, &m.trueFalseQuestion(q).Text}};
    case Ordering:
    case Matching:
        return {{ui.HTMLTextDomORD, &m.sequenceQuestion(q).Text}};
    default:
        return {{ui.HTMLTextDomCOM, &m.completionQuestion(q).Text}};
    }
}

// A formula as a screen reader says it, in the current language: by its text alternative, or, when
// the Test gives it none, as a formula still.
QString formulaSaid(const QString &alternative)
{
    if (!alternative.isEmpty())
        return FillPlaceholders(TxtFormulaName, {alternative});
    QString frame = FillPlaceholders(TxtFormulaName, {QString()}).trimmed();
    while (!frame.isEmpty() && frame.back().isPunct())
        frame.chop(1);
    return frame;
}

} // namespace

void TestScreen::prepareFormulaPictures(int fromSlot)
{
    const TestModel &m = CurrentTest().Model;
    const int n = m.Counts.QuestionCount;
    QStringList texts;
    for (int k = 1; k <= n; ++k)
        appendFormulaTexts(m, m.slot((fromSlot + k - 1) % n + 1), texts);
    m_formulas.consultPrepared(m_prepared.pictures());
    m_prepared.start(texts);
}

void TestScreen::layOutNextQuestionAhead()
{
    const TestModel &m = CurrentTest().Model;
    const int n = m.Counts.QuestionCount;
    const int current = Client().CurrentQuestion;
    // Only with every picture prepared: the pictures decoded here would not be those shown.
    if (!m_prepared.isFinished() || n < 2 || current < 1 || current > n)
        return;
    const QuestionSlot slot = m.slot(current % n + 1);
    if (FamilyOfType(slot.Type) < 0)
        return;
    FormulaPictures pictures;
    pictures.consultPrepared(m_prepared.pictures());
    for (const auto &[control, text] : shownTexts(*ui, ChoiceTextControls, m, slot))
        control->layOutAhead(MarkupToRichText(PrepareDisplayText(*text, pictures)), pictures.byName());
}

void TestScreen::namePictures()
{
    const PictureDescriber describe = [this](const QString &name) {
        return formulaSaid(m_formulas.alternative(name));
    };
    for (HtmlText *text : ui->PageControlDomande->findChildren<HtmlText *>())
        text->setPictureDescriber(describe);
    ui->TMSFMXGridAO->setPictureDescriber(describe);
    ui->ImageIMG->setAccessibleName(TxtPictureName);
}

// A text of the question as the rich-text controls show it; its formulas join the question's pictures.
QString TestScreen::prepare(const QString &text)
{
    return MarkupToRichText(PrepareDisplayText(text, m_formulas));
}

void TestScreen::CaricaDomanda()
{
    ClientState &c = Client();
    TestState &s = CurrentTest();
    m_formulas.clear();
    c.FormulaPictureCount = 0;
    m_zoom->reset(); // enlarged boxes go back before the new question lays them out
    if (!questionOnScreen())
        return;
    // The student scrolled down to Answer on the last one: a question is read from its top.
    ui->ScrollTestScreen->verticalScrollBar()->setValue(0);
    if (s.Model.Effective.TimeLimited)
        showTimeLeft();
    const QuestionSlot slot = s.Model.slot(c.CurrentQuestion);
    if (FamilyOfType(slot.Type) >= 0)
        showQuestion(slot);
    else
        showUnknownType();

    ui->BitBtnRispondi->setEnabled(false); // until the run's delay is over
    if (m_prepared.isFinished())           // else the next question is laid out ahead when the pictures are
        m_aheadTimer.start();
}

void TestScreen::showQuestion(const QuestionSlot &slot)
{
    TestState &s = CurrentTest();
    ui->PageControlDomande->setCurrentWidget(pageOf(*ui, slot.Type));
    // The instruction first: its band can grow, and the answer controls are laid out in what is left.
    QString instruction = FillPlaceholders(InstructionText(slot.Type), {instructionArgument(s.Model, slot)});
    if (slot.Type == Ordering || slot.Type == Matching) // dragging is not the only way: the keys are said
        instruction += QLatin1Char(' ') + TxtMoveKeys;
    ui->StaticTextIstruz->setText(instruction);
    for (const auto &[control, text] : shownTexts(*ui, ChoiceTextControls, s.Model, slot))
        control->setHtml(prepare(*text));
    CaricaScelte();
    nameAnswerControls(slot);
    Client().FormulaPictureCount = quint8(m_formulas.count());

    const QImage picture = DecodePictureFile(imageOf(s.Model, slot));
    const bool hasPicture = !picture.isNull();
    ui->ImageIMG->setVisible(hasPicture);
    ui->ImageIMG->setPixmap(QPixmap::fromImage(picture));
    ui->PanelIMG->setEnabled(hasPicture);
    ui->PanelIMG->setVisible(hasPicture);
}

// A question of a type this client does not know: an empty page with its number, to be skipped.
void TestScreen::showUnknownType()
{
    m_unknownTypeNumber->setText(QString::number(Client().CurrentQuestion));
    ui->PageControlDomande->setCurrentWidget(m_unknownTypePage);
    ui->StaticTextIstruz->clear();
    ui->ImageIMG->hide();
    ui->ImageIMG->setPixmap(QPixmap());
    ui->PanelIMG->setEnabled(false);
    ui->PanelIMG->hide();
}
