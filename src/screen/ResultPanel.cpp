#include "screen/ResultPanel.h"

#include "ui_ResultPanel.h"

#include "quiz/TestState.h"
#include "screen/Captions.h"
#include "screen/ScreenLooks.h"
#include "shell/Texts.h"
#include "widgets/AccessibleRoles.h"
#include "widgets/ProgramFocus.h"
#include "widgets/SvgIcon.h"

#include <QLocale>
#include <QShowEvent>

namespace {
QString ratio(int count, int total)
{
    return QString::number(count) + QStringLiteral(" / ") + QString::number(total);
}
} // namespace

ResultPanel::ResultPanel(QWidget *window)
    : QFrame(window), ui(std::make_unique<Ui::ResultPanel>()), m_focus(new ProgramFocus(this))
{
    ui->setupUi(this);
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
}

void ResultPanel::MostraValutazione(const ResultCounters &r, const TestCounts &n)
{
    ui->LabelRS->setText(ratio(r.CorrectSingle, n.SingleAndTrueFalseCount));
    ui->LabelRMTot->setText(ratio(r.TotalMultiple, n.MultipleAndSequenceCount));
    ui->LabelRMParz->setText(ratio(r.PartialMultiple, n.MultipleAndSequenceCount));
    ui->LabelCOMTot->setText(ratio(r.TotalCompletion, n.CompletionCount));
    ui->LabelCOMParz->setText(ratio(r.PartialCompletion, n.CompletionCount));
    ui->LabelSaltate->setText(QString::number(r.SkippedCount));
    describe();
}

// Each figure is read after its caption, in the order shown.
void ResultPanel::describe()
{
    const std::pair<QLabel *, QLabel *> rows[] = {
        {ui->LabelFixRS, ui->LabelRS},           {ui->LabelFixRMTot, ui->LabelRMTot},
        {ui->LabelFixRMParz, ui->LabelRMParz},   {ui->LabelFixCOMTot, ui->LabelCOMTot},
        {ui->LabelFixCOMParz, ui->LabelCOMParz}, {ui->LabelFixSaltate, ui->LabelSaltate}};
    QStringList lines{TxtResult};
    for (const auto &[caption, figure] : rows) {
        const QString line = caption->text() + QLatin1Char(' ') + figure->text();
        figure->setAccessibleName(line);
        lines << line;
    }
    DescribeDialog(this, lines.join(QLatin1Char('\n')));
}

void ResultPanel::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    if (!event->spontaneous()) // a key meant for the last question must not close the program
        m_focus->moveTo(ui->ButtonChiudiEsito);
}
