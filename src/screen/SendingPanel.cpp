#include "screen/SendingPanel.h"

#include "ui_SendingPanel.h"

#include "screen/Captions.h"
#include "screen/PanelRefit.h"
#include "screen/ScreenLooks.h"
#include "shell/ClientState.h"
#include "shell/Placeholders.h"
#include "shell/Texts.h"
#include "widgets/AccessibleRoles.h"
#include "widgets/Announcer.h"
#include "widgets/ProgramFocus.h"
#include "widgets/SvgIcon.h"

namespace {
const QColor SendingGrey(0x97, 0x97, 0x97); // the grey nearest plain grey that reads on the panel
const QColor SentWhite(0xFF, 0xFF, 0xFF);
const QColor NotSentYellow(0xFF, 0xFF, 0x00);
const QSize DesignedSize(340, 190);
} // namespace

SendingPanel::SendingPanel(QWidget *window)
    : QFrame(window), ui(std::make_unique<Ui::SendingPanel>()), m_announcer(new Announcer(this)),
      m_focus(new ProgramFocus(this))
{
    ui->setupUi(this);
    RefitWhenTextsChange(this, [this] { FitPanelToTexts(this, DesignedSize); });
    m_announcer->setObjectName(QStringLiteral("OutcomeAnnouncer"));
    ExposeAsDialog(this);
    PlaceOverWindow(this, QPoint(10, 10)); // where it stands over the window, as designed
    SetSvgIcons(this);
    // Hidden in turn, each keeps its place: the buttons stand where they were designed in every state.
    for (QWidget *part :
         {static_cast<QWidget *>(ui->ProgressBarRiinvio), static_cast<QWidget *>(ui->ButtonInvia),
          static_cast<QWidget *>(ui->AniIndicatorServer), static_cast<QWidget *>(ui->ButtonChiudi)}) {
        QSizePolicy policy = part->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        part->setSizePolicy(policy);
    }
    ui->ProgressBarRiinvio->setRange(0, 2);
    ui->ProgressBarRiinvio->hide();
    ui->AniIndicatorServer->setEnabled(false);
    ui->AniIndicatorServer->hide();
    connect(ui->ButtonChiudi, &QPushButton::clicked, this, &SendingPanel::closeRequested);
    connect(ui->ButtonInvia, &QAbstractButton::clicked, this, &SendingPanel::ButtonInviaClick);
    retranslate();
}

SendingPanel::~SendingPanel() = default;

void SendingPanel::retranslate()
{
    ShowCaptions(this);
}

void SendingPanel::ShowControlliEsito()
{
    show();
    raise();
    ui->ButtonInvia->hide();
    ui->ButtonChiudi->hide();
    SetTextColour(ui->LabelEsitoInvio, SendingGrey);
    showOutcomeText(TxtSending);
    ui->AniIndicatorServer->show();
    ui->AniIndicatorServer->setEnabled(true);
}

void SendingPanel::ButtonInviaClick()
{
    ShowControlliEsito();
    ui->ProgressBarRiinvio->setValue(ui->ProgressBarRiinvio->minimum());
    ui->ProgressBarRiinvio->show();
    Q_EMIT resendRequested();
}

void SendingPanel::ShowConnectAttempt(int attempt)
{
    ui->ProgressBarRiinvio->setValue(attempt);
}

// Either the server has the answers, or the student is told the code that lets the teacher collect
// them, and may try again. A delivery the server took shows the fingerprint of what was sent, for the
// teacher to compare.
void SendingPanel::ShowDeliveryOutcome(bool sent, const QString &fingerprint)
{
    SetTextColour(ui->LabelEsitoInvio, sent ? SentWhite : NotSentYellow);
    ui->ButtonChiudi->show();
    ui->ButtonInvia->setVisible(!sent);
    QString outcome = sent ? TxtAnswersSent : FillPlaceholders(TxtAnswersSavedLocally, {Client().TestCode});
    if (sent && !fingerprint.isEmpty()) // its two groups kept together on one line
        outcome += QLatin1Char('\n') +
                   FillPlaceholders(TxtAnswersFingerprint,
                                    {QString(fingerprint).replace(QLatin1Char(' '), QChar::Nbsp)});
    showOutcomeText(outcome);
    m_announcer->announce(outcome);
    ui->AniIndicatorServer->hide();
    ui->AniIndicatorServer->setEnabled(false);
    ui->ProgressBarRiinvio->hide();
    // The outcome comes when it comes: a key pressed for something else must not close or send.
    m_focus->moveTo(sent ? ui->ButtonChiudi : ui->ButtonInvia);
}

void SendingPanel::showOutcomeText(const QString &text)
{
    ui->LabelEsitoInvio->setText(text);
    DescribeDialog(this, text);
    FitPanelToTexts(this, DesignedSize);
}
