/*
 * Warns that the Test ends in one minute, in a panel that is built once and then shown and hidden.
 * The text is filled in by retranslate, and closed tells the owner when the student has pressed
 * OK.
 */
#include "screen/LastMinuteWarning.h"

#include "ui_LastMinuteWarning.h"

#include "screen/Captions.h"
#include "screen/PanelRefit.h"
#include "screen/ScreenLooks.h"
#include "shell/Placeholders.h"
#include "shell/Texts.h"
#include "widgets/AccessibleRoles.h"
#include "widgets/Fades.h"
#include "widgets/SvgIcon.h"

namespace {
const QSize DesignedSize(320, 150);
}

LastMinuteWarning::LastMinuteWarning(QWidget *window)
    : QFrame(window), ui(std::make_unique<Ui::LastMinuteWarning>())
{
    ui->setupUi(this);
    RefitWhenTextsChange(this, [this] { FitPanelToTexts(this, DesignedSize); });
    PlaceOverWindow(this, QPoint(18, 18)); // where it stands over the window, as designed
    SetSvgIcons(this);
    ExposeAsDialog(this);
    connect(ui->ButtonOKWarn, &QAbstractButton::clicked, this, [this] {
        // Hidden before the signal, so receivers of closed find the panel already off the screen.
        HideWarningGlo();
        Q_EMIT closed();
    });
    retranslate();
}

LastMinuteWarning::~LastMinuteWarning() = default;

void LastMinuteWarning::retranslate()
{
    ShowCaptions(this);
    ui->LabelWarnGlo->setText(FillPlaceholders(TxtTestEndsIn, {QStringLiteral("1")}));
    // Read back from the label, so a screen reader gets the same words with the number filled in.
    DescribeDialog(this, ui->LabelWarnGlo->text());
}

void LastMinuteWarning::ShowWarningGlo()
{
    FitPanelToTexts(this, DesignedSize);
    setEnabled(true);
    // Raised above its sibling widgets, but the keyboard focus is not moved here.
    raise();
    FadeIn(this);
}

void LastMinuteWarning::HideWarningGlo()
{
    hide();
}
