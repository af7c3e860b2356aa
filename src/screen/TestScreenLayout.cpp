// The answer controls of a question placed in their panels: each box as large as the designed one or
// as its text needs, whichever is more. A panel asks the screen for the room its boxes need, so a
// screen short of room scrolls instead of cutting them.
#include "screen/TestScreen.h"

#include "ui_TestScreen.h"

#include "quiz/TestModel.h"
#include "widgets/OrderingGrid.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QScrollArea>

#include <algorithm>

namespace {

constexpr int ChoiceGap = 5;            // between two options' text boxes
constexpr int DesignedPanelWidth = 100; // of the letters, the radios and the switches
constexpr int DesignedLetterWidth = 24;
constexpr int DesignedRadioWidth = 60;
constexpr int DesignedNumberWidth = 40; // of an ordering row's number
constexpr int ItemPadding = 2;          // of a matching item's text

// The height a framed text box needs to show a line of its text.
int oneLineBox(const QScrollArea *box)
{
    // What the frame takes is the difference between the box and its viewport: 60 against 56 gives
    // 4, and a font 20 high then needs a box of 24. The box must already have its inner widget,
    // whose font is measured.
    const int frame = qMax(0, box->height() - box->viewport()->height());
    return box->widget()->fontMetrics().height() + frame;
}

} // namespace

// What the designed sizes of the last question asked of the pages goes: the stack of pages takes the
// largest need of any page, shown or not.
void TestScreen::clearAnswerMinimums()
{
    for (QWidget *panel :
         {ui->PanelEscl, ui->PanelIncl, ui->PanelRispEI, ui->PanelNumeriOrd, ui->PanelParole})
        panel->setMinimumHeight(0);
}

void TestScreen::layOutChoices(int n)
{
    // Besides having nothing to place, zero options would divide by zero below.
    if (n <= 0)
        return;
    int row = 0;
    int radioWidth = DesignedRadioWidth;
    int letterWidth = DesignedLetterWidth;
    for (int i = 0; i < n; ++i) {
        // One height serves every option, so the neediest control sets it. ChoiceGap is added to
        // the text box's need because it is taken off again for boxHeight.
        row = std::max({row, ChoiceRadios[i]->sizeHint().height(), ChoiceSwitchLabels[i]->sizeHint().height(),
                        ChoiceSwitches[i]->sizeHint().height(), oneLineBox(ChoicePanels[i]) + ChoiceGap});
        radioWidth = qMax(radioWidth, ChoiceRadios[i]->sizeHint().width());
        letterWidth = qMax(letterWidth, ChoiceSwitchLabels[i]->sizeHint().width());
    }
    const int radioX = ChoiceRadios[0]->x();
    const int letterX = ChoiceSwitchLabels[0]->x();
    ui->PanelEscl->setFixedWidth(qMax(DesignedPanelWidth, 2 * radioX + radioWidth));
    ui->PanelIncl->setFixedWidth(qMax(DesignedPanelWidth, letterX + letterWidth));
    // Must come before the height is read below: Qt enlarges a widget at once when its new minimum
    // exceeds its size.
    for (QWidget *panel : {ui->PanelEscl, ui->PanelIncl, ui->PanelRispEI})
        panel->setMinimumHeight(n * row);
    // Spare height is shared out equally. With n = 4, row = 50 and a panel 400 high, each option
    // gets 100, its box 95, and the third starts at y = 200.
    const int optionHeight = qMax(row, ui->PanelRispEI->height() / n);
    const int boxHeight = optionHeight - ChoiceGap;
    for (int i = 1; i <= MaxChoices; ++i) {
        const bool visible = i <= n;
        for (QWidget *w :
             {static_cast<QWidget *>(ChoicePanels[i - 1]), static_cast<QWidget *>(ChoiceRadios[i - 1]),
              static_cast<QWidget *>(ChoiceSwitches[i - 1]),
              static_cast<QWidget *>(ChoiceSwitchLabels[i - 1])}) {
            // An option's radio and switch are both shown; loadChoices hides the panel of the kind
            // not in use.
            w->setEnabled(visible);
            w->setVisible(visible);
        }
        const int y = (i - 1) * optionHeight;
        ChoiceRadios[i - 1]->setGeometry(radioX, y, radioWidth, optionHeight);
        ChoiceSwitchLabels[i - 1]->setGeometry(letterX, y, letterWidth, optionHeight);
        QCheckBox *toggle = ChoiceSwitches[i - 1];
        // The switch keeps its own size and is centred in the option: one 30 high in an option of
        // 100 starts 35 down.
        toggle->move(toggle->x(), y + (optionHeight - toggle->height()) / 2);
        ChoicePanels[i - 1]->setGeometry(0, y, ui->PanelRispEI->width(), boxHeight);
    }
}

void TestScreen::layOutTrueFalse()
{
    constexpr int Left = 8, Top = 12, Gap = 4, Right = 12, Bottom = 10; // the designed 150x90 panel
    QCheckBox *yes = ui->RadioButtonV;
    QCheckBox *no = ui->RadioButtonF;
    // Both boxes take the larger need, so they stay aligned. At the minimums of 130 and 32 the
    // panel is 8 + 130 + 12 = 150 wide and 12 + 64 + 4 + 10 = 90 high, and it grows by whatever
    // the texts need beyond that.
    const int width = std::max({130, yes->sizeHint().width(), no->sizeHint().width()});
    const int height = std::max({32, yes->sizeHint().height(), no->sizeHint().height()});
    yes->setGeometry(Left, Top, width, height);
    no->setGeometry(Left, Top + height + Gap, width, height);
    ui->PanelVF->setFixedSize(Left + width + Right, Top + 2 * height + Gap + Bottom);
}

void TestScreen::layOutSequence(int n, bool matching)
{
    // The row height below divides by n.
    if (n <= 0)
        return;
    OrderingGrid *grid = ui->TMSFMXGridAO;
    grid->raise();
    int numberWidth = DesignedNumberWidth;
    int row = 0;
    for (int r = 0; r < n; ++r) {
        numberWidth = qMax(numberWidth, SequenceNumberLabels[r]->sizeHint().width());
        row = qMax(row, SequenceNumberLabels[r]->sizeHint().height());
        // Counts a single line of the left text plus its padding; a text of several lines does not
        // make the rows higher.
        if (matching)
            row = qMax(row, SequenceLeftControls[r]->fontMetrics().height() + 2 * ItemPadding);
    }
    ui->PanelNumeriOrd->setFixedWidth(numberWidth);
    ui->PanelNumeriOrd->setMinimumHeight(n * row);
    // The left items get half of what the numbers leave: 840 wide with numbers of 40 gives 400. An
    // ordering question has no left items, so their panel shrinks to nothing.
    ui->PanelAbb->setFixedWidth(matching ? (ui->PanelDomOrd->width() - numberWidth) / 2 : 0);
    const int rowHeight = qMax(row, ui->PanelAbb->height() / n);
    for (int r = 1; r <= MaxItems; ++r) {
        const bool visible = r <= n;
        if (!visible)
            SequenceLeftControls[r - 1]->setHtml(QString());
        SequenceNumberLabels[r - 1]->setVisible(visible);
        // Numbers and left items share the same rowHeight and offsets, which keeps each number
        // level with its item.
        SequenceNumberLabels[r - 1]->setGeometry(0, (r - 1) * rowHeight, numberWidth, rowHeight);
        SequenceLeftControls[r - 1]->setGeometry(0, (r - 1) * rowHeight, ui->PanelAbb->width(), rowHeight);
    }
    grid->fitRowsToHeight();
}

void TestScreen::layOutKeywords(int n)
{
    constexpr int Top = 19, Left = 32, FieldWidth = 185, LabelGap = 2, Pitch = 70, Margin = 10;
    constexpr int DesignedWidth = 249, DesignedEditHeight = 30, DesignedLabelHeight = 22;
    int editHeight = DesignedEditHeight;
    int labelHeight = DesignedLabelHeight;
    for (int k = 0; k < n; ++k) {
        editHeight = qMax(editHeight, KeywordEdits[k]->sizeHint().height());
        // Measured at the width the label will get, so a text that wraps counts with all its
        // lines.
        labelHeight = qMax(labelHeight, KeywordLabels[k]->heightForWidth(FieldWidth));
    }
    // The distance between fields grows by what the edit and label need beyond their designed
    // heights: 36 and 30 instead of 30 and 22 give 70 + 6 + 8 = 84.
    const int pitch =
        qMax(Pitch, Pitch + editHeight - DesignedEditHeight + labelHeight - DesignedLabelHeight);
    for (int k = 1; k <= MaxKeywords; ++k) {
        const bool visible = k <= n;
        QLineEdit *edit = KeywordEdits[k - 1];
        edit->setEnabled(visible);
        edit->setVisible(visible);
        KeywordLabels[k - 1]->setVisible(visible);
        edit->setGeometry(Left, Top + (k - 1) * pitch, FieldWidth, editHeight);
        KeywordLabels[k - 1]->setGeometry(Left, edit->y() + editHeight + LabelGap, FieldWidth, labelHeight);
    }
    QPushButton *insert = ui->BitBtnInserisci;
    // Resized before the panel, whose width and minimum height are worked out from the button's
    // new size.
    insert->resize(qMax(177, insert->sizeHint().width()), qMax(70, insert->sizeHint().height()));
    ui->PanelParole->setFixedWidth(qMax(DesignedWidth, insert->x() + insert->width() + Left));
    // Three keywords at the designed sizes ask for 19 + 210 + 10 + 70 + 10 = 319.
    ui->PanelParole->setMinimumHeight(Top + n * pitch + Margin + insert->height() + Margin);
    // Placed from the panel's bottom, after the minimum has taken effect: at 319 high the button
    // starts at 239, below the last field's share, which ends at 229. In a taller panel it stays
    // at the foot.
    insert->move(insert->x(), ui->PanelParole->height() - insert->height() - Margin);
}
