#include "screen/LastMinuteWarning.h"

#include "ui_LastMinuteWarning.h"

#include "screen/Captions.h"
#include "screen/ScreenLooks.h"
#include "shell/Placeholders.h"
#include "shell/Texts.h"
#include "widgets/AccessibleRoles.h"
#include "widgets/Fades.h"
#include "widgets/SvgIcon.h"

LastMinuteWarning::LastMinuteWarning(QWidget *window)
    : QFrame(window), ui(std::make_unique<Ui::LastMinuteWarning>())
{
    ui->setupUi(this);
    PlaceOverWindow(this, QPoint(18, 18)); // where it stands over the window, as designed
    SetSvgIcons(this);
    ExposeAsDialog(this);
    connect(ui->ButtonOKWarn, &QAbstractButton::clicked, this, [this] {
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
    DescribeDialog(this, ui->LabelWarnGlo->text());
}

void LastMinuteWarning::ShowWarningGlo()
{
    FitPanelToTexts(this, QSize(320, 150));
    setEnabled(true);
    raise();
    FadeIn(this);
}

void LastMinuteWarning::HideWarningGlo()
{
    hide();
}
