#include "screen/ResultPanel.h"

#include "ui_ResultPanel.h"

#include "quiz/TestState.h"
#include "screen/Captions.h"
#include "screen/ScreenLooks.h"
#include "shell/Texts.h"

#include <QLocale>

namespace {
QString ratio(int count, int total)
{
    return QString::number(count) + QStringLiteral(" / ") + QString::number(total);
}
} // namespace

ResultPanel::ResultPanel(QWidget *window) : QFrame(window), ui(std::make_unique<Ui::ResultPanel>())
{
    ui->setupUi(this);
    PlaceOverWindow(this, QPoint(220, 240)); // where it stands over the window, as designed
    retranslate();
}

ResultPanel::~ResultPanel() = default;

void ResultPanel::retranslate()
{
    ShowCaptions(this);
    ui->LabelFixEsito->setText(QLocale().toUpper(TxtResult));
}

void ResultPanel::MostraValutazione(const ResultCounters &r, const TestCounts &n)
{
    ui->LabelRS->setText(ratio(r.CorrectSingle, n.SingleAndTrueFalseCount));
    ui->LabelRMTot->setText(ratio(r.TotalMultiple, n.MultipleAndSequenceCount));
    ui->LabelRMParz->setText(ratio(r.PartialMultiple, n.MultipleAndSequenceCount));
    ui->LabelCOMTot->setText(ratio(r.TotalCompletion, n.CompletionCount));
    ui->LabelCOMParz->setText(ratio(r.PartialCompletion, n.CompletionCount));
    ui->LabelSaltate->setText(QString::number(r.SkippedCount));
}
