/*
 * Offers Validate, Skip and Cancel over the question and reports the button pressed through
 * answered, without acting on it. The panel does not hide itself on an answer: whoever receives
 * the signal decides whether it stays, and calls HideConfermaSalta to close it.
 */
#include "screen/ConfirmSkipPanel.h"

#include "ui_ConfirmSkipPanel.h"

#include "screen/Captions.h"
#include "screen/PanelRefit.h"
#include "screen/ScreenLooks.h"
#include "shell/Texts.h"
#include "widgets/AccessibleRoles.h"
#include "widgets/Fades.h"
#include "widgets/ProgramFocus.h"
#include "widgets/SvgIcon.h"

namespace {
const QSize DesignedSize(320, 190);
}

ConfirmSkipPanel::ConfirmSkipPanel(QWidget *window)
    : QFrame(window), ui(std::make_unique<Ui::ConfirmSkipPanel>()), m_focus(new ProgramFocus(this))
{
    ui->setupUi(this);
    RefitWhenTextsChange(this, [this] { FitPanelToTexts(this, DesignedSize); });
    PlaceOverWindow(this, QPoint(10, 10)); // where it stands over the window, as designed
    SetSvgIcons(this);
    ExposeAsDialog(this);
    // The three buttons share one handler and are told apart by their tag property, which becomes
    // the value of answered.
    for (QAbstractButton *b : {ui->ButtonConferma, ui->ButtonSalta, ui->ButtonAnnulla})
        connect(b, &QAbstractButton::clicked, this,
                [this, b] { ButtonConfermaSaltaClick(b->property("tag").toInt()); });
    retranslate();
}

ConfirmSkipPanel::~ConfirmSkipPanel() = default;

void ConfirmSkipPanel::retranslate()
{
    ShowCaptions(this);
}

void ConfirmSkipPanel::ShowConfermaSalta(bool expired, bool known)
{
    // The two conditions are independent: an expired question of an unknown type leaves Skip as
    // the only button enabled.
    ui->ButtonAnnulla->setEnabled(!expired);
    ui->ButtonConferma->setEnabled(known);
    ui->LabelTitConferma->setText(ConfirmText(expired));
    DescribeDialog(this, ConfirmText(expired));
    // Fitted after the title is set, since the expired wording may need a different size.
    FitPanelToTexts(this, DesignedSize);
    setEnabled(true);
    raise();
    FadeIn(this);
    // Opened by time running out as well: a key meant for the answer must not validate or skip.
    m_focus->moveTo(known ? ui->ButtonConferma : ui->ButtonSalta);
}

void ConfirmSkipPanel::HideConfermaSalta()
{
    hide();
}

void ConfirmSkipPanel::ButtonConfermaSaltaClick(int tag)
{
    Q_EMIT answered(tag);
}
