#include "screen/TFormDom.h"

#include "screen/TFormDomControls.h"

#include "shell/AppInfo.h"
#include "shell/ClientState.h"
#include "shell/ControlTexts.h"
#include "shell/Placeholders.h"
#include "shell/SettingsFiles.h"
#include "shell/Texts.h"

#include <QLocale>

namespace {

void setCaption(QWidget *control, const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(control))
        label->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->setText(text);
    control->setAccessibleName(QString(text).replace(QLatin1String("\r\n"), QLatin1String(" ")));
}

// Captions, then the names of picture buttons (named after the label they stand beside, for keyboard
// and screen-reader use), of the controls within part.
void showCaptions(QWidget *part)
{
    for (const ControlText &entry : ControlCaptions())
        if (auto *control = part->findChild<QWidget *>(QLatin1String(entry.control)))
            setCaption(control, *entry.text);
    for (const ControlText &entry : AccessibleNames())
        if (auto *control = part->findChild<QWidget *>(QLatin1String(entry.control)))
            control->setAccessibleName(
                QString(*entry.text).replace(QLatin1String("\r\n"), QLatin1String(" ")));
}

} // namespace

void TFormDom::MostraTestiControlli()
{
    showCaptions(this);
    for (int k = 1; k <= 5 && KeywordLabels[k - 1]; ++k) { // the question pages may not be made yet
        setCaption(KeywordLabels[k - 1], KeywordCaption(k));
        KeywordEdits[k - 1]->setAccessibleName(KeywordCaption(k));
    }
    if (ui->PanelWelcome) // the welcome screen and the notice panels may not be made yet
        showWelcomeTexts();
    if (ui->PanelInfo)
        showNoticeTexts();
    ui->ComboBoxLang->setAccessibleName(TxtAccessibleLanguage);
    ui->ComboBoxDocProfile->setAccessibleName(TxtTeacherListLabel);
    ui->ComboBoxDocProfile->setPlaceholderText(TxtChooseTeacherItem); // shown while no profile is stored
    ui->EditDocNew->setAccessibleName(TxtNewTeacherCode);
}

// The texts of the welcome screen, in the current language: when it is made, and with the window's.
// Its heading tells to wait while the connection is still awaited.
void TFormDom::showWelcomeTexts()
{
    showCaptions(ui->PanelWelcome);
    ui->LabelFixInfo->setText(ConnectionText(!ui->LabelFixWaitConn->isVisibleTo(ui->PanelWelcome)));
}

// The texts of the notice panels, in the current language: when they are made, and with the window's.
void TFormDom::showNoticeTexts()
{
    for (QWidget *panel : {ui->PanelInfo, ui->PanelQRCode, ui->PanelEsito, ui->PanelEsitoInvio,
                           ui->PanelConferma, ui->PanelWarningGlo})
        showCaptions(panel);
    ui->LabelVersion->setText(TxtVersionPrefix + Client().AppVersion + QStringLiteral(" - 64 bit"));
    ui->LabelInfoComp->setText(Client().ProductName);
    ui->LabelCopyright->setText(CopyrightText());
    ui->LabelFixEsito->setText(QLocale().toUpper(TxtResult));
    ui->LabelWarnGlo->setText(FillPlaceholders(TxtTestEndsIn, {QStringLiteral("1")}));
}

void TFormDom::ComboBoxLangChange()
{
    ClientState &c = Client();
    const int index = ui->ComboBoxLang->currentIndex();
    if (index < 0 || index >= int(ClientState::LanguageByComboIndex.size()))
        return;
    c.Language = ClientState::LanguageByComboIndex[index];
    SetLanguageTexts(c.Language);
    MostraTestiControlli();
    if (ui->ComboBoxDocProfile->isEnabled() && ui->ComboBoxDocProfile->count() > 0) {
        ui->ComboBoxDocProfile->setItemText(0, TxtChooseTeacherItem);
        ui->ComboBoxDocProfile->setCurrentIndex(0);
    }
    WriteLanguageFile(c.LangFilePath, c.Language);
}
