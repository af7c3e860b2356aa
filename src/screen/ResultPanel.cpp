/*
 * Shows the figures of a scored Test and sizes the panel to them. The captions and figures are set
 * first, then describe() builds the accessible texts from the labels, then fitToTexts() measures
 * the same labels; retranslate() and MostraValutazione() both keep this order. rows() is the one
 * list of caption and figure pairs that both steps walk through.
 */
#include "screen/ResultPanel.h"

#include "ui_ResultPanel.h"

#include "quiz/TestState.h"
#include "screen/Captions.h"
#include "screen/PanelRefit.h"
#include "screen/ScreenLooks.h"
#include "shell/Texts.h"
#include "widgets/AccessibleRoles.h"
#include "widgets/ProgramFocus.h"
#include "widgets/SvgIcon.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QShowEvent>
#include <QtMath>

#include <algorithm>

namespace {
const QSize DesignedSize(560, 280);

QString ratio(int count, int total)
{
    return QString::number(count) + QStringLiteral(" / ") + QString::number(total);
}

// The width a label needs to show its text on one line.
int oneLineWidth(const QLabel *label)
{
    // Rounded up, since a label a fraction too narrow would wrap. The label's own frame and
    // margins are added: a text of 100.2 in a label 60 wide with 50 inside needs 101 + 10 = 111.
    const int text = qCeil(QFontMetricsF(label->font()).horizontalAdvance(label->text()));
    return text + label->width() - label->contentsRect().width();
}
} // namespace

ResultPanel::ResultPanel(QWidget *window)
    : QFrame(window), ui(std::make_unique<Ui::ResultPanel>()), m_focus(new ProgramFocus(this))
{
    ui->setupUi(this);
    RefitWhenTextsChange(this, [this] { fitToTexts(); });
    PlaceOverWindow(this, QPoint(220, 240)); // where it stands over the window, as designed
    SetSvgIcons(this);
    ExposeAsDialog(this);
    connect(ui->ButtonChiudiEsito, &QAbstractButton::clicked, this, &ResultPanel::closeRequested);
    retranslate();
}

ResultPanel::~ResultPanel() = default;

void ResultPanel::retranslate()
{
    ShowCaptions(this);
    ui->LabelFixEsito->setText(QLocale().toUpper(TxtResult));
    SetCaption(ui->ButtonChiudiEsito, TxtClose);
    describe();
    fitToTexts();
}

// Full and partial answers of a kind share one total: with 5 multiple questions, 3 right and 1
// partly right read "3 / 5" and "1 / 5". Skipped questions are a bare count.
void ResultPanel::MostraValutazione(const ResultCounters &r, const TestCounts &n)
{
    ui->LabelRS->setText(ratio(r.CorrectSingle, n.SingleAndTrueFalseCount));
    ui->LabelRMTot->setText(ratio(r.TotalMultiple, n.MultipleAndSequenceCount));
    ui->LabelRMParz->setText(ratio(r.PartialMultiple, n.MultipleAndSequenceCount));
    ui->LabelCOMTot->setText(ratio(r.TotalCompletion, n.CompletionCount));
    ui->LabelCOMParz->setText(ratio(r.PartialCompletion, n.CompletionCount));
    ui->LabelSaltate->setText(QString::number(r.SkippedCount));
    describe();
    fitToTexts();
}

std::array<std::pair<QLabel *, QLabel *>, 6> ResultPanel::rows() const
{
    return {{{ui->LabelFixRS, ui->LabelRS},
             {ui->LabelFixRMTot, ui->LabelRMTot},
             {ui->LabelFixRMParz, ui->LabelRMParz},
             {ui->LabelFixCOMTot, ui->LabelCOMTot},
             {ui->LabelFixCOMParz, ui->LabelCOMParz},
             {ui->LabelFixSaltate, ui->LabelSaltate}}};
}

// Each figure is read after its caption, in the order shown.
void ResultPanel::describe()
{
    QStringList lines{TxtResult};
    for (const auto &[caption, figure] : rows()) {
        const QString line = caption->text() + QLatin1Char(' ') + figure->text();
        figure->setAccessibleName(line);
        lines << line;
    }
    DescribeDialog(this, lines.join(QLatin1Char('\n')));
}

// Each caption on one line where the window is wide enough, wrapped where it is not.
void ResultPanel::fitToTexts()
{
    ensurePolished(); // the captions' fonts, before they are measured
    int rowsWidth = 0;
    for (const auto &[caption, figure] : rows()) {
        caption->ensurePolished();
        figure->ensurePolished();
        // The widest row decides. A figure counts with at least its minimum width, so short
        // numbers do not narrow the column.
        rowsWidth = std::max(rowsWidth, oneLineWidth(caption) + ui->layoutRigheEsito->horizontalSpacing() +
                                            std::max(figure->minimumWidth(), oneLineWidth(figure)));
    }
    const QMargins margins = layout()->contentsMargins();
    const int frame = width() - contentsRect().width();
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow. Rows that need 642 in all get 642 in a window 800 wide and 600 in one 600 wide;
    // in a window of 500 the panel keeps its designed 560.
    const int wanted = std::clamp(rowsWidth + margins.left() + margins.right() + frame, DesignedSize.width(),
                                  std::max(DesignedSize.width(), parentWidget()->width()));
    FitPanelToTexts(this, QSize(wanted, DesignedSize.height()));
}

void ResultPanel::showEvent(QShowEvent *event)
{
    // Text changes made while the panel was hidden were not followed, as the refit acts only on a
    // visible panel.
    fitToTexts();
    QFrame::showEvent(event);
    // A spontaneous show comes from the window system, such as a restored window, and leaves the
    // focus where it was.
    if (!event->spontaneous()) // a key meant for the last question must not close the program
        m_focus->moveTo(ui->ButtonChiudiEsito);
}
