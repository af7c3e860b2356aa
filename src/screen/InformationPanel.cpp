#include "screen/InformationPanel.h"

#include "ui_InformationPanel.h"

#include "screen/Captions.h"
#include "screen/PanelRefit.h"
#include "screen/ScreenLooks.h"
#include "shell/AppInfo.h"
#include "shell/ClientState.h"
#include "shell/Texts.h"
#include "widgets/ClickActions.h"
#include "widgets/Fades.h"
#include "widgets/SvgIcon.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
const QSize DesignedSize(410, 100);
} // namespace

InformationPanel::InformationPanel(QWidget *window)
    : QFrame(window), ui(std::make_unique<Ui::InformationPanel>())
{
    ui->setupUi(this);
    RefitWhenTextsChange(this, [this] { FitPanelToTexts(this, DesignedSize); });
    SetSvgIcons(this);
    // Read when first shown: the brand's lettering needs font faces of its own.
    SetPictureWhenShown(ui->ImageBrand, PictureFile(QStringLiteral("Brand")));
    (new ClickActions(this))->add(ui->ImageBrand, [this] { ImageBrandClick(); });
    connect(ui->ButtonChiudiInfo, &QAbstractButton::clicked, this, &InformationPanel::ButtonChiudiInfoClick);
    retranslate();
}

InformationPanel::~InformationPanel() = default;

void InformationPanel::retranslate()
{
    // Captions go first so that the texts composed below have the last word on their labels; the
    // fit comes last because it measures them all.
    ShowCaptions(this);
    ui->LabelVersion->setText(TxtVersionPrefix + Client().AppVersion + QStringLiteral(" - 64 bit"));
    ui->LabelInfoComp->setText(Client().ProductName);
    ui->LabelCopyright->setText(CopyrightText());
    FitPanelToTexts(this, DesignedSize);
}

void InformationPanel::ButtonInfoWelClick()
{
    FitPanelToTexts(this, DesignedSize);
    raise();
    FadeIn(this);
    // FadeIn has already shown the panel, so its close button can take the keyboard at once.
    ui->ButtonChiudiInfo->setFocus();
}

void InformationPanel::ButtonChiudiInfoClick()
{
    hide();
}

void InformationPanel::ImageBrandClick()
{
    QDesktopServices::openUrl(QUrl(Client().AuthorURL));
}
